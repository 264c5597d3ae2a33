// Frames in which nothing is due, and the pacer that sleeps through them: the game must come
// out frame for frame as it does when every frame is waited for.

#include "engine/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "fixture.hpp"

namespace engine::testing {
namespace {

// Nanoseconds in a millisecond: the waits count in nanoseconds, while the scripts below are
// written in milliseconds.
constexpr std::int64_t kMs = 1'000'000;

class IdleFramesTest : public EngineTest {
  protected:
    // Anything that moves in every frame makes the very next frame due, so the pacer may not skip
    // any.
    void expectBusy(const std::string& what) {
        EXPECT_EQ(h.engine().nextDueFrame(), h.engine().frameCount() + 1) << what;
    }
};

TEST_F(IdleFramesTest, NothingIsDueOnAStillStage) {
    box(scenes(), 0, 0, 100, 100).alpha = 0.5;
    h.advance(100);
    // An empty result means that no frame is due at all, as opposed to one far ahead.
    EXPECT_EQ(h.engine().nextDueFrame(), std::nullopt);
}

TEST_F(IdleFramesTest, ATimerIsDueInTheFrameItFiresInOrTheOneBefore) {
    for (const double delay : {0.0, 10.0, 100.0, 101.0, 1000.0, 1234.5, 59999.0}) {
        // A new harness for each delay, so that no earlier timer can be the one that is due.
        Harness local("/nonexistent-assets");
        Engine& engine = local.engine();
        local.advance(250);  // not from frame 0
        std::int64_t firedIn = -1;
        engine.after(
            delay, [&] { firedIn = engine.frameCount(); }, local.owner());
        // The prediction may be one frame early, which costs a wake-up, but not late, which would
        // delay the timer. The first loop stops just before the due frame to show that nothing has
        // fired; the second runs on until it does.
        const std::int64_t due = engine.nextDueFrame().value();
        while (engine.frameCount() + 1 < due) engine.advanceFrame();
        EXPECT_EQ(firedIn, -1) << delay << ": fired before the frame said due";
        while (firedIn < 0) engine.advanceFrame();
        EXPECT_GE(firedIn, due) << delay;
        EXPECT_LE(firedIn, due + 1) << delay;
    }
}

TEST_F(IdleFramesTest, WhatMovesEveryFrameMakesTheNextFrameDue) {
    Engine& engine = h.engine();
    // Stays pending through all the checks below, so each busy result has to come from the moving
    // object and not from this distant timer.
    engine.after(
        5000, [] {}, h.owner());

    TweenHandle tween =
        engine.tween(box(scenes(), 0, 0, 10, 10), {.x = 50}, {.delay = 300}, h.owner());
    expectBusy("a tween waiting out its delay");
    // Each mover is stopped, removed or run to its end before the next is tried, or it would keep
    // every frame busy and hide a failure of the next one.
    tween.cancel();

    FrameAnimation& animation = engine.newFrameAnimation(scenes(), {"a", "b", "c"}, {100, 100});
    animation.isVisible = false;  // ticked all the same
    animation.play();
    expectBusy("a frame animation playing, unseen");
    animation.stop();

    Sprite& still = engine.newSprite(overlay(), {"one"}, {10, 10}, {50, 50}, 0.2);
    still.start();
    // At 60 frames a second 5000 ms is frame 300, and the timer is announced one frame early. No
    // frame has been advanced yet, so the count starts from 0.
    EXPECT_EQ(engine.nextDueFrame(), std::optional<std::int64_t>(299))
        << "a sprite of one frame has nothing to move; the timer is next";
    Sprite& walking = engine.newSprite(overlay(), {"one", "two"}, {10, 10}, {50, 50}, 0.2);
    walking.start();
    expectBusy("a sprite running");
    overlay().remove(walking);

    h.audio().fadeVolume(kMusicChannel, 0, 200);
    expectBusy("a sound fading");
    h.advance(200);
    EXPECT_NE(engine.nextDueFrame(), engine.frameCount() + 1) << "the fade is over";

    engine.playVideo(
        "film.mp4", [] {}, h.owner());
    expectBusy("a video playing");
}

// A platform in a test: a clock that moves only while the pacer sleeps, and input that comes
// at set times.
class ScriptedWaits : public FrameWaits {
  public:
    struct Arrival {
        std::int64_t atNs;
        std::function<void()> deliver;
    };
    explicit ScriptedWaits(std::deque<Arrival> arrivals) : arrivals_(std::move(arrivals)) {}

    std::int64_t nowNs() override { return now_; }
    // Returns true when input cut the sleep short and false when the deadline was reached. Input
    // due exactly at the deadline is left for the next sleep. Only the front arrival is looked at,
    // so the queue has to be in order of time.
    bool sleepUntil(std::int64_t deadlineNs) override {
        ++sleeps;
        if (!arrivals_.empty() && arrivals_.front().atNs < deadlineNs) {
            // An arrival may already lie in the past, as when the one before it was answered later
            // than this one was due; max keeps the clock from running backwards.
            now_ = std::max(now_, arrivals_.front().atNs);
            return true;
        }
        now_ = deadlineNs;
        return false;
    }
    bool answerInput(Engine&) override {
        // Copied and removed from the queue before it is delivered. There must be an arrival
        // waiting, which holds after sleepUntil() has returned true.
        const Arrival arrival = arrivals_.front();
        arrivals_.pop_front();
        arrival.deliver();
        return !arrivals_.empty();  // the last arrival closes the game
    }

