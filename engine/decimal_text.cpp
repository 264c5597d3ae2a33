/*
 * Converts decimals to and from text in two ways, one on strtod and snprintf, the other on
 * from_chars and to_chars. The library's feature macro decides at compile time which of them the
 * public functions use.
 */
#include "engine/decimal_text.hpp"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace portable {

// Emscripten's C library has only the C locale, so the decimal point is always a point.
std::optional<double> parseDecimal(std::string_view text) {
    // strtod would skip leading white space and accept a plus sign or hexadecimal, reading "0x10"
    // as 16, so these are refused beforehand.
    if (text.empty() || text.front() == '+' ||
        text.find_first_of("xX \t\n\v\f\r") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    // Out of range is no number, as for std::from_chars.
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
    return value;
}

std::string decimalText(double value, int significant) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*g", significant, value);
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::string decimalText(double value) {
    // The range test must come first: casting a double too large for long long is undefined. NaN
    // fails it too.
    if (value < 1e15 && value > -1e15 &&
        value == static_cast<double>(static_cast<long long>(value))) {
        return std::to_string(static_cast<long long>(value));
    }
    // Adds digits until the text reads back as the same value: 0.25 gives 0.2 at one digit and
    // stops at two. Seventeen digits are enough for every double.
    for (int digits = 1; digits < 17; ++digits) {
        const std::string text = decimalText(value, digits);
        if (std::strtod(text.c_str(), nullptr) == value) return text;
    }
    return decimalText(value, 17);
}

}  // namespace portable

#if defined(__cpp_lib_to_chars)

std::optional<double> parseDecimal(std::string_view text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text: "12px" parses as 12 but stops at the p, so
    // it is refused.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string decimalText(double value) {
    char buffer[32];
    // The longest shortest form, such as -2.2250738585072014e-308, takes 24 characters, so 32 are
    // enough.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string decimalText(double value, int significant) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, significant);
    return std::string(buffer, result.ptr);
}

#else

std::optional<double> parseDecimal(std::string_view text) {
    return portable::parseDecimal(text);
}

std::string decimalText(double value) {
    return portable::decimalText(value);
}

std::string decimalText(double value, int significant) {
    return portable::decimalText(value, significant);
}

#endif

}  // namespace engine
