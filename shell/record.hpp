#pragma once
// A recorder for bug reports: a real session's touches, keys, application events and the waits
// between them, written as a robot script (shell/script.hpp) that replays the same game. The
// saved game as it was when the recording began is kept beside the script, in SCRIPT.save, so
// that the replay can start from it with the same seed.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "shell/services.hpp"

namespace shell {

// Where the saved game at the start of the recording `script` is kept.
std::filesystem::path startingSaveOf(const std::filesystem::path& script);

// Copies the save folder's files, as they are now, into startingSaveOf(script), replacing what
// was there. Before the game is built, so that nothing of this session is in it. The reason on
// failure.
std::optional<std::string> keepStartingSave(const std::filesystem::path& saveDir,
                                            const std::filesystem::path& script);

struct RecordingStart {
    std::uint64_t seed = 0;
    std::string scene;  // the --scene it started on; "" for the start menu
};

class Recorder {
  public:
    // Writes the script's header and hears every input of the engine from now on.
    Recorder(const std::filesystem::path& script, engine::Engine& engine, Services& services,
             const RecordingStart& start);
    // Writes where the session ended, unless the quit already did.
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool isOpen() const { return static_cast<bool>(out_); }

  private:
    void heard(const engine::Input& input);
    void waitSinceLast();
    void line(const std::string& text);
    // The end state as expectations: the scene, the saved variables, the items held.
    void writeEnd();

    engine::Engine& engine_;
    Services& services_;
    std::ofstream out_;
    std::int64_t lastFrame_;
    bool ended_ = false;
};

}  // namespace shell
