/*
 * Turns the program's arguments into Options, writes the help text and finds the assets folder.
 * Two tables, kFlags and kValued, drive both the parser and the help, so an option added there is
 * accepted and listed at once; one with a value also needs its line in setValue. Parsing stops at
 * the first fault and reports it in the result's error instead of throwing. The key table serves
 * the help and the README rows alike.
 */
#include "shell/session/command_line.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "shell/core/sound_bank.hpp"
#include "shell/core/text_escape.hpp"
#include "shell/session/script.hpp"

namespace shell {

namespace {

// An option without a value; field points to the bool in Options that the parser sets to true.
struct Flag {
    const char* option;
    bool Options::*field;
    const char* help;
};

// An option that needs a value. The value member is the placeholder, such as DIR, shown in the
// help and in the message when the value is lacking.
struct Valued {
    const char* option;
    const char* value;
    const char* help;
};

// The help lists the options in the order of this table.
const std::vector<Flag> kFlags = {
    {"--help", &Options::help, "show this help and exit"},
    {"--version", &Options::version, "show the version and exit"},
    {"--headless", &Options::headless, "run without a window, sound or video"},
    {"--verbose", &Options::verbose, "print the console diagnostics"},
    {"--list-scenes", &Options::listScenes, "print every scene name, one a line, and exit"},
    {"--lint", &Options::lint, "check every scene, target and asset, and exit"},
    {"--restore-previous", &Options::restorePrevious,
     "put back the game a reset or New Game replaced, and exit"},
};

const std::vector<Valued> kValued = {
    {"--save-dir", "DIR", "keep the saved game in DIR"},
    {"--assets", "DIR", "read the pictures, sounds and videos from DIR"},
    {"--seed", "N", "seed the random draws with N"},
    {"--monkey", "N",
     "play N random events, checking the game after each; a failure is written as a script"},
    {"--script", "FILE", "run a robot script (with --headless for tests)"},
    {"--shots", "DIR", "write the script's screenshots into DIR"},
    {"--scene", "NAME", "start on the scene NAME instead of the start menu"},
    {"--record", "FILE", "write the session as a robot script that replays it (for a bug report)"},
};

// Stores a value already known to be non-empty and gives back an error text, or nothing when it
// was taken. Only the two numeric options can fail. An option given twice keeps its last value.
std::optional<std::string> setValue(Options& options, const std::string& option,
                                    const std::string& value) {
    if (option == "--save-dir") options.saveDir = value;
    if (option == "--assets") options.assets = value;
    if (option == "--script") options.script = value;
    if (option == "--shots") options.shots = value;
    if (option == "--record") options.record = value;
    if (option == "--scene") options.scene = value;
    if (option == "--seed" || option == "--monkey") {
        std::uint64_t number = 0;
        // from_chars takes no leading space or sign for an unsigned number, so "-1" is refused, as
        // is a number beyond 64 bits. "12x" parses as 12 but stops before the x, which the
        // comparison with the end catches.
        const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
        if (result.ec != std::errc() || result.ptr != value.data() + value.size()) {
            return option + " needs a whole number, not \"" + value + "\"";
        }
        (option == "--seed" ? options.seed : options.monkey) = number;
    }
    return std::nullopt;
}

// Linux gives the running program's path through this link. Where it cannot be read the result is
// an empty path, and findAssets then skips the places beside the program.
std::filesystem::path programFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

// Reads the arguments from left to right, then checks the combinations once all are known, so the
// order in which options are given does not matter to those checks.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args,
                                   const std::vector<ExtraCommand>& extras) {
    ParsedCommandLine parsed;
    Options& options = parsed.options;
    // The message can echo what the user typed, so the whole of it goes through printableText. The
    // options read so far are returned with it, so callers must look at error first.
    auto fail = [&](const std::string& error) {
        parsed.error = "quarn: " + printableText(error) + " (see quarn --help)";
        return parsed;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> value;
        // Splits at the first equals sign only: "--save-dir=a=b" gives the option "--save-dir" and
        // the value "a=b". An argument that does not start with two dashes is left whole.
        if (const std::size_t eq = option.find('=');
            option.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = option.substr(eq + 1);
            option = option.substr(0, eq);
        }
        auto flag = std::find_if(kFlags.begin(), kFlags.end(),
                                 [&](const Flag& f) { return option == f.option; });
        auto valued = std::find_if(kValued.begin(), kValued.end(),
                                   [&](const Valued& v) { return option == v.option; });
        auto extra = std::find_if(extras.begin(), extras.end(),
                                  [&](const ExtraCommand& e) { return option == e.option; });
        // Flags and extra commands are tested before the options with values, so an extra that
        // shares a name with one of those would win over it.
        if (flag != kFlags.end() || extra != extras.end()) {
            if (value) return fail(option + " takes no value");
            if (flag != kFlags.end()) options.*(flag->field) = true;
            if (extra != extras.end()) options.extraCommand = extra->option;
        } else if (valued != kValued.end()) {
            if (!value) {
                if (i + 1 >= args.size()) return fail(option + " needs " + valued->value);
                // The next argument is taken whatever it looks like, and stepping i keeps the loop
                // from reading it again. "--seed --lint" therefore fails on "--lint" not being a
                // number.
                value = args[++i];
            }
            // Catches "--seed=" as well as an empty argument after the option.
            if (value->empty()) return fail(option + " needs " + valued->value);
            if (auto error = setValue(options, option, *value)) return fail(*error);
        } else if (option.rfind("-", 0) == 0) {
            return fail("unknown option " + option);
        } else {
            return fail("unexpected argument " + option);
        }
    }
    // Each of these is a run of its own: asked for together, one would be silently left out.
    std::vector<std::string> runs;
    if (options.restorePrevious) runs.emplace_back("--restore-previous");
    if (options.listScenes) runs.emplace_back("--list-scenes");
    if (options.lint) runs.emplace_back("--lint");
    // Tests whether a number was given, not its size: "--monkey 0" counts as a run too.
    if (options.monkey) runs.emplace_back("--monkey");
    if (options.script) runs.emplace_back("--script");
    if (!options.extraCommand.empty()) runs.push_back(options.extraCommand);
    // Names the first two in the order of the tests above, not in the order typed.
    if (runs.size() > 1) return fail(runs[0] + " and " + runs[1] + " cannot be used together");
    if (options.shots && !options.script) return fail("--shots needs --script");
    return parsed;
}

std::string version() {
    // The two literals are joined at compile time, so QUARN_VERSION must be defined as a quoted
    // string.
    return "quarn " QUARN_VERSION;
}

// The table is built on the first call and kept, so the reference stays good for the rest of the
// run. An empty pad text means no button.
const std::vector<PlayerKey>& playerKeys() {
    static const std::vector<PlayerKey> keys = {
        {"Tab, Shift+Tab, arrows", "D-pad, left stick",
         "move the focus, an outline, to the next or the previous place that would take a touch, "
         "in reading order; the first move of the mouse hides it"},
        {"Enter, Space", "A, Start",
         "touch the focused place; with nothing focused, go on from a conversation (the Right "
         "arrow too), or start a film that waits for a touch. On the map, take up the focused "
         "piece, and let it go where it is"},
        {"arrows, in a puzzle", "D-pad",
         "move a map piece taken up from place to place on the map; turn the focused outer ring "
         "of the wheel by a number (left, right); take the focused card of a quiz to that side "
         "(left, right)"},
        {"Escape", "B",
         "put back a map piece taken up by keys; close the open briefcase; leave fullscreen"},
        {"H (held)", "Y (held)",
         "outline every place that would take a touch, for as long as it is held"},
        {"V", "X",
         "read the words on screen aloud, and the name of each place the focus moves to, or "
         "stop; off at first, and remembered. The game says, and shows for a moment in the top "
         "right corner, \"Voice on\" or \"Voice off\""},
        {"T", "Back (Select, View)",
         "readable text: the captions larger, on a darker band; off at first, and remembered. "
         "The game says, and shows for a moment in the top right corner, \"Readable text on\" "
         "or \"Readable text off\""},
        {"Page Up, mouse wheel up", "left shoulder",
         "the text history: the last lines the game showed, newest at the bottom, over the "
         "dimmed game, which waits meanwhile (nothing moves and no touch reaches it). Up and "
         "Down (the D-pad, the wheel) choose a line, which the voice reads when it is on; Page "
         "Up again, Escape (B) or the wheel turned down past the newest line go back to the "
         "game. It holds this session's lines only, and does not open during a film"},
        {"F11, Alt+Enter", "", "fullscreen on or off"},
    };
    return keys;
}

std::string readmeRow(const PlayerKey& key) {
    return std::string("| ") + key.keys + " | " + key.pad + " | " + key.does + " |";
}

std::string usage(const std::vector<ExtraCommand>& extras) {
    std::ostringstream out;
    out << "Usage: quarn [options]\n"
           "A touch-driven horror adventure. Play it with the mouse, a touchscreen, the keys or a\n"
           "gamepad.\n\n"
           "Keys (and a gamepad's buttons):\n";
    for (const PlayerKey& key : playerKeys()) {
        // The pad part is left out when the key has no button, as for fullscreen.
        const std::string keys =
            std::string(key.keys) + (*key.pad != '\0' ? std::string("; pad ") + key.pad : "");
        // Pads the keys to a column of 46: "H (held); pad Y (held)" has 22 characters and gets 24
        // spaces. A longer text gets a single space, which also keeps the subtraction from
        // wrapping below zero.
        out << "  " << keys << std::string(keys.size() < 46 ? 46 - keys.size() : 1, ' ') << key.does
            << '\n';
    }
    out << "\nOptions:\n";
    auto row = [&](const std::string& left, const std::string& help) {
        out << "  " << left << std::string(left.size() < 20 ? 20 - left.size() : 1, ' ') << help
            << '\n';
    };
    for (const Flag& flag : kFlags) row(flag.option, flag.help);
    for (const Valued& valued : kValued)
        row(std::string(valued.option) + " " + valued.value, valued.help);
    for (const ExtraCommand& extra : extras) row(extra.option, extra.help);
    out << "\nRobot script commands (--script FILE), one a line, # starts a comment:\n"
        << scriptCommandList();
    out << "\nThe game is saved in $XDG_DATA_HOME/quarn (~/.local/share/quarn) unless --save-dir"
           " says otherwise.\n";
    return out.str();
}

std::filesystem::path findAssets(const Options& options) {
    // A folder named by the user is returned unchecked, with no fallback to another; assetsProblem
    // is what reports a bad one.
    if (options.assets) return *options.assets;
    std::vector<std::filesystem::path> candidates;
    if (const auto folder = programFolder(); !folder.empty()) {
        // For a program in /usr/bin these are /usr/bin/assets and /usr/share/quarn/assets.
        candidates.push_back(folder / "assets");
        candidates.push_back(folder.parent_path() / "share" / "quarn" / "assets");
    }
    candidates.emplace_back(QUARN_INSTALLED_ASSETS_DIR);
    candidates.emplace_back(QUARN_ASSETS_DIR);
    for (const auto& candidate : candidates) {
        // With an error code the test does not throw: a folder that cannot be examined counts as
        // absent and the search goes on.
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return QUARN_ASSETS_DIR;
}

std::string assetsProblem(const std::filesystem::path& assets) {
    std::error_code ec;
    if (!std::filesystem::is_directory(assets, ec)) {
        return "quarn: no assets folder at " + assets.string() + " (see quarn --help)";
    }
    // One file of the sound bank is enough to accept the folder; this tells a wrong folder from
    // the right one and does not prove that the assets are complete.
    for (const auto& [global, file] : SoundBank::files()) {
        if (std::filesystem::exists(assets / file, ec)) return "";
    }
    return "quarn: " + assets.string() + " holds none of the game's assets (see quarn --help)";
}

}  // namespace shell
