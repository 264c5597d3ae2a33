#pragma once
// Bumped whenever a change to the shared synthesis code would change what any sound, song or
// film soundtrack comes out as; it is part of every audio fingerprint.

namespace assetgen::synth {

inline constexpr const char* kSynthVersion = "synth 1";

}  // namespace assetgen::synth