    int sleeps = 0;

  private:
    std::deque<Arrival> arrivals_;
    // The clock starts away from zero, and play() adds the same 5000 ms to every arrival.
    std::int64_t now_ = 5000 * kMs;
};

// The game's main loop: a frame, then the wait for the next.
struct Played {
    std::vector<std::string> events;  // what happened, each with its frame
    std::int64_t lastFrame = 0;
    int sleeps = 0;
};

// Plays one scripted game to its end and reports what happened. Running it twice with only the
// pacing changed lets a test compare the two results directly.
Played play(Pacing pacing,
            const std::function<void(Engine&, LifeToken, std::vector<std::string>&)>& setUp,
            const std::vector<std::int64_t>& keysAtMs, std::int64_t closeAtMs) {
    Harness h("/nonexistent-assets");
    Engine& engine = h.engine();
    Played run;
    auto note = [&](const std::string& what) {
        // The frame number is part of the text, so comparing two event lists also compares the
        // frame in which each thing happened.
        run.events.push_back(what + " in frame " + std::to_string(engine.frameCount()));
    };
    engine.setKeyHandler([&](Key, KeyPhase) {
        note("key");
        // Every key starts a timer, so input that landed in the wrong frame would shift a later
        // event as well.
        engine.after(
            400, [&] { note("timer of the key"); }, h.owner());
        return true;
    });
    setUp(engine, h.owner(), run.events);
    std::deque<ScriptedWaits::Arrival> arrivals;
    for (const std::int64_t ms : keysAtMs) {
        arrivals.push_back({5000 * kMs + ms * kMs, [&] { engine.key(Key::V, KeyPhase::Down); }});
    }
    arrivals.push_back({5000 * kMs + closeAtMs * kMs, [&] { note("closed"); }});
    ScriptedWaits waits(std::move(arrivals));
    FramePacer pacer;
    // Closing is noted from inside the wait, and the loop looks at the last event straight after
    // it, so no frame runs once the game is closed.
    while (run.events.empty() || run.events.back().rfind("closed", 0) != 0) {
        engine.advanceFrame();
        pacer.waitForNextFrame(engine, waits, pacing);
    }
    run.lastFrame = engine.frameCount();
    run.sleeps = waits.sleeps;
    return run;
}

TEST(FramePacerTest, SleepingThroughIdleFramesKeepsEveryTimerAndInputInItsFrame) {
    // The frame count is read when the callback runs, not when it is made. The engine and the
    // event list belong to play() and outlive every callback.
    const auto setUp = [](Engine& engine, LifeToken owner, std::vector<std::string>& events) {
        auto note = [&engine, &events](const std::string& what) {
            return [&engine, &events, what] {
                events.push_back(what + " in frame " + std::to_string(engine.frameCount()));
            };
        };
        for (const double ms : {0.0, 100.0, 101.0, 1500.0, 2999.9}) {
            engine.after(ms, note("timer of " + std::to_string(ms)), owner);
        }
        engine.after(
            700, [&engine, note, owner] { engine.after(333, note("timer of a timer"), owner); },
            owner);
    };
    // 1700 and 1712 are closer together than one frame of about 16.7 ms, which tries two inputs in
    // quick succession.
    const std::vector<std::int64_t> keys{250, 1700, 1712, 3333};
    const Played everyFrame = play(Pacing::EveryFrame, setUp, keys, 5000);
    const Played sleeping = play(Pacing::SleepWhileIdle, setUp, keys, 5000);
    EXPECT_EQ(sleeping.events, everyFrame.events);
    EXPECT_EQ(sleeping.lastFrame, everyFrame.lastFrame);
    // 5000 ms hold about 300 frames, so waiting for each takes some 300 sleeps. With idle frames
    // slept through, only the few timers and keys should cause a wake-up.
    EXPECT_GT(everyFrame.sleeps, 290);
    EXPECT_LT(sleeping.sleeps, 40) << "woke for frames in which nothing was due";
}

TEST(FramePacerTest, WhileSomethingMovesEveryFrameIsWaitedFor) {
    const auto setUp = [](Engine& engine, LifeToken owner, std::vector<std::string>&) {
        Group& scenes = engine.stage().scenes();
        engine.tween(engine.newImageRect(scenes, "box", 0, 0, {10, 10}), {.x = 500}, {.time = 1000},
                     owner);
    };
    const Played sleeping = play(Pacing::SleepWhileIdle, setUp, {}, 2000);
    // The tween fills the first 1000 ms, about 60 frames, each needing its own sleep. Waiting for
    // every frame of the whole 2000 ms would take about 120.
    EXPECT_GE(sleeping.sleeps, 59);
    EXPECT_LT(sleeping.sleeps, 65) << "the second after the tween is idle";
}

}  // namespace
}  // namespace engine::testing
