// The game in a web page: the page's address gives the options (a robot script, a seed, a first
// scene) as a command line; the game then runs from the browser's frame callback, or plays the
// script as `--headless --script` does and puts the outcome in the page's title.

#include <fstream>
#include <iostream>
#include <random>

#include "engine/web/page.hpp"
#include "engine/web/platform.hpp"
#include "game/all_scenes.hpp"
#include "game/picture_sizes.hpp"
#include "shell/session/audio_tap.hpp"
#include "shell/session/command_line.hpp"
#include "shell/session/script.hpp"
#include "shell/session/session.hpp"

namespace {

// Where the page's files and its save folder are (engine/web's page puts them there).
const std::filesystem::path kAssets = "/assets";
const std::filesystem::path kSaveFolder = "/save";

// What the page keeps for as long as it is open: the browser calls back into it every frame.
struct PageGame {
    std::unique_ptr<engine::web::Platform> platform;
    std::unique_ptr<shell::AudioTap> tap;
    std::unique_ptr<shell::Session> session;
};

void reportScript(const std::string& outcome) {
    (outcome.empty() ? std::cout : std::cerr)
        << "script " << (outcome.empty() ? "passed" : "failed: " + outcome) << std::endl;
    engine::web::setPageTitle(outcome.empty() ? "script passed" : "script failed: " + outcome);
}

// The script's failure as "LINE: why", or empty when it passed.
std::string playScript(const shell::Options& options, PageGame& page) {
    std::ifstream file(*options.script);
    if (!file) return "0: cannot read the script " + options.script->string();
    shell::Session& session = *page.session;
    shell::ScriptRunner runner(
        {session.engine(),
         session.game().services(),
         page.tap->effectsPlayed(),
         options.shots.value_or(std::filesystem::path()),
         // As headless: no frame is drawn but a shot's (by the page's
         // own renderer). The page would show none of them before the
         // script ends anyway.
         {},
         {},
         [&] {
             session.restart();
             return shell::ScriptGame{session.engine(), session.game().services()};
         },
         options.script->parent_path(),
         &session.spoken()});
    try {
        const shell::ScriptResult result = runner.run(file);
        page.platform->present(session.engine());  // where the script ended
        if (result.passed) return "";
        return std::to_string(result.line) + ": " + result.message;
    } catch (const shell::DeclarationFault& fault) {
        return std::string("0: ") + fault.what();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const shell::ParsedCommandLine parsed =
        shell::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), {});
    const shell::Options& options = parsed.options;
    if (!parsed.error.empty()) {
        reportScript("0: " + parsed.error);
        return 1;
    }
    engine::Console console(options.verbose);
    static PageGame page;
    std::string error;
    page.platform = engine::web::Platform::create(
        {.assets = kAssets, .pictureSizes = game::pictureSize, .films = !options.script}, console,
        error);
    if (!page.platform) {
        std::cerr << error << '\n';
        return 1;
    }
    const engine::web::Platform::Parts parts = page.platform->parts();
    page.tap = std::make_unique<shell::AudioTap>(parts.audio);
    page.session = std::make_unique<shell::Session>(
        shell::SessionSetup{.renderer = parts.renderer,
                            .audio = *page.tap,
                            .video = parts.video,
                            .console = console,
                            .saveDir = kSaveFolder,
                            .registerScenes = game::registerAllScenes,
                            .speech = &parts.speech,
                            .offline = &parts.offline,
                            .seed = options.seed.value_or(std::random_device()()),
                            .strict = options.script.has_value()});
    shell::Game& game = page.session->game();
    if (!options.scene.empty() && !game.registry().has(options.scene)) {
        reportScript("0: no scene named " + options.scene);
        return 1;
    }
    game.boot(options.scene.empty() ? shell::kStartMenu : options.scene);
    if (options.script) {
        reportScript(playScript(options, page));
        return 0;
    }
    page.platform->play(page.session->engine());
    return 0;
}
