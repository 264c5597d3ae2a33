/*
 * Plays the game by itself: it makes one script command at a time, writes it to the script, has
 * the runner carry it out and then checks that the game is still sound, up to the event limit or
 * the first failure. A command comes from the round with items if one is under way, then from the
 * queue of probe commands, and otherwise from the seeded generator. Probing starts once a visit
 * has outlasted the patience, and the state it keeps belongs to that visit and is dropped when
 * another scene object is current. A visit that uses up its rounds is marked stuck, which the next
 * check reports as a failure.
 */
#include "shell/session/monkey.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "overlay/layout.hpp"
#include "shell/core/music_player.hpp"
#include "store/save_check.hpp"

namespace shell {

namespace {

// A visit that lasts long (MonkeyOptions::patience) is probed for its way out, in rounds: every
// place that takes a touch touched and every such object dragged (twice, for what comes in
// steps), a grid of touches over the stage, each item chosen and used on every place of the
// scene that takes a touch, and the first kind again.
enum class Probe { Touches, Grid, WithItems };
// Played in this order, one entry for each call of startProbe that finds a round left; the number
// of rounds is taken from the array itself.
constexpr Probe kProbes[] = {Probe::Touches, Probe::Touches, Probe::Grid, Probe::WithItems,
                             Probe::Touches};
// Caps outlines, dragged objects and item places separately, so a crowded scene cannot make a
// round endless: 24 places cost at most 120 steps for each item.
constexpr std::size_t kMostProbed = 24;
constexpr double kProbeShift = 260;
// 96 points, each a tap and a wait of 150 ms; with the closing 3000 ms the waits of a grid round
// come to 17400 ms.
constexpr int kGridColumns = 12, kGridRows = 8;
// Open the briefcase, let it open, choose the item, touch the place, let it act.
constexpr std::size_t kStepsAPlace = 5;
// The overlay's own objects are few; more than this is a leak.
constexpr std::size_t kMostOverlayObjects = 200;

// The scenes that wait for the player's choice for ever, and rightly.
bool waitsForEver(const std::string& kind) {
    return kind == "start menu" || kind == "menu screen";
}

// The mean of the four corners, so it also holds for a turned quad: corners (0,0), (100,0),
// (100,40) and (0,40) give (50,20).
engine::Vec2 centreOf(const engine::Quad& quad) {
    engine::Vec2 centre;
    for (const engine::Vec2& corner : quad.corners) {
        centre.x += corner.x / 4;
        centre.y += corner.y / 4;
    }
    return centre;
}

// Climbs from the node itself, so the overlay's root counts as inside too.
bool isInOverlay(const engine::Node& node, engine::Engine& engine) {
    for (const engine::Node* n = &node; n != nullptr; n = n->parent()) {
        if (n == &engine.stage().overlay()) return true;
    }
    return false;
}

// Rounded first, then held to the last whole unit: with a size of 1024, 1100 becomes 1023 and -5
// becomes 0. Callers may therefore add offsets without checking the edges.
double onStage(double value, double size) {
    return std::clamp(std::round(value), 0.0, size - 1);
}

}  // namespace

// The generator and the script file are set up from options_, not from the moved-from parameter,
// so options_ must stay declared before both in the class.
Monkey::Monkey(Session& session, ScriptRunner& runner, MonkeyOptions options)
    : session_(session),
      runner_(runner),
      options_(std::move(options)),
      random_(options_.seed),
      out_(options_.script) {}

// Both ends are included, and a must not exceed b. Each call draws from the one generator, so
// adding, dropping or reordering calls changes what a given seed plays.
int Monkey::uniform(int a, int b) {
    return std::uniform_int_distribution<int>(a, b)(random_);
}

std::string Monkey::point(double x, double y) const {
    return std::to_string(static_cast<int>(onStage(x, engine::kStageWidth))) + " " +
           std::to_string(static_cast<int>(onStage(y, engine::kStageHeight)));
}

MonkeyReport Monkey::run() {
    MonkeyReport report;
    // Flushed line by line: a crash leaves its script up to the crash.
    out_ << "# The monkey, seed " << options_.seed << ". Replay: " << options_.replay << std::endl;
    out_ << "# options: --seed " << options_.seed << std::endl;
    for (std::uint64_t event = 1; event <= options_.events; ++event) {
        const std::string command = nextEvent();
        // Written before it is run, so the command that brings the game down is itself in the
        // script.
        out_ << command << std::endl;
        report.events = event;
        std::optional<std::string> failure;
        try {
            failure = runner_.runLine(command);
        } catch (const DeclarationFault& fault) {
            failure = fault.what();
        }
        // Asked only when the command itself did not fail, so the earlier cause is the one
        // reported.
        if (!failure) failure = broken();
        const std::string& scene = session_.engine().director().currentName();
        if (!scene.empty()) report.scenesSeen.insert(scene);
        if (failure) {
            report.passed = false;
            report.failure = *failure;
            out_ << "# the monkey failed here: " << *failure << std::endl;
            break;
        }
    }
    report.restarts = session_.restarts();
    return report;
}

// A scene the registry does not know is not taken for a menu, and so can be probed.
bool Monkey::onMenu() {
    const SceneInfo* info =
        session_.game().registry().find(session_.engine().director().currentName());
    return info != nullptr && waitsForEver(info->kind);
}

std::string Monkey::nextEvent() {
    engine::Director& director = session_.engine().director();
    const void* visit = director.current();
    // Visits are told apart by the scene object's address, which is compared and never followed.
    // The drag directions must go as well, since their keys are nodes met on the visit just ended.
    if (visit != visit_) {
        visit_ = visit;
        eventsThisVisit_ = 0;
        queued_.clear();
        probeRound_ = 0;
        withItems_ = false;
        stuck_ = false;
        probeShifts_.clear();
    }
    ++eventsThisVisit_;
    // When the round is over, itemStep clears the flag and returns nothing, and control falls
    // through so that the next round can start within this same call.
    if (withItems_) {
        if (auto step = itemStep()) return *step;
    }
    // The count already includes this event, so a patience of 600 starts the probe at the 601st.
    // Waiting for an empty queue keeps rounds from overlapping; once one drains, the next follows
    // at once.
    if (queued_.empty() && eventsThisVisit_ > options_.patience && !onMenu()) startProbe();
    // The call above may have just opened the round with items. With no items or no places it ends
    // at once, and a random event fills the gap.
    if (withItems_) {
        if (auto step = itemStep()) return *step;
    }
    if (!queued_.empty()) {
        std::string command = queued_.front();
        queued_.erase(queued_.begin());
        return command;
    }
    return randomEvent();
}

// Centres of equal cells, row by row: on a stage 1200 wide the columns would fall at 50, 150 and
// so on to 1150, never on an edge.
std::vector<engine::Vec2> Monkey::grid() {
    std::vector<engine::Vec2> points;
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            points.push_back({(column + 0.5) * engine::kStageWidth / kGridColumns,
                              (row + 0.5) * engine::kStageHeight / kGridRows});
        }
    }
    return points;
}

