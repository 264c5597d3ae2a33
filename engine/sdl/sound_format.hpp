#pragma once
// The audio device's format: the mixer opens it so, and the video's sound is converted to it.

namespace engine::sdl {

inline constexpr int kOutputRate = 44100;
inline constexpr int kOutputChannels = 2;
inline constexpr int kOutputFrameBytes = 2 * kOutputChannels;  // 16-bit samples

}  // namespace engine::sdl
