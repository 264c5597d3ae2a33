#pragma once
// Decimal numbers to and from text as std::from_chars and std::to_chars make them: the same in
// every locale, no spaces, no plus sign. The web build's C++ library has those two for whole
// numbers only, so every decimal the game reads or writes goes through here.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The number the whole of `text` spells, or nothing (an empty text, trailing or leading
// characters, hexadecimal). "inf" and "nan" read as std::from_chars reads them.
std::optional<double> parseDecimal(std::string_view text);

// The shortest text that reads back as `value`.
std::string decimalText(double value);

// `value` to `significant` digits, in the fixed or the exponent form, whichever printf's %g
// would choose.
std::string decimalText(double value, int significant);

// The same on strtod and snprintf, which the three above are where the C++ library lacks
// std::from_chars for decimals (the web's); here so that the desktop's tests hold them to it.
namespace portable {
std::optional<double> parseDecimal(std::string_view text);
std::string decimalText(double value);
std::string decimalText(double value, int significant);
}  // namespace portable

}  // namespace engine