void Monkey::startProbe() {
    if (probeRound_ == std::size(kProbes)) {
        // Every round has been tried on this visit, and none led on.
        stuck_ = true;
        // Gives nextEvent something to return in this call; the check that follows it finds stuck_
        // set and ends the run.
        queued_.push_back("# stuck here");
        return;
    }
    const Probe probe = kProbes[probeRound_++];
    engine::Engine& engine = session_.engine();
    if (probe == Probe::WithItems) {
        // The places of the scene itself (not the briefcase's own), as they are now.
        places_.clear();
        for (const engine::Node* node : engine.stage().touchables(true)) {
            // Objects wholly transparent are passed over, and one object may add several places,
            // one for each of its outlines.
            if (node->worldAlpha() <= 0 || isInOverlay(*node, engine)) continue;
            for (const engine::Quad& quad : node->touchOutlines())
                places_.push_back(centreOf(quad));
        }
        if (places_.size() > kMostProbed) places_.resize(kMostProbed);
        itemStep_ = 0;
        withItems_ = true;
        return;
    }
    if (probe == Probe::Grid) {
        for (const engine::Vec2& at : grid()) {
            queued_.push_back("tap " + point(at.x, at.y));
            queued_.push_back("wait 150");
        }
        queued_.push_back("wait 3000");
        return;
    }
    // Positions are fixed here, before the first tap is played, so later commands still aim at the
    // old spots if an earlier one moves things.
    std::vector<engine::Quad> outlines = engine.touchOutlines();
    if (outlines.size() > kMostProbed) outlines.resize(kMostProbed);
    for (const engine::Quad& quad : outlines) {
        const engine::Vec2 at = centreOf(quad);
        queued_.push_back("tap " + point(at.x, at.y));
        queued_.push_back("wait 700");
    }
    std::vector<engine::Node*> nodes = engine.stage().touchables(!engine.director().inTransition());
    if (nodes.size() > kMostProbed) nodes.resize(kMostProbed);
    for (const engine::Node* node : nodes) {
        const engine::Vec2 at{node->x, node->y};
        // Sideways, as cards and pieces are dragged, to whichever side had room when the object
        // was first dragged on this visit: a later round pushes it on the same way, and never
        // pulls back what an earlier one put in place.
        const double shift =
            probeShifts_
                .try_emplace(node, at.x > engine::kStageWidth / 2 ? -kProbeShift : kProbeShift)
                .first->second;
        // With the middle of the stage at 512, an object at 700 is first dragged to 440. A later
        // round takes it on to 180, where a fresh choice of side would have sent it back to 700.
        queued_.push_back("drag " + point(at.x, at.y) + " " + point(at.x + shift, at.y) + " 300");
        queued_.push_back("wait 300");
    }
    queued_.push_back("key space");
    queued_.push_back("wait 5000");
}

