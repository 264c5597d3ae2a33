#pragma once
// Texts written on one line, as robot scripts and the developer commands show them: a line
// break as \n, a double quote as \" and a backslash as \\.

#include <string>

namespace shell {

std::string escapedText(const std::string& text);

// A text from a file or a command line as a console line may show it: every control character
// (C0, DEL and C1) written as \n, \t, \r or \xHH, so that no name can move the cursor, clear
// the screen or start a line that looks like the game's own. Everything else is left as it is.
std::string printableText(const std::string& text);

}  // namespace shell
