/*
 * Replays one moment of the game in fresh harnesses, touching a control at step after step of its
 * entrance, and expects each run to end as one touched after the entrance does. A run sets the
 * moment up, touches, records the poses of the objects on the stage frame by frame, and lists them
 * again at rest. The comparison then checks the resting poses and how often each value turned back
 * on its way. Objects are matched between runs by a key made from layer, position in the walk and
 * name, so both runs must stop at the same time after setup.
 */
#include "touch_sweep.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "overlay/layout.hpp"

namespace game_test {
namespace {

constexpr double kFrameMs = 1000.0 / 60;
// An entrance of 500 ms is touched 11 times, at 0, 50 and so on up to 500.
constexpr double kStepMs = 50;
// Long enough after the entrance that nothing of it is still under way.
constexpr double kLateMs = 200;
constexpr double kStill = 1e-9;  // a pose value that changes less has not moved
constexpr double kSame = 1e-6;   // resting values this close are the same
// In the order poseOf lists the values, since one index serves both.
constexpr const char* kValueNames[] = {"x", "y", "alpha", "rotation", "xScale", "yScale"};

Pose poseOf(const engine::Node& node) {
    return {node.x, node.y, node.alpha, node.rotation, node.xScale, node.yScale};
}

// The key finds the object again in another run; the handle is asked anew on each frame because
// the object may be gone by then.
struct Watched {
    std::string key;
    engine::Watched<engine::Node> node;
};

// Walks depth first, each group before its children. The number in the key is the length of the
// whole list so far, so it tells equal names apart and runs on from the scene into the overlay:
// after three scene objects, the first overlay object is number 3.
void collect(engine::Group& group, const std::string& layer, const Moment& moment,
             std::vector<Watched>& into) {
    for (const auto& child : group.children()) {
        const auto& skip = moment.onItsOwn;
        // A skipped group takes its children with it and uses up no number.
        if (std::find(skip.begin(), skip.end(), child->name) != skip.end()) continue;
        into.push_back({layer + " " + std::to_string(into.size()) + " " + child->name,
                        engine::Watched<engine::Node>(*child)});
        if (child->kind() == engine::NodeKind::Group) {
            collect(static_cast<engine::Group&>(*child), layer, moment, into);
        }
    }
}

// The scene on screen and the overlay above it, in the order they are drawn.
std::vector<Watched> stageObjects(GameHarness& game, const Moment& moment) {
    std::vector<Watched> objects;
    if (engine::Scene* scene = game.engine().director().current()) {
        collect(scene->layer(), "scene", moment, objects);
    }
    collect(game.engine().stage().overlay(), "overlay", moment, objects);
    return objects;
}

// Whether the engine would offer a touch at `point` to the control first.
bool takesTouch(GameHarness& game, engine::Node& control, engine::Vec2 point) {
    engine::Engine& e = game.engine();
    for (engine::Node* n : e.stage().touchCandidates(point, !e.director().inTransition())) {
        // The first candidate that listens and shows decides, even when it is not the control. A
        // control still at alpha 0 is passed over.
        if (n->isListening() && n->alpha > 0) return n == &control;
    }
    return false;
}

// How often a pose value turns back along its course, from frame `from` on.
int turns(const std::vector<Pose>& course, std::size_t value, std::size_t from) {
    // Values 0, 5, 3, 3, 6 make steps of 5, -2, 0 and 3, which is two turns: the still frame is
    // skipped without forgetting the direction before it.
    int count = 0;
    double lastStep = 0;
    for (std::size_t k = std::max<std::size_t>(from, 1); k < course.size(); ++k) {
        const double step = course[k][value] - course[k - 1][value];
        if (std::abs(step) < kStill) continue;
        if (lastStep * step < 0) ++count;
        lastStep = step;
    }
    return count;
}

// The first frame on which a pose value moves; 0 when it never does.
std::size_t firstMove(const std::vector<Pose>& course, std::size_t value) {
    for (std::size_t k = 1; k < course.size(); ++k) {
        if (std::abs(course[k][value] - course[k - 1][value]) >= kStill) return k;
    }
    // Frame 0 has no frame before it to move from, so 0 is free to mean never; turns then counts
    // over the whole course.
    return 0;
}

}  // namespace

// Both times are in milliseconds from the end of the setup, which may itself advance the clock.
// When the control is absent or would not get the touch, nothing is tapped and touched tells the
// caller to disregard the run.
Outcome play(const Moment& moment, double touchAt, double endAt) {
    GameHarness game(shell::testing::GameOptions{.boot = false});
    moment.setUp(game);
    const double start = game.engine().now();
    game.advance(touchAt);

    Outcome outcome;
    engine::Node* control = moment.control(game);
    if (control != nullptr) {
        // Without a point of its own, the moment is touched where the control stands now, which
        // may be partway through its entrance.
        const engine::Vec2 point = moment.at.value_or(engine::Vec2{control->x, control->y});
        outcome.touched = takesTouch(game, *control, point);
        if (outcome.touched) game.tap(point.x, point.y);
    }

    // Gathered after the tap, so objects the tap itself adds are followed too. Those that appear
    // later have no course and are seen only at rest.
    const std::vector<Watched> watched = stageObjects(game, moment);
    auto record = [&] {
        for (const Watched& w : watched) {
            if (const engine::Node* node = w.node.get())
                outcome.courses[w.key].push_back(poseOf(*node));
        }
    };
    record();
    // The small allowance keeps rounding in the summed frame times from adding one more frame at
    // the end.
    while (game.engine().now() - start + kSame < endAt) {
        game.advance(kFrameMs);
        record();
    }
    // Gathered afresh, because objects may have come or gone since the touch; the keys are
    // numbered anew as well.
    for (const Watched& w : stageObjects(game, moment))
        outcome.rest.emplace_back(w.key, poseOf(*w.node.get()));
    outcome.scene = game.scene();
    return outcome;
}

void expectSameOutcome(const Outcome& early, const Outcome& late) {
    EXPECT_EQ(early.scene, late.scene);
    // The loop below indexes both lists together, so unequal lengths must end the comparison here.
    ASSERT_EQ(early.rest.size(), late.rest.size()) << "another set of objects at rest";
    for (std::size_t i = 0; i < late.rest.size(); ++i) {
        const auto& [key, pose] = late.rest[i];
        ASSERT_EQ(early.rest[i].first, key);
        for (std::size_t v = 0; v < pose.size(); ++v) {
            EXPECT_NEAR(early.rest[i].second[v], pose[v], kSame)
                << key << " rests at another " << kValueNames[v];
        }
    }
    // Before the late touch first moves a value, the entrance may still be carrying it on.
    for (const auto& [key, lateCourse] : late.courses) {
        const auto found = early.courses.find(key);
        if (found == early.courses.end()) continue;
        for (std::size_t v = 0; v < std::size(kValueNames); ++v) {
            // Frames count from each run's own touch, so the same index means the same time since
            // touching. Fewer turns than the late run are accepted, more are not.
            const std::size_t from = firstMove(lateCourse, v);
            EXPECT_LE(turns(found->second, v, from), turns(lateCourse, v, from))
                << key << " turns back in " << kValueNames[v];
        }
    }
}

// With an entrance of 400 ms and 1000 ms to settle, the late touch comes at 600 and every run ends
// at 1600, while early touches go from 0 to 400.
TEST_P(EarlyTouch, SettlesAsALateTouchDoes) {
    const Moment& moment = GetParam();
    const double late = moment.entranceMs + kLateMs;
    const double end = late + moment.settleMs;
    const Outcome waited = play(moment, late, end);
    ASSERT_TRUE(waited.touched) << "the control takes no touch once it has come in";
    int touched = 0;
    for (double at = 0; at <= moment.entranceMs; at += kStepMs) {
        SCOPED_TRACE("touched " + std::to_string(static_cast<int>(at)) + " ms in");
        const Outcome early = play(moment, at, end);
        if (!early.touched) continue;  // not yet shown: the touch goes elsewhere
        ++touched;
        expectSameOutcome(early, waited);
    }
    // Skipped touches compare nothing, so without this a control that never took an early one
    // would pass.
    EXPECT_GE(touched, 2) << "the entrance was hardly ever touched";
}

// The lookup waits until the call, since each run has its own scene. The name is kept as a pointer
// and must outlive the function, as a literal does.
std::function<engine::Node*(GameHarness&)> sceneObject(const char* name) {
    return [name](GameHarness& game) -> engine::Node* {
        engine::Scene* scene = game.engine().director().current();
        return scene != nullptr ? scene->layer().find(name) : nullptr;
    };
}

// Falls back to the lower object while the upper one is absent or at alpha 0; the result is null
// when the lower is absent too.
std::function<engine::Node*(GameHarness&)> upperShown(const char* lower, const char* upper) {
    return [lower, upper](GameHarness& game) -> engine::Node* {
        engine::Node* above = sceneObject(upper)(game);
        return above != nullptr && above->alpha > 0 ? above : sceneObject(lower)(game);
    };
}

// The wait lets the briefcase open before its slot is tapped. Slots count from 1, so an item at
// index 0 is tapped in box 1.
void choose(GameHarness& game, const std::string& item) {
    overlay::Inventory& inventory = game.services().inventory;
    inventory.addObject(item);
    game.advance(1000);
    const std::vector<std::string>& items = inventory.items();
    const auto slot = std::find(items.begin(), items.end(), item) - items.begin() + 1;
    const engine::Vec2 box = overlay::layout::boxAt(static_cast<int>(slot));
    game.tap(box.x + 40, box.y + 40);
}

}  // namespace game_test
