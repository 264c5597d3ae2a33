#pragma once
// A copy of the whole game kept on the device, so that it starts and plays with no network: the
// web page's, in the browser's cache. The desktop game is on the disk already and has none.
// Saving runs in the background; the menu asks how far it has come.

#include <cstdint>
#include <string>

namespace engine {

class OfflineCopy {
  public:
    enum class Phase { Unsaved, Saving, Saved, Failed };
    struct State {
        Phase phase = Phase::Unsaved;
        std::int64_t have = 0;   // bytes of the game kept so far
        std::int64_t total = 0;  // bytes of the whole game; 0 while not known
        std::string failure;     // why the last saving failed, in a few words
    };

    virtual ~OfflineCopy() = default;
    virtual State state() const = 0;
    // Fetches whatever the copy still lacks; does nothing while a saving is under way.
    virtual void save() = 0;
};

}  // namespace engine