// One counter holds the item, the place and the step. With 2 items and 3 places there are 30
// steps, and step 22 is item 22/15 = 1, place 22/5%3 = 1, step 2 of five. The briefcase is read
// afresh on each call, so the end moves if items are gained or used up.
std::optional<std::string> Monkey::itemStep() {
    overlay::Inventory& inventory = session_.game().services().inventory;
    const std::vector<engine::Vec2>& points = places_;
    const std::size_t items =
        std::min<std::size_t>(inventory.items().size(), overlay::layout::kSlots);
    // Each item chosen in the briefcase, then each place of the scene touched with it.
    while (itemStep_ < items * points.size() * kStepsAPlace) {
        // The loop condition is false when there are no places, so this never divides by zero.
        const std::size_t item = itemStep_ / (points.size() * kStepsAPlace);
        const engine::Vec2 at = points[itemStep_ / kStepsAPlace % points.size()];
        const std::size_t step = itemStep_++ % kStepsAPlace;
        // A step with nothing to do, here or at the choice of the item, returns no command and the
        // loop goes on to the next one.
        if (step == 0 && !inventory.isOpen()) {
            const engine::Vec2 closed = overlay::layout::kClosedCase;
            return "tap " + point(closed.x + 40, closed.y + 25);
        }
        if (step == 1) return "wait 600";
        if (step == 2 && inventory.getSelectedItem() != inventory.items()[item]) {
            // Items count from 0, while the box is asked for with one more than that.
            const engine::Vec2 box = overlay::layout::boxAt(static_cast<int>(item) + 1);
            return "tap " + point(box.x + 40, box.y + 40);
        }
        if (step == 3) return "tap " + point(at.x, at.y);
        if (step == 4) return "wait 400";
    }
    withItems_ = false;
    return std::nullopt;
}

// One roll out of 1000 picks the kind, each limit closing a band: 450 for taps, 70 for presses, 50
// for moves, down to 7 for a jump. Widening a band shifts those after it and changes what every
// seed plays.
std::string Monkey::randomEvent() {
    engine::Engine& engine = session_.engine();
    auto anywhere = [&] {
        return engine::Vec2{static_cast<double>(uniform(0, 1023)),
                            static_cast<double>(uniform(0, 599))};
    };
    // Mostly where something takes a touch, so that the game moves on.
    auto somewhere = [&] {
        const std::vector<engine::Quad> outlines = engine.touchOutlines();
        // One time in four the touch goes anywhere. The empty test must come first, as the draw
        // below needs at least one outline.
        if (outlines.empty() || uniform(0, 3) == 0) return anywhere();
        const engine::Quad& quad =
            outlines[static_cast<std::size_t>(uniform(0, static_cast<int>(outlines.size()) - 1))];
        engine::Vec2 at = centreOf(quad);
        at.x += uniform(-40, 40);
        at.y += uniform(-40, 40);
        return at;
    };
    const int roll = uniform(0, 999);
    if (roll < 450) {
        const engine::Vec2 at = somewhere();
        return "tap " + point(at.x, at.y);
    }
    if (roll < 520) {
        // Kept so that later moves and releases land within 200 of it each way. They are drawn
        // independently, so one may come with no press before it.
        lastPress_ = somewhere();
        return "press " + point(lastPress_.x, lastPress_.y);
    }
    if (roll < 570) {
        return "move " +
               point(lastPress_.x + uniform(-200, 200), lastPress_.y + uniform(-200, 200));
    }
    if (roll < 620) {
        return std::string(uniform(0, 5) == 0 ? "cancel " : "release ") +
               point(lastPress_.x + uniform(-200, 200), lastPress_.y + uniform(-200, 200));
    }
    if (roll < 690) {
        const engine::Vec2 from = somewhere(), to = anywhere();
        return "drag " + point(from.x, from.y) + " " + point(to.x, to.y) + " " +
               std::to_string(uniform(0, 800));
    }
    if (roll < 850) return "wait " + std::to_string(uniform(0, 600));
    if (roll < 930) return "wait " + std::to_string(uniform(600, 3000));
    if (roll < 945) return "wait " + std::to_string(uniform(3000, 30000));
    if (roll < 975) {
        static const std::vector<std::string> keys = engine::keyNames();
        static const char* const halves[] = {"key ", "keydown ", "keyup "};
        // A whole key press or either half alone, so a key may stay down for many events or be let
        // go without having been pressed.
        return std::string(halves[uniform(0, 2)]) +
               keys[static_cast<std::size_t>(uniform(0, static_cast<int>(keys.size()) - 1))];
    }
    if (roll < 987) return uniform(0, 1) == 0 ? "suspend" : "resume";
    if (roll < 993) return "restart";
    // Now and then anywhere in the game, as --scene starts there, so that every scene is met.
    const std::vector<SceneInfo>& scenes = session_.game().registry().scenes();
    // Needs at least one registered scene, as the range would otherwise be empty.
    return "go " +
           scenes[static_cast<std::size_t>(uniform(0, static_cast<int>(scenes.size()) - 1))].name;
}

