#pragma once
// The monkey: random touches, moves, drags, keys, waits and application events (suspend,
// resume, a quit and a new start from the save files, a jump to any scene) over whatever scene
// is on screen, the same for the same seed, with the game's invariants checked after every
// event. Its events are robot-script commands, run by the script runner and written to a script
// as they are made, so that the events up to a failure, or a crash, replay it.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "shell/session/script.hpp"
#include "shell/session/session.hpp"

namespace shell {

struct MonkeyOptions {
    std::uint64_t events = 0;
    std::uint64_t seed = 0;
    std::filesystem::path script;  // the events, written as they are made
    std::string replay;            // the command line that replays the script, for its header
    // A visit of this many events is probed on purpose for its way on (see monkey.cpp).
    std::uint64_t patience = 600;
};

struct MonkeyReport {
    bool passed = true;
    std::uint64_t events = 0;  // the events run; on a failure, the failing event's number
    std::string failure;
    std::set<std::string> scenesSeen;
    int restarts = 0;
};

class Monkey {
  public:
    Monkey(Session& session, ScriptRunner& runner, MonkeyOptions options);
    MonkeyReport run();

  private:
    // The next event, as a script command.
    std::string nextEvent();
    std::string randomEvent();
    // When one visit of a scene has lasted long, its way out is looked for on purpose, in
    // rounds (see monkey.cpp); a visit that outlasts them all is stuck.
    void startProbe();
    // The next event of the round with items, made from the briefcase as it is then; nothing
    // when the round is over.
    std::optional<std::string> itemStep();
    static std::vector<engine::Vec2> grid();
    // The first invariant that does not hold, or nothing.
    std::optional<std::string> broken();
    std::optional<std::string> brokenStage();
    bool onMenu();

    int uniform(int a, int b);
    std::string point(double x, double y) const;

    Session& session_;
    ScriptRunner& runner_;
    MonkeyOptions options_;
    std::mt19937_64 random_;
    std::ofstream out_;
    std::vector<std::string> queued_;  // the probe's events still to come
    std::size_t probeRound_ = 0;
    bool withItems_ = false;
    std::size_t itemStep_ = 0;
    std::vector<engine::Vec2> places_;  // where the round with items touches
    // Which way each object the probe dragged on this visit goes, the first time and after.
    std::map<const engine::Node*, double> probeShifts_;
    bool stuck_ = false;
    // The visit on screen: its scene object, and the events since it came.
    const void* visit_ = nullptr;
    std::uint64_t eventsThisVisit_ = 0;
    engine::Vec2 lastPress_{512, 300};
};

}  // namespace shell
