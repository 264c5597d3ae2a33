// The `quarn` program: the command line, then the game on the desktop platform (or a robot
// script driving it).

#include <signal.h>
#include <stdlib.h>

#include <fstream>
#include <iostream>
#include <random>

#include "engine/doubles/no_video.hpp"
#include "engine/doubles/null_renderer.hpp"
#include "engine/doubles/recording_audio.hpp"
#include "engine/sdl/platform.hpp"
#include "game/all_scenes.hpp"
#include "game/lint.hpp"
#include "game/picture_sizes.hpp"
#include "menus/scene_names.hpp"
#include "shell/core/text_escape.hpp"
#include "shell/session/audio_tap.hpp"
#include "shell/session/command_line.hpp"
#include "shell/session/game.hpp"
#include "shell/session/monkey.hpp"
#include "shell/session/record.hpp"
#include "shell/session/script.hpp"
#include "shell/session/session.hpp"
#include "store/folder_lock.hpp"

namespace {

constexpr int kUsageError = 2;

// --list-scenes and --lint look at the registered scenes only: no window, no sound, no save.
int runOffline(const shell::Options& options, const std::filesystem::path& assets,
               engine::Console& console) {
    engine::NullRenderer renderer(assets, console, game::pictureSize);
    engine::RecordingAudio audio;
    engine::NoVideo video;
    engine::Engine engine(renderer, audio, video, console);
    shell::Game game(engine, options.saveDir.value_or(store::defaultDocumentsDir()),
                     game::registerAllScenes);
    if (options.lint) {
        return game::lint(game.registry(), assets, std::cout) == 0 ? 0 : 1;
    }
    for (const shell::SceneInfo& scene : game.registry().scenes()) std::cout << scene.name << '\n';
    return 0;
}

// The save folder for this run, or none (said in one line) when another game plays in it.
std::unique_ptr<store::FolderLock> lockSaveFolder(const std::filesystem::path& saveDir) {
    std::string inUse;
    auto lock = store::FolderLock::take(saveDir, inUse);
    if (!lock) std::cerr << "quarn: " << inUse << '\n';
    return lock;
}

// The previous game back in the save folder, and the one it replaced kept in its place.
int restorePrevious(const shell::Options& options, engine::Console& console) {
    store::Store store(options.saveDir.value_or(store::defaultDocumentsDir()), console);
    // A game playing there would write over the restored one.
    const auto lock = lockSaveFolder(store.documents());
    if (!lock) return 1;
    store.recover();
    if (const auto error = store.restorePrevious()) {
        std::cerr << "quarn: nothing restored: " << *error << '\n';
        return 1;
    }
    std::cout << "quarn: the previous game is back in " << store.documents().string()
              << "; the one it replaced is now the previous one (restore again to swap back)\n";
    return 0;
}

// What a script (or the monkey, whose events are script commands) drives: the session on the
// platform, presented after every frame, stopped by a signal, restarted from its save files.
shell::ScriptContext scriptContext(const shell::Options& options, engine::sdl::Platform& platform,
                                   shell::Session& session, const shell::AudioTap& tap,
                                   const std::filesystem::path& folder) {
    return {session.engine(),
            session.game().services(),
            tap.effectsPlayed(),
            options.shots.value_or(std::filesystem::path()),
            [&] { platform.present(session.engine()); },
            [&] { return platform.quitSignal(); },
            [&] {
                session.restart();
                return shell::ScriptGame{session.engine(), session.game().services()};
            },
            folder,
            &session.spoken()};
}

int runScript(const shell::Options& options, engine::sdl::Platform& platform,
              shell::Session& session, const shell::AudioTap& tap) {
    const std::string name = shell::printableText(options.script->string());
    std::error_code ec;
    if (std::filesystem::is_directory(*options.script, ec)) {
        std::cerr << "quarn: cannot read the script " << name << ": it is a folder\n";
        return kUsageError;
    }
    std::ifstream file(*options.script);
    if (!file) {
        std::cerr << "quarn: cannot read the script " << name << '\n';
        return kUsageError;
    }
    shell::ScriptRunner runner(
        scriptContext(options, platform, session, tap, options.script->parent_path()));
    shell::ScriptResult result;
    try {
        result = runner.run(file);
    } catch (const shell::DeclarationFault& fault) {
        std::cerr << name << ": " << fault.what() << '\n';
        return 1;
    }
    if (result.passed) return 0;
    if (result.signal != 0) {
        // As a window closed by the signal would: the game is put away first.
        session.engine().appEvent(engine::AppEvent::Exit);
        return 128 + result.signal;
    }
    if (result.unreadable) {
        std::cerr << "quarn: cannot read the script " << shell::describeFailure(name, result)
                  << '\n';
        return kUsageError;
    }
    std::cerr << shell::describeFailure(name, result) << '\n';
    return 1;
}

// A fresh save folder of the monkey's own, so that it never plays over the player's game.
std::optional<std::filesystem::path> freshSaveFolder() {
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "quarn-monkey-XXXXXX").string();
    if (ec || mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return pattern;
}

int runMonkey(const shell::Options& options, engine::sdl::Platform& platform,
              shell::Session& session, const shell::AudioTap& tap,
              const std::filesystem::path& script, std::uint64_t seed) {
    shell::ScriptRunner runner(scriptContext(options, platform, session, tap, {}));
    std::string replay = "quarn --headless --save-dir ";
    replay +=
        options.saveDir ? "A_COPY_OF_" + script.filename().string() + ".save" : "$(mktemp -d)";
    replay += " --seed " + std::to_string(seed);
    if (!options.scene.empty()) replay += " --scene " + options.scene;
    replay += " --script " + script.filename().string();
    shell::Monkey monkey(session, runner, {*options.monkey, seed, script, replay});
    const shell::MonkeyReport report = monkey.run();
    const std::size_t scenes = session.game().registry().scenes().size();
    if (report.passed) {
        std::error_code ec;
        std::filesystem::remove(script, ec);
        if (options.saveDir) std::filesystem::remove_all(shell::startingSaveOf(script), ec);
        std::cout << "monkey: passed " << report.events << " events with seed " << seed << ", "
                  << report.scenesSeen.size() << " of " << scenes << " scenes seen, "
                  << report.restarts << " restarts\n";
        return 0;
    }
    std::cerr << "monkey: seed " << seed << ", event " << report.events << ": " << report.failure
              << "\nmonkey: the events so far are in " << script.string() << "; replay with\n  "
              << replay << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<shell::ExtraCommand>& extras = game::extraCommands();
    const shell::ParsedCommandLine parsed =
        shell::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), extras);
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << '\n';
        return kUsageError;
    }
    const shell::Options& options = parsed.options;
    if (options.help) {
        std::cout << shell::usage(extras);
        return 0;
    }
    if (options.version) {
        std::cout << shell::version() << '\n';
        return 0;
    }
    for (const shell::ExtraCommand& extra : extras) {
        if (extra.option == options.extraCommand) return extra.run(std::cout);
    }

    // A save that meets a file-size limit is a failed write, said and survived, not the end.
    ::signal(SIGXFSZ, SIG_IGN);
    engine::Console console(options.verbose);
    if (options.restorePrevious) return restorePrevious(options, console);
    const std::filesystem::path assets = shell::findAssets(options);
    console.diagnostic("assets: " + assets.string());
    if (options.listScenes || options.lint) return runOffline(options, assets, console);
    if (const std::string problem = shell::assetsProblem(assets); !problem.empty()) {
        std::cerr << problem << '\n';
        return 1;
    }

    std::string error;
    auto platform = engine::sdl::Platform::create({.headless = options.headless,
                                                   .playVideo = true,
                                                   .assets = assets,
                                                   .pictureSizes = game::pictureSize},
                                                  console, error);
    if (!platform) {
        std::cerr << error << '\n';
        return 1;
    }
    if (options.scene == menus::kResetGame) {
        std::cerr << "quarn: --scene " << options.scene
                  << " would erase the saved game without asking; choose Options & Extras, Reset"
                     " Game on the start menu instead\n";
        return kUsageError;
    }
    shell::AudioTap tap(platform->audio());
    const std::uint64_t seed = options.seed.value_or(std::random_device()());
    std::filesystem::path saveDir = options.saveDir.value_or(store::defaultDocumentsDir());
    // The monkey plays in a save folder of its own unless told otherwise; one given is kept as
    // it was beside the monkey's script, as the recorder keeps it, so that the script replays.
    const std::filesystem::path monkeyScript = "quarn-monkey-" + std::to_string(seed) + ".script";
    std::optional<std::filesystem::path> monkeyFolder;
    if (options.monkey && !options.saveDir) {
        monkeyFolder = freshSaveFolder();
        if (!monkeyFolder) {
            std::cerr << "quarn: the monkey cannot make a save folder of its own\n";
            return 1;
        }
        saveDir = *monkeyFolder;
    }
    struct RemovedAfter {
        std::optional<std::filesystem::path> folder;
        ~RemovedAfter() {
            std::error_code ec;
            if (folder) std::filesystem::remove_all(*folder, ec);
        }
    } removedAfter{monkeyFolder};
    // Before anything is written: a second game on the folder writes nothing at all. A reset or
    // restore that a crash cut short is finished before the saved game is kept for a replay.
    const auto lock = lockSaveFolder(saveDir);
    if (!lock) return 1;
    store::Store(saveDir, console).recover();
    if (options.monkey && options.saveDir) {
        if (auto error = shell::keepStartingSave(saveDir, monkeyScript)) {
            std::cerr << "quarn: the monkey cannot keep the saved game: " << *error << '\n';
            return 1;
        }
    }
    if (options.record) {
        if (auto error = shell::keepStartingSave(saveDir, *options.record)) {
            std::cerr << "quarn: cannot record: " << *error << '\n';
            return 1;
        }
    }
    // A script is a test: a go-to the scene never declared stops it.
    shell::Session session({.renderer = platform->renderer(),
                            .audio = tap,
                            .video = platform->video(),
                            .console = console,
                            .saveDir = saveDir,
                            .registerScenes = game::registerAllScenes,
                            .speech = &platform->speech(),
                            .seed = seed,
                            .strict = options.script || options.monkey});
    engine::Engine& engine = session.engine();
    shell::Game& game = session.game();
    if (!options.scene.empty() && !game.registry().has(options.scene)) {
        std::cerr << "quarn: no scene named " << shell::printableText(options.scene)
                  << " (see quarn --list-scenes)\n";
        return kUsageError;
    }
    std::unique_ptr<shell::Recorder> recorder;
    const std::string recording =
        options.record ? shell::printableText(options.record->string()) : "";
    if (options.record) {
        recorder = std::make_unique<shell::Recorder>(*options.record, engine, game.services(),
                                                     shell::RecordingStart{seed, options.scene});
        if (!recorder->isOpen()) {
            std::cerr << "quarn: cannot write the recording " << recording << " ("
                      << recorder->whyNotOpen() << ")\n";
            return 1;
        }
    }
    game.boot(options.scene.empty() ? shell::kStartMenu : options.scene);

    int code = 0;
    if (options.monkey) {
        code = runMonkey(options, *platform, session, tap, monkeyScript, seed);
    } else if (options.script) {
        code = runScript(options, *platform, session, tap);
    } else {
        while (platform->pumpEvents(engine)) {
            engine.advanceFrame();
            platform->present(engine, engine::Pacing::SleepWhileIdle);
        }
        // Put away like a closed window, but ended by a signal, as the shell says of one.
        if (const int signal = platform->quitSignal(); signal != 0) code = 128 + signal;
    }
    if (recorder) {
        if (const auto failure = recorder->finish()) {
            std::cerr << "quarn: the recording " << recording << " is cut short (" << *failure
                      << "): it replays only as far as it goes\n";
            if (code == 0) code = 1;
        }
    }
    return code;
}
