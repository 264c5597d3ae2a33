#pragma once
// The scene names the shell itself knows.

namespace shell {

inline constexpr const char* kStartMenu = "StartMenu";

}  // namespace shell
