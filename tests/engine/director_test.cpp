/*
 * Checks how the director moves between scenes: the order of the scene phases, how many scenes are
 * alive during a change, and what becomes of the timers, events, tweens and videos of a scene that
 * was left. The scenes append to a log shared with the fixture, and the tests compare it with the
 * expected sequence after moving the harness clock. Many tests clear the log after their set-up
 * steps, so that only what follows is compared. Registered factories build a new scene for every
 * visit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture.hpp"

namespace engine::testing {
namespace {

// A scene that writes its phases into a shared log and has one full-screen touch target.
class LoggingScene : public Scene {
  public:
    LoggingScene(std::vector<std::string>& log, std::string tag)
        : log_(log), tag_(std::move(tag)) {}
    void create(const Params& p) override {
        // The returnVar parameter goes into the entry, so "B.create(A)" shows that the parameters
        // given to gotoScene() reached the new scene.
        log_.push_back(tag_ + ".create" +
                       (p.count("returnVar") ? "(" + p.at("returnVar") + ")" : ""));
        Image& bg = engine().newImageRect(layer(), "bg", 0, 0, {1024, 600});
        bind(bg, [this](const TouchEvent& e) {
            if (e.phase == TouchPhase::Began) log_.push_back(tag_ + ".touch");
            return true;
        });
        // The timer and the event listener are started through the scene, which ties them to its
        // life. They go unheard once the scene is left, without any clean-up in exit() or
        // destroy().
        after(1000, [this] { log_.push_back(tag_ + ".timer"); });
        on("ping", [this] { log_.push_back(tag_ + ".ping"); });
    }
    void enter(const Params&) override { log_.push_back(tag_ + ".enter"); }
    void exit() override { log_.push_back(tag_ + ".exit"); }
    void destroy() override { log_.push_back(tag_ + ".destroy"); }

  private:
    std::vector<std::string>& log_;
    std::string tag_;
};

// The log outlives the harness, whose scenes still write to it when they are torn down.
struct SceneLog {
    std::vector<std::string> log;
};

// SceneLog must stay the first base. Bases are destroyed in reverse order, so the harness in
// EngineTest goes first and its scenes can still write to the log.
class DirectorTest : public SceneLog, public EngineTest {
  protected:
    DirectorTest() {
        for (const std::string name : {"A", "B", "C"}) {
            director().registerScene(
                name, [this, name] { return std::make_unique<LoggingScene>(log, name); });
        }
    }
    Director& director() { return h.engine().director(); }
};

TEST_F(DirectorTest, PhasesRunInOrderAroundTheCrossFade) {
    director().gotoScene("A", Transition::Instant);
    EXPECT_EQ(log, (std::vector<std::string>{"A.create", "A.enter"}));
    log.clear();
    director().gotoScene("B", Transition::CrossFade, {{"returnVar", "A"}});
    EXPECT_EQ(director().currentName(), "B");
    // Only exit and create run at the start of the fade. The new scene's enter and the old one's
    // destroy wait until the fade is complete, which is why both scenes are alive here.
    EXPECT_EQ(log, (std::vector<std::string>{"A.exit", "B.create(A)"}));
    EXPECT_EQ(director().aliveScenes(), 2);
    log.clear();
    // The fade lasts 500 ms: after 499 ms nothing more has happened, and the last millisecond
    // brings enter and destroy together.
    h.advance(499);
    EXPECT_TRUE(log.empty());
    h.advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"B.enter", "A.destroy"}));
    EXPECT_EQ(director().aliveScenes(), 1);
    EXPECT_EQ(h.findAll("bg").size(), 1u);
}

TEST_F(DirectorTest, NoSceneTakesATouchDuringTheCrossFade) {
    director().gotoScene("A", Transition::Instant);
    director().gotoScene("B");
    log.clear();
    // The taps fall at 0, 100, 200, 300 and 400 ms, all inside the 500 ms fade. The last advance
    // ends it, so the tap after the loop is the first one a scene can take.
    for (int i = 0; i < 5; ++i) {
        h.tap(500, 300);
        h.advance(100);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"B.enter", "A.destroy"}));
    log.clear();
    h.tap(500, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"B.touch"}));
}

TEST_F(DirectorTest, AtMostTwoScenesAliveWhenChangesOverlap) {
    director().gotoScene("A", Transition::Instant);
    director().gotoScene("B");
    h.advance(200);
    // B is only 200 ms into its fade, so a third scene is asked for while A and B are both alive.
    // One of the old scenes has to go at once to keep the count at two.
    director().gotoScene("C");
    EXPECT_EQ(director().aliveScenes(), 2);
    h.advance(600);
    EXPECT_EQ(director().aliveScenes(), 1);
    EXPECT_EQ(director().currentName(), "C");
    EXPECT_EQ(h.findAll("bg").size(), 1u);
    // B never entered: it was left while it faded in.
    EXPECT_EQ(std::count(log.begin(), log.end(), "B.enter"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "B.destroy"), 1);
}

TEST_F(DirectorTest, WhatASceneStartedEndsWithIt) {
    director().gotoScene("A", Transition::Instant);
    // A is left halfway to its timer at 1000 ms. The 2000 ms that follow would be enough for it to
    // fire, so its absence from the log means that it was cancelled and not merely still waiting.
    h.advance(500);
    director().gotoScene("B", Transition::Instant);
    log.clear();
    h.engine().events().dispatch("ping");
    h.advance(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"B.ping", "B.timer"}));
}

TEST_F(DirectorTest, AVideoCompletionNeverReachesTheSceneThatStartedItOnceGone) {
    director().gotoScene("A", Transition::Instant);
    bool aFinished = false, bFinished = false;
    h.engine().playVideo(
        "a.mp4", [&] { aFinished = true; }, director().current()->lifeToken());
    director().gotoScene("B", Transition::Instant);
    h.advance(2000);
    EXPECT_FALSE(aFinished);

    // The same length of time does complete a video whose scene is still there, which proves that
    // the wait above was long enough for A's callback to have run.
    h.engine().playVideo(
        "b.mp4", [&] { bFinished = true; }, director().current()->lifeToken());
    h.advance(2000);
    EXPECT_TRUE(bFinished);
}

// A scene that starts one of each thing that calls back: at create, and again in its touch
// handler once it has gone on at once (its own code still runs then, its owner gone). The video
// comes only from the handler: while one plays, nothing takes a touch.
class Starter : public Scene {
  public:
    explicit Starter(std::vector<std::string>& log) : log_(log) {}
    void create(const Params&) override {
        Image& bg = engine().newImageRect(layer(), "starter", 0, 0, {1024, 600});
        startAll(bg, "create");
        bind(bg, [this, &bg](const TouchEvent& e) {
            if (e.phase != TouchPhase::Began) return true;
            // The change comes first on purpose: everything started below belongs to a scene that
            // has already been left, though its object still exists until the handler returns.
            gotoScene("A", Transition::Instant);
            startAll(bg, "handler");
            playVideo("film.mp4", [this] { log_.push_back("handler video"); });
            return true;
        });
    }

  private:
    void startAll(Image& bg, const std::string& when) {
        // Builds a callback that logs the kind of thing together with the moment it was started,
        // such as "create timer". The text is copied into the callback, since it runs after
        // startAll() has returned.
        auto note = [this, when](const std::string& what) {
            return [this, what = when + " " + what] { log_.push_back(what); };
        };
        after(100, note("timer"));
        tween(bg, {.x = 10}, {.time = 100, .onComplete = note("tween")});
        play(sequence({delay(100), call(note("timeline"))}));
        on("ping", note("ping"));
    }
    std::vector<std::string>& log_;
};

TEST_F(DirectorTest, NothingASceneStartedCallsBackOnceItHasGone) {
    director().registerScene("starter", [this] { return std::make_unique<Starter>(log); });
    director().gotoScene("starter", Transition::Instant);
    h.engine().events().dispatch("ping");
    h.advance(2000);
    // The ping is dispatched before the clock moves, so it comes first. The other three are all
    // due at 100 ms and are logged as timer, timeline, tween, which is not the order in which
    // startAll() starts them.
    EXPECT_EQ(log, (std::vector<std::string>{"create ping", "create timer", "create timeline",
                                             "create tween"}));

    director().gotoScene("starter", Transition::Instant);
    log.clear();
    // No time passes between arriving and the tap, so what create() started is still pending too.
    // Neither the create entries nor the handler entries may appear afterwards.
    h.tap(500, 300);
    ASSERT_EQ(director().currentName(), "A");
    h.engine().events().dispatch("ping");
    h.advance(2000);
    // Only the scene it went to is heard from.
    EXPECT_EQ(log, (std::vector<std::string>{"A.create", "A.enter", "A.ping", "A.timer"}));
}

TEST_F(DirectorTest, EveryVisitBuildsTheSceneAfresh) {
    director().gotoScene("A", Transition::Instant);
    Node* first = h.find("bg");
    first->alpha = 0.3;
    director().gotoScene("B", Transition::Instant);
    director().gotoScene("A", Transition::Instant);
    h.advance(20);
    // The picture is looked up again because the pointer in first belongs to the scene that was
    // left.
    ASSERT_NE(h.find("bg"), nullptr);
    EXPECT_DOUBLE_EQ(h.find("bg")->alpha, 1);
}

TEST_F(DirectorTest, UnknownSceneIsNothingButADiagnostic) {
    director().gotoScene("A", Transition::Instant);
    log.clear();
    director().gotoScene("Nowhere");
    EXPECT_EQ(director().currentName(), "A");
    EXPECT_TRUE(log.empty());
    // A still takes a touch, so the failed request did not leave the director in a transition.
    h.tap(500, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"A.touch"}));
}

// A scene that goes on from its enter, and one whose touch handler goes on: the director must
// not free a scene while its own code is still running.
TEST_F(DirectorTest, GoingOnFromEnterOrAHandlerIsSafe) {
    struct PassThrough : Scene {
        void enter(const Params&) override {
            gotoScene("A", Transition::Instant);
            layer().alpha = 1;  // still ours to touch until the next safe point
        }
    };
    struct Leaver : Scene {
        void create(const Params&) override {
            Image& bg = engine().newImageRect(layer(), "leaver", 0, 0, {1024, 600});
            bind(bg, [this](const TouchEvent&) {
                gotoScene("pass", Transition::Instant);
                // Reads the scene after it has asked to be left, which would touch freed memory if
                // gotoScene() destroyed it on the spot.
                name();
                return true;
            });
        }
    };
    director().registerScene("pass", [] { return std::make_unique<PassThrough>(); });
    director().registerScene("leaver", [] { return std::make_unique<Leaver>(); });
    director().gotoScene("leaver", Transition::Instant);
    // One tap runs the whole chain: leaver goes to pass, whose enter goes straight on to A. The
    // frame after it gives the director its chance to free the scenes left behind.
    h.tap(10, 10);
    h.advance(20);
    EXPECT_EQ(director().currentName(), "A");
    EXPECT_EQ(director().aliveScenes(), 1);
}

}  // namespace
}  // namespace engine::testing
