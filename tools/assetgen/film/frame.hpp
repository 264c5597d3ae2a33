#pragma once
// The films' frame: the stage's size, and a pace that keeps the run short while motion still
// reads smoothly.

namespace assetgen::film {

inline constexpr int kWidth = 1024;
inline constexpr int kHeight = 600;
inline constexpr int kFps = 24;

}  // namespace assetgen::film
