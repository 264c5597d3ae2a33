#include "shell/session/record.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "engine/atomic_file.hpp"
#include "engine/decimal_text.hpp"
#include "store/store.hpp"

namespace shell {

namespace {

// Game time after `frames` display frames, in whole milliseconds rounded up. A script's waits
// add up to these, and each lies less than a frame past the exact time, so the replay runs
// exactly as many frames as the session did, however the waits fall.
std::int64_t msAfter(std::int64_t frames) {
    return (frames * 1000 + engine::kFramesPerSecond - 1) / engine::kFramesPerSecond;
}

std::string number(double value) {
    return engine::decimalText(value);
}

const char* touchCommand(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return "press";
        case engine::TouchPhase::Moved:
            return "move";
        case engine::TouchPhase::Ended:
            return "release";
        case engine::TouchPhase::Cancelled:
            return "cancel";
    }
    return "?";
}

const char* appCommand(engine::AppEvent event) {
    switch (event) {
        case engine::AppEvent::Suspend:
            return "suspend";
        case engine::AppEvent::Resume:
            return "resume";
        case engine::AppEvent::Exit:
            return "quit";
        case engine::AppEvent::Start:
            break;
    }
    return nullptr;
}

}  // namespace

std::filesystem::path startingSaveOf(const std::filesystem::path& script) {
    return script.string() + ".save";
}

std::optional<std::string> keepStartingSave(const std::filesystem::path& saveDir,
                                            const std::filesystem::path& script) {
    const std::filesystem::path kept = startingSaveOf(script);
    std::error_code ec;
    if (std::filesystem::symlink_status(kept, ec).type() != std::filesystem::file_type::not_found) {
        return kept.string() + " is there already: move it away first";
    }
    if (!std::filesystem::create_directory(kept, ec)) {
        return "cannot make " + kept.string() + ": " + ec.message();
    }
    for (const auto& entry : std::filesystem::directory_iterator(saveDir, ec)) {
        // Each file whole, as the game reads it: its facts may lie past a damaged stretch.
        if (!entry.is_regular_file() || !engine::readCapped(entry.path(), 0, false)) continue;
        const std::filesystem::path source = entry.path();
        if (auto error = engine::writeAtomically(kept / source.filename(), "", &source)) {
            std::filesystem::remove_all(kept, ec);  // made just now: half a saved game is none
            return *error;
        }
    }
    return std::nullopt;  // a save folder not made yet is an empty saved game
}

Recorder::Recorder(const std::filesystem::path& script, engine::Engine& engine, Services& services,
                   const RecordingStart& start)
    : engine_(engine),
      services_(services),
      fd_(open(script.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)),
      openError_(errno),
      lastFrame_(engine.frameCount()) {
    const std::string name = script.filename().string();
    std::ostringstream options;
    options << "--seed " << start.seed;
    if (!start.scene.empty()) options << " --scene " << start.scene;
    line("# A session of the game, recorded. It replays from the saved game as it was when the");
    line("# recording began, kept in " + startingSaveOf(script).filename().string() + ":");
    line("#   cp -r " + startingSaveOf(script).filename().string() +
         " REPLAY && quarn --save-dir REPLAY " + options.str() + " --script " + name);
    line("# options: " + options.str());
    engine_.setInputObserver([this](const engine::Input& input) { heard(input); });
}

Recorder::~Recorder() {
    finish();
}

std::optional<std::string> Recorder::finish() {
    engine_.setInputObserver(nullptr);
    if (!ended_) writeEnd();
    if (fd_ >= 0 && close(fd_) != 0 && !failure_) failure_ = std::strerror(errno);
    fd_ = -1;
    return failure_;
}

void Recorder::line(const std::string& text) {
    if (fd_ < 0 || failure_) return;
    // Written at once, unbuffered: a session that crashes leaves its script up to the crash.
    const std::string whole = text + "\n";
    for (std::size_t done = 0; done < whole.size();) {
        const ssize_t n = write(fd_, whole.data() + done, whole.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failure_ = std::strerror(n < 0 ? errno : ENOSPC);
            // Back to the last whole line, so that what is there still replays as far as it goes.
            [[maybe_unused]] const int cut = ftruncate(fd_, written_);
            return;
        }
        done += static_cast<std::size_t>(n);
    }
    written_ += static_cast<off_t>(whole.size());
}

void Recorder::waitSinceLast() {
    const std::int64_t frame = engine_.frameCount();
    const std::int64_t ms = msAfter(frame) - msAfter(lastFrame_);
    lastFrame_ = frame;
    if (ms > 0) line("wait " + std::to_string(ms));
}

void Recorder::heard(const engine::Input& input) {
    if (ended_) return;
    switch (input.kind) {
        case engine::Input::Kind::Touch:
            waitSinceLast();
            line(std::string(touchCommand(input.touch)) + " " + number(input.at.x) + " " +
                 number(input.at.y));
            return;
        case engine::Input::Kind::Key:
            waitSinceLast();
            line(std::string(input.keyPhase == engine::KeyPhase::Down ? "keydown " : "keyup ") +
                 engine::keyName(input.key));
            return;
        case engine::Input::Kind::Pointer:
            waitSinceLast();
            line("point " + number(input.at.x) + " " + number(input.at.y));
            return;
        case engine::Input::Kind::App: {
            const char* command = appCommand(input.app);
            if (command == nullptr) return;
            waitSinceLast();
            // The quit ends a script: what the session came to is written before it.
            if (input.app == engine::AppEvent::Exit) writeEnd();
            line(command);
            return;
        }
    }
}

void Recorder::writeEnd() {
    ended_ = true;
    line("# where the session ended");
    const std::string& scene = engine_.director().currentName();
    line("expect scene " + (scene.empty() ? std::string("none") : scene));
    services_.store.flush();
    for (const std::string& variable : services_.store.variables()) {
        if (!variable.empty()) line("expect var " + variable);
    }
    for (const std::string& item : services_.inventory.items()) line("expect item " + item);
}

}  // namespace shell