// Being stuck is tested last, so a broken invariant found in the same check is reported in its
// place.
std::optional<std::string> Monkey::broken() {
    if (auto stage = brokenStage()) return stage;
    Game& game = session_.game();
    try {
        for (const engine::Place& place : session_.engine().placeFocus().places()) {
            game.checkPlace(place);
        }
    } catch (const DeclarationFault& fault) {
        return fault.what();
    }
    store::Store& store = game.services().store;
    std::vector<std::string> songs;
    for (const auto& [event, song] : MusicPlayer::songs()) songs.push_back(song);
    // A scene named in a save must pass all three tests: not "NA", accepted by the store and
    // present in the registry.
    const store::SaveRules rules{[&](const std::string& scene) {
                                     return scene != "NA" &&
                                            store.checkForValidSaveLocation(scene) &&
                                            game.registry().has(scene);
                                 },
                                 songs};
    // Flushed first, so the files are judged as they stand after this event.
    store.flush();
    const std::vector<std::string> faults = store::saveFolderFaults(store.documents(), rules);
    if (!faults.empty()) return "a save file does not parse: " + faults.front();
    if (stuck_) {
        return "stuck on " + session_.engine().director().currentName() +
               ": no touch, drag, key or wait led on";
    }
    return std::nullopt;
}

std::optional<std::string> Monkey::brokenStage() {
    engine::Engine& engine = session_.engine();
    engine::Director& director = engine.director();
    // Two is the most there may be: the current scene and the one it is replacing.
    if (director.aliveScenes() > 2) {
        return std::to_string(director.aliveScenes()) + " scenes alive";
    }
    // The roots that may be on the stage: the overlay, and the layers of the current and leaving
    // scenes, either of which may be absent.
    std::vector<const engine::Node*> live = {&engine.stage().overlay()};
    for (engine::Scene* scene : {director.current(), director.leaving()}) {
        if (scene != nullptr) live.push_back(&scene->layer());
    }
    for (const auto& layer : engine.stage().scenes().children()) {
        if (std::find(live.begin(), live.end(), layer.get()) == live.end()) {
            return "the layer " + layer->name + " of a scene no longer alive is on the stage";
        }
    }
    for (const engine::Node* node : engine.stage().touchables(true)) {
        const engine::Node* top = node;
        // Stops at a live root or at the top of the tree; the test after the loop tells which of
        // the two it was.
        while (top->parent() != nullptr && std::find(live.begin(), live.end(), top) == live.end()) {
            top = top->parent();
        }
        if (std::find(live.begin(), live.end(), top) == live.end()) {
            return "the object " + node->name + " of no live scene takes touches";
        }
    }
    if (engine.stage().overlay().children().size() > kMostOverlayObjects) {
        return "the overlay holds " + std::to_string(engine.stage().overlay().children().size()) +
               " objects";
    }
    return std::nullopt;
}

}  // namespace shell
