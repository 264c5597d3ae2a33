#pragma once
// The keys the game itself answers; the window's own (fullscreen) stay in the platform.

#include <optional>
#include <string>

namespace engine {

enum class Key { Space, Enter, Right, H, V };
enum class KeyPhase { Down, Up };

// Space, Enter and the Right arrow do on the scene what a touch on it would.
bool advances(Key key);
// "space", "enter", "right", "h", "v": how scripts name them.
const char* keyName(Key key);
std::optional<Key> keyNamed(const std::string& name);

}  // namespace engine
