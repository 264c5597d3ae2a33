#pragma once
// Robot scripts: the game driven from a text file, one command a line, `#` starts a comment.
// The commands and what they do are one table (script.cpp), from which `quarn --help` and the
// README's list are made.

#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "shell/scene/services.hpp"
#include "shell/session/speech_tap.hpp"

namespace shell {

// A command as the help shows it: "tap", "X Y", what it does.
struct ScriptCommandHelp {
    std::string name;
    std::string arguments;
    std::string help;
};

struct ScriptResult {
    bool passed = true;
    int line = 0;             // the failing line
    std::string message;      // what was expected and what was found
    bool unreadable = false;  // the script itself could not be read (no command failed)
    int signal = 0;           // the signal that stopped the run
};

// Beyond these a number is a slip of the keyboard, not a plan: an hour of game time, a touch
// ten stages away from the stage.
inline constexpr double kLongestWaitMs = 60 * 60 * 1000;
inline constexpr double kFarthestPoint = 10240;
inline constexpr double kLargestDraw = 1e9;
// Longer lines are no script's: a file of another kind.
inline constexpr std::size_t kLongestLine = 4096;

// The game a script drives.
struct ScriptGame {
    engine::Engine& engine;
    Services& services;
};

// Includes within includes go no deeper than this: a script that includes itself is a slip.
inline constexpr int kDeepestInclude = 8;

struct ScriptContext {
    engine::Engine& engine;
    Services& services;
    // The effects played since start-up, by file (the recording audio's, or the audio tap's).
    const std::vector<std::string>& effectsPlayed;
    std::filesystem::path shotsDir;      // empty: shots go into the working folder
    std::function<void()> afterFrame{};  // runs after every display frame (a window presents it)
    // The signal that asks the run to stop (SIGINT, SIGTERM), or 0; asked between commands and
    // during waits.
    std::function<int()> stopSignal{};
    // Quits the game and builds it afresh from its save folder; gives the new game. None: this
    // run cannot restart, and `restart` is a failure.
    std::function<ScriptGame()> restart{};
    // Where `include` finds its files; empty: the working folder.
    std::filesystem::path folder{};
    // What the voice has said since start-up (Session::spoken); none: nothing is heard.
    const SpeechTap* spoken = nullptr;
};

class ScriptRunner {
  public:
    explicit ScriptRunner(ScriptContext context);

    // Runs the commands in order up to the first failure, `quit`, a line that cannot be read
    // or a stop signal; a screenshot that could not be written fails it at the end.
    ScriptResult run(std::istream& script);
    // One command line (a comment or a blank line does nothing): the failure, or nothing when
    // it passed. For drivers that make their commands as they go.
    std::optional<std::string> runLine(const std::string& text);

    // Every command, then every expectation ("expect scene"), in the order the help gives them.
    static std::vector<ScriptCommandHelp> help();

  private:
    class Line;
    // A command (or an expectation, named by its second word): the failure, or nothing when it
    // passed.
    using Action = std::optional<std::string> (ScriptRunner::*)(const std::string& name, Line& line,
                                                                int depth);
    struct Command {
        const char* name;
        const char* arguments;
        const char* help;
        Action run;
    };
    static const std::vector<Command>& commands();
    static const std::vector<Command>& expectations();

    ScriptResult runNested(std::istream& script, int depth);
    // The failure, or nothing when the command passed.
    std::optional<std::string> command(Line& line, int depth);
    std::optional<std::string> include(const std::string& file, int depth);
    std::optional<std::string> setUp(const std::string& command, const std::string& name);
    // Reads `count` numbers into `numbers` and expects the line to end there.
    static std::optional<std::string> readNumbers(const std::string& name, Line& line, int count,
                                                  std::vector<double>& numbers);
    static std::optional<std::string> argumentOf(const std::string& what, Line& line,
                                                 std::string& argument);

    std::optional<std::string> waitCommand(const std::string& name, Line& line, int depth);
    std::optional<std::string> tapCommand(const std::string& name, Line& line, int depth);
    std::optional<std::string> touchCommand(const std::string& name, Line& line, int depth);
    std::optional<std::string> keyCommand(const std::string& name, Line& line, int depth);
    // Presses the key once, or with "until PLACE" until the focus is on that place.
    std::optional<std::string> pressOrSeek(const std::string& name, engine::Key key, Line& line);
    std::optional<std::string> padCommand(const std::string& name, Line& line, int depth);
    std::optional<std::string> pointCommand(const std::string& name, Line& line, int depth);
    std::optional<std::string> dragCommand(const std::string& name, Line& line, int depth);
    std::optional<std::string> appEventCommand(const std::string& name, Line& line, int depth);
    std::optional<std::string> randomCommand(const std::string& name, Line& line, int depth);
    std::optional<std::string> goCommand(const std::string& name, Line& line, int depth);
    std::optional<std::string> shotCommand(const std::string& name, Line& line, int depth);
    std::optional<std::string> restartCommand(const std::string& name, Line& line, int depth);
    std::optional<std::string> includeCommand(const std::string& name, Line& line, int depth);
    std::optional<std::string> setUpCommand(const std::string& name, Line& line, int depth);
    std::optional<std::string> expectCommand(const std::string& name, Line& line, int depth);
    std::optional<std::string> expectScene(const std::string& what, Line& line, int depth);
    std::optional<std::string> expectText(const std::string& what, Line& line, int depth);
    std::optional<std::string> expectVariable(const std::string& what, Line& line, int depth);
    std::optional<std::string> expectItem(const std::string& what, Line& line, int depth);
    std::optional<std::string> expectSong(const std::string& what, Line& line, int depth);
    std::optional<std::string> expectMusic(const std::string& what, Line& line, int depth);
    std::optional<std::string> expectShown(const std::string& what, Line& line, int depth);
    std::optional<std::string> expectSound(const std::string& what, Line& line, int depth);
    std::optional<std::string> expectFile(const std::string& what, Line& line, int depth);
    std::optional<std::string> expectFocus(const std::string& what, Line& line, int depth);
    std::optional<std::string> expectSpoken(const std::string& what, Line& line, int depth);
    void advance(double ms);
    void drag(engine::Vec2 from, engine::Vec2 to, double ms);
    void shot(const std::string& file);
    bool stopped();

    ScriptContext context_;
    engine::Engine* engine_;
    Services* services_;
    std::size_t soundsSeen_ = 0;  // effects before this one were looked at by `expect sound`
    std::size_t spokenSeen_ = 0;  // and words before this one by `expect spoken`
    bool quit_ = false;
    int signal_ = 0;
    int line_ = 0;           // the line of the outermost script being run
    int firstShotLine_ = 0;  // where the first shot was taken (its include's line, in one)
};

// The commands one a line, "  tap X Y  a touch that ...", as --help and the README give them.
std::string scriptCommandList();

// "FILE:LINE: MESSAGE", the line a failed script prints, its control characters escaped.
std::string describeFailure(const std::string& file, const ScriptResult& result);

}  // namespace shell
