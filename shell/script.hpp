#pragma once
// Robot scripts: the game driven from a text file, one command a line, `#` starts a comment.
//
//   wait MS                      advance game time
//   tap X Y                      a touch that begins and ends at one point, no time passing
//   press X Y | move X Y | release X Y      the three phases of a touch
//   drag X1 Y1 X2 Y2 MS          began, a move every display frame, ended
//   suspend | resume | quit      application events (quit also ends the script)
//   random N                     the next random draw returns N
//   shot FILE.png                a screenshot (under the shots folder when one is given)
//   record NAME                  saves the variable, as a scene records a fact of the story
//   give ITEM                    adds the item to the briefcase, as a scene hands one over
//   jump SCENE                   goes to the scene at once, as --scene starts on one
// (the last three set a script up where the scenes that lead there are not played)
//   expect scene NAME
//   expect text "TEXT" | none    the text overlay ("\n" a line break, "\"" a quote)
//   expect var NAME | no-var NAME          saved variables
//   expect item NAME | no-item NAME        the inventory
//   expect song FILE | none      the stored current song
//   expect music FILE | none     the song on the music channel (none after a stop request)
//   expect shown NAME | hidden NAME        an object by name, on screen with alpha above 0
//   expect sound FILE            an effect of that file played since the last `expect sound`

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
    int line = 0;         // the failing line
    std::string message;  // what was expected and what was found
};

struct ScriptContext {
    engine::Engine& engine;
    Services& services;
    // The effects played since start-up, by file (the recording audio's, or the audio tap's).
    const std::vector<std::string>& effectsPlayed;
    std::filesystem::path shotsDir;      // empty: shots go where their names say
    std::function<void()> afterFrame{};  // runs after every display frame (a window presents it)
};

class ScriptRunner {
  public:
    explicit ScriptRunner(ScriptContext context);

    // Runs the commands in order up to the first failure or `quit`.
    ScriptResult run(std::istream& script);

  private:
    class Line;

    // The failure, or nothing when the command passed.
    std::optional<std::string> command(Line& line);
    std::optional<std::string> expectation(Line& line);
    std::optional<std::string> setUp(const std::string& command, const std::string& name);
    void advance(double ms);
    void drag(engine::Vec2 from, engine::Vec2 to, double ms);
    void shot(const std::string& file);

    ScriptContext context_;
    std::size_t soundsSeen_ = 0;  // effects before this one were looked at by `expect sound`
    bool quit_ = false;
};

// "FILE:LINE: MESSAGE", the line a failed script prints.
std::string describeFailure(const std::string& file, const ScriptResult& result);

}  // namespace shell
