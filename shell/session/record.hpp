#pragma once
// A recorder for bug reports: a real session's touches, keys, application events and the waits
// between them, written as a robot script (shell/session/script.hpp) that replays the same game.
// The saved game as it was when the recording began is kept beside the script, in SCRIPT.save, so
// that the replay can start from it with the same seed.

#include <sys/types.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "shell/scene/services.hpp"

namespace shell {

// Where the saved game at the start of the recording `script` is kept.
std::filesystem::path startingSaveOf(const std::filesystem::path& script);

// Copies the save folder's files, as they are now, into startingSaveOf(script), which must not
// be there yet: whatever is there (an older report's, or the very saved game) is never replaced.
// Before the game is built, so that nothing of this session is in it. The reason on failure.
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
    // Finishes the recording, unless that was done.
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Whether the script is open and its header written; why not, when it is not.
    bool isOpen() const { return fd_ >= 0 && !failure_; }
    std::string whyNotOpen() const { return failure_.value_or(std::strerror(openError_)); }
    // Writes where the session ended, unless the quit already did, and closes the script. Why
    // the recording is not whole, or nothing.
    std::optional<std::string> finish();

  private:
    void heard(const engine::Input& input);
    void waitSinceLast();
    void line(const std::string& text);
    // The end state as expectations: the scene, the saved variables, the items held.
    void writeEnd();

    engine::Engine& engine_;
    Services& services_;
    int fd_ = -1;
    int openError_ = 0;
    // The script as far as its last whole line; a write that fails is cut back to it (a full
    // disk, a file-size limit), and nothing more is written.
    off_t written_ = 0;
    std::optional<std::string> failure_;
    std::int64_t lastFrame_;
    bool ended_ = false;
};

}  // namespace shell
