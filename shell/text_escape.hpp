#pragma once
// Texts written on one line, as robot scripts and the developer commands show them: a line
// break as \n, a double quote as \" and a backslash as \\.

#include <string>

namespace shell {

std::string escapedText(const std::string& text);

}  // namespace shell
