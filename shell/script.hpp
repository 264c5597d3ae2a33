#pragma once
// Robot scripts: the game driven from a text file, one command a line, `#` starts a comment.
//
//   wait MS                      advance game time
//   tap X Y                      a touch that begins and ends at one point, no time passing
//   press X Y | move X Y | release X Y | cancel X Y      the phases of a touch
//   key NAME | keydown NAME | keyup NAME   a key pressed and let go, or one half of it
//                                (space, enter, right; h holds the reveal; v toggles the voice)
//   drag X1 Y1 X2 Y2 MS          began, a move every display frame, ended
//   suspend | resume | quit      application events (quit also ends the script)
//   restart                      quit, then start the game again from its save files, on the
//                                start menu, as the next launch of the program would
//   include FILE                 the commands of another script beside this one (FILE a plain
//                                name, no folder in it), in place
//   random N                     the next random draw returns N
//   shot FILE.png                a screenshot into the shots folder, or the working folder when
//                                none is given (FILE.png a plain name, no folder in it)
//   go NAME                      an instant switch to a scene, as --scene starts there
//   record NAME                  saves the variable, as a scene records a fact of the story
//   give ITEM                    adds the item (one of the game's) to the briefcase, as a scene
//                                hands one over
// (the last three set a script up where the scenes that lead there are not played)
//   expect scene NAME
//   expect text "TEXT" | none    the text overlay ("\n" a line break, "\"" a quote)
//   expect var NAME | no-var NAME          saved variables
//   expect item NAME | no-item NAME        the inventory
//   expect song FILE | none      the stored current song
//   expect music FILE | none     the song on the music channel (none after a stop request)
//   expect shown NAME | hidden NAME        an object by name, on screen with alpha above 0
//   expect sound FILE            an effect of that file played since the last `expect sound`
//   expect file NAME "TEXT"      a save file's whole content ("" for an empty file) | none

#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "shell/services.hpp"

namespace shell {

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
    bool hasQuit() const { return quit_; }

  private:
    class Line;

    ScriptResult runNested(std::istream& script, int depth);
    // The failure, or nothing when the command passed.
    std::optional<std::string> command(Line& line, int depth);
    std::optional<std::string> include(const std::string& file, int depth);
    std::optional<std::string> expectFile(Line& line);
    std::optional<std::string> expectation(Line& line);
    std::optional<std::string> setUp(const std::string& command, const std::string& name);
    void advance(double ms);
    void drag(engine::Vec2 from, engine::Vec2 to, double ms);
    void shot(const std::string& file);
    bool stopped();

    ScriptContext context_;
    engine::Engine* engine_;
    Services* services_;
    std::size_t soundsSeen_ = 0;  // effects before this one were looked at by `expect sound`
    bool quit_ = false;
    int signal_ = 0;
    int line_ = 0;           // the line of the outermost script being run
    int firstShotLine_ = 0;  // where the first shot was taken (its include's line, in one)
};

// "FILE:LINE: MESSAGE", the line a failed script prints, its control characters escaped.
std::string describeFailure(const std::string& file, const ScriptResult& result);

}  // namespace shell
