/*
 * Escapes in a single pass, so a backslash followed by an n becomes `\\n`, distinct from a line
 * break's `\n`.
 */
#include "shell/text_escape.hpp"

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

}  // namespace shell
