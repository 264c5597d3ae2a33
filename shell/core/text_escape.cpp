/*
 * Two ways to put text on one line, each a single pass over the bytes. escapedText also escapes
 * quotes and backslashes; printableText leaves those alone, so its output cannot be turned back
 * with certainty.
 */
#include "shell/core/text_escape.hpp"

#include <cstdio>

namespace shell {

std::string escapedText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

std::string hexEscape(unsigned char c) {
    // Four characters and the closing zero: 0x1b gives \x1b.
    char out[5];
    std::snprintf(out, sizeof out, "\\x%02x", c);
    return out;
}

}  // namespace

std::string printableText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, a byte above 0x7f would be negative and pass for a control below
        // 0x20.
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7f) {
            out += hexEscape(c);
        } else if (c == 0xc2 && next >= 0x80 && next <= 0x9f) {
            // A C1 control in UTF-8: a terminal may take it as the start of a sequence.
            out += hexEscape(c) + hexEscape(next);
            // The second byte is already written. The bytes c2 9b become \xc2\x9b, while c2 a9 is
            // left as it is.
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace shell
