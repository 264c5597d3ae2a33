/*
 * Runs the test in two phases that share current_, the row in hand, counted from 1. While the
 * player answers, the buttons move current_ and fill answers_, and showRow() and pick() decide
 * which buttons can be seen. done() then sets checking_, which freezes the answers, and starts a
 * chain of timers in which check() blinks the marker and judge() scores the row and moves current_
 * on. After the last row finished_ turns a touch on the board into leave(), which picks the next
 * scene by the score.
 */
#include "maze/pattern_puzzle.hpp"

#include <vector>

namespace maze {

using namespace pattern;

namespace {

constexpr const char* kStartPicture = "Maze/PatternTestStart.jpg";
constexpr const char* kBoardPicture = "Maze/PatternTestBG.jpg";
constexpr const char* kMarkerPicture = "Maze/Checking.png";
constexpr const char* kWrongPicture = "Maze/wrong.png";
constexpr const char* kCorrectPicture = "Maze/correct.png";
constexpr const char* kRedPickedPicture = "Maze/redSelected.png";
constexpr const char* kGreenPickedPicture = "Maze/greenSelected.png";
constexpr const char* kRedPicture = "Maze/RedButton.png";
constexpr const char* kGreenPicture = "Maze/GreenButton.png";
constexpr const char* kNextPicture = "Maze/Next.png";
constexpr const char* kBackPicture = "Maze/Back.png";
constexpr const char* kDonePicture = "Maze/Done.png";
// What the keyboard focus and the voice call the test's places.
constexpr const char* kBoardPlace = "the board";
constexpr const char* kRedPlace = "Red";
constexpr const char* kGreenPlace = "Green";
constexpr const char* kNextPlace = "Next";
constexpr const char* kBackPlace = "Back";
constexpr const char* kDonePlace = "Done";

// Frames are numbered from 1 to frameCount(row) inclusive. Both the declaration and create() take
// their names from here, so what is declared is what is loaded.
std::vector<std::string> framesOf(int row) {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= frameCount(row); ++frame) frames.push_back(frameName(row, frame));
    return frames;
}

}  // namespace

shell::SceneInfo declarationOf(const PatternRow& row) {
    shell::SceneInfo info{
        .name = row.scene,
        .kind = "pattern puzzle",
        .targets = {row.allRight, row.oneWrong},
        .assets = {kStartPicture, kBoardPicture, kMarkerPicture, kWrongPicture, kCorrectPicture,
                   kRedPickedPicture, kGreenPickedPicture, kRedPicture, kGreenPicture, kNextPicture,
                   kBackPicture, kDonePicture},
        // The story hides the briefcase before each test: its strip would cover Back and Done.
        .briefcaseHidden = true,
        .places = {kBoardPlace, kRedPlace, kGreenPlace, kNextPlace, kBackPlace, kDonePlace}};
    // Two scores may lead to the same slide, which is then listed once.
    if (row.more != row.oneWrong) info.targets.push_back(row.more);
    for (int row = 1; row <= kRows; ++row) {
        for (std::string& frame : framesOf(row)) info.assets.push_back(std::move(frame));
    }
    return info;
}

// A count of 0 is left out: 5 and 0 give "Correct: 5", 0 and 2 give "Wrong: 2". With both at 0 it
// would say "Wrong: 0", but judge() raises one of them before it asks.
std::string scoreLine(int correct, int wrong) {
    const std::string right = "Correct: " + std::to_string(correct);
    const std::string missed = "Wrong: " + std::to_string(wrong);
    if (correct > 0 && wrong > 0) return right + " / " + missed;
    return correct > 0 ? right : missed;
}

void PatternPuzzle::create(const engine::Params&) {
    start_ = &image(kStartPicture, 0, 0);
    background_ = &image(kBoardPicture, 0, 0);
    background_->alpha = 0;
    background_->placeName = kBoardPlace;
    bind(*background_, [this](const engine::TouchEvent& event) { return board(event); });
    marker_ = &centred(kMarkerPicture, kCentreX, rowY(1));
    for (int row = 1; row <= kRows; ++row)
        wrongMarks_[row - 1] = &centred(kWrongPicture, kCentreX, rowY(row));
    for (int row = 1; row <= kRows; ++row)
        correctMarks_[row - 1] = &centred(kCorrectPicture, kCentreX, rowY(row));
    for (int row = 1; row <= kRows; ++row) {
        engine::FrameAnimation& animation =
            engine().newFrameAnimation(layer(), framesOf(row), {kCentreX, rowY(row)});
        // Whole until it is played: a row first seen when Done dims it shows all its lights.
        animation.setFrame(animation.frameCount());
        animation.alpha = 0;
        // play() casts this node back to a FrameAnimation, so nothing else may be stored in
        // patterns_.
        patternOf(row).node = &animation;
    }
    for (int row = 1; row <= kRows; ++row) {
        for (Faded* picked : {&redPicked_[row - 1], &greenPicked_[row - 1]}) {
            const bool isRed = picked == &redPicked_[row - 1];
            picked->node = &image(isRed ? kRedPickedPicture : kGreenPickedPicture, kSelectedLeft,
                                  selectedTop(row));
            picked->node->alpha = 0;
        }
    }
    red_ = button(kRedPicture, kRed, kRedPlace, &PatternPuzzle::red);
    green_ = button(kGreenPicture, kGreen, kGreenPlace, &PatternPuzzle::green);
    next_ = button(kNextPicture, kNext, kNextPlace, &PatternPuzzle::next);
    back_ = button(kBackPicture, kBack, kBackPlace, &PatternPuzzle::back);
    done_ = button(kDonePicture, kDone, kDonePlace, &PatternPuzzle::done);
}

// The handler holds the scene and the member function, not the Faded, so the result can be copied
// into its field after the binding.
PatternPuzzle::Faded PatternPuzzle::button(
    const std::string& picture, const Box& box, const char* place,
    bool (PatternPuzzle::*pressed)(const engine::TouchEvent&)) {
    engine::Image& object = image(picture, box.left, box.top);
    object.placeName = place;
    object.alpha = 0;  // untouchable until it fades in
    bind(object,
         [this, pressed](const engine::TouchEvent& event) { return (this->*pressed)(event); });
    return {&object, {}};
}

void PatternPuzzle::enter(const engine::Params&) {
    tween(*start_, {.alpha = 0}, {.time = 1000});
    tween(*background_, {.alpha = 1}, {.time = 1000});
    // Waits for the cross-fade above to end; the two times must stay equal.
    after(1000, [this] { playFirstPuzzle(); });
}

void PatternPuzzle::exit() {
    services.text.fadeOutText();
}

void PatternPuzzle::playFirstPuzzle() {
    play(1);
    // A touch on the board as it came in has shown the hint already: shown again, it would go
    // out and come back under the player's eyes.
    if (services.text.currentText() != kPatternHint)
        services.text.displayTextFadeTextMiddle(kPatternHint);
    // Red is fully in after 1200 ms and Green after 1600, so they arrive one after the other.
    fade(red_, 1, 200, 1000);
    fade(green_, 1, 200, 1400);
}

// setAt() also cancels a fade still running on the row, which would otherwise go on dimming it
// while it plays.
void PatternPuzzle::play(int row) {
    setAt(patternOf(row), 1);
    static_cast<engine::FrameAnimation&>(*patternOf(row).node).play(false);
    playSound(services.sounds.zingSwishSFX);
}

// Brings row `row` to the front, and expects current_ to be set already. A row without an answer
// plays its lights and takes Next away until a colour is picked; an answered one just comes back
// to full alpha, without playing, between dimmed neighbours.
void PatternPuzzle::showRow(int row) {
    if (answerOf(row) == Answer::None) {
        play(row);
        if (row >= 2) fade(patternOf(row - 1), 0.3);
        fade(next_, 0);
        return;
    }
    fade(patternOf(row), 1);
    if (row == 1) {
        fade(back_, 0);
    } else {
        fade(patternOf(row - 1), 0.3);
    }
    if (row == kRows) {
        fade(next_, 0);
    } else {
        fade(patternOf(row + 1), 0.3);
    }
}

// Records the colour for the current row. Picking again replaces the answer: the mark of one
// colour fades in as the other fades out.
void PatternPuzzle::pick(Answer answer) {
    // Red and Green can still be touched while they fade out after Done; the answers must not
    // change once judging has begun.
    if (checking_) return;
    const std::size_t i = static_cast<std::size_t>(current_ - 1);
    fade(redPicked_[i], answer == Answer::Red ? 1 : 0);
    fade(greenPicked_[i], answer == Answer::Green ? 1 : 0);
    answers_[i] = answer;
    // Row 1 has no row before it, so Back first comes in with an answer in row 2.
    if (current_ == 2) fade(back_, 1);
    if (current_ == kRows) {
        fade(done_, 1);
        fade(next_, 0);
    } else {
        fade(next_, 1);
    }
}

bool PatternPuzzle::red(const engine::TouchEvent& event) {
    if (!began(event)) return false;
    playSound(services.sounds.beep3SFX);
    pick(Answer::Red);
    return true;
}

bool PatternPuzzle::green(const engine::TouchEvent& event) {
    if (!began(event)) return false;
    playSound(services.sounds.beep4SFX);
    pick(Answer::Green);
    return true;
}

bool PatternPuzzle::next(const engine::TouchEvent& event) {
    if (!began(event)) return false;
    if (checking_) return true;
    // Counts first and puts the number back if it has passed the end: a touch that still reaches
    // Next on row 5 makes 6, then 5 again, so current_ stays a valid row.
    if (++current_ <= kRows) {
        showRow(current_);
    } else {
        current_ = kRows;
        fade(next_, 0);
    }
    return true;
}

bool PatternPuzzle::back(const engine::TouchEvent& event) {
    if (!began(event)) return false;
    if (checking_) return true;
    if (--current_ >= 1) {
        showRow(current_);
    } else {
        current_ = 1;
        fade(back_, 0);
    }
    // Must follow showRow(), which may have started to fade Next out: this fade replaces that one.
    // Back never lands on the last row, so there is a row to go on to.
    fade(next_, 1);
    return true;
}

bool PatternPuzzle::done(const engine::TouchEvent& event) {
    if (!began(event)) return false;
    if (checking_) return true;
    checking_ = true;
    // check() judges the row in current_, so the chain has to start from the first.
    current_ = 1;
    fade(done_, 0);
    fade(next_, 0, 400, 400);
    fade(back_, 0, 400, 400);
    // The last of these fades ends at 800 + 400 = 1200 ms, just when the first check starts.
    fade(red_, 0, 400, 800);
    fade(green_, 0, 400, 800);
    for (int row = 1; row <= kRows; ++row) fade(patternOf(row), row == 1 ? 1 : 0.3);
    after(kFirstCheckAfterMs, [this] { check(); });
    return true;
}

// Checks the row in current_ and books both its verdict and the next check. Counted from Done, row
// 1 starts at 1200 ms and is judged at 4700, row 2 starts at 6400, and row 5 is judged at 25500.
void PatternPuzzle::check() {
    // Three blinks over the row, one tween after another on the marker's alpha.
    const struct {
        double alpha, time, delay;
    } blinks[] = {{0.5, 400, 0},  {0, 600, 400},    {0.5, 600, 1000},
                  {0, 600, 1600}, {0.5, 600, 2200}, {0, 600, 2800}};
    // Plain tweens rather than fadeTo(), which would cancel the blink booked just before.
    for (const auto& blink : blinks) {
        // One blink after another: each starts as the one before ends.
        tween(*marker_, {.alpha = blink.alpha}, {.time = blink.time, .delay = blink.delay});
    }
    playSound(services.sounds.echoSwooshSFX);
    const int row = current_;
    after(kJudgeAfterMs, [this, row] { judge(row); });
    // judge() must have moved current_ on by then, so kNextCheckAfterMs has to stay above
    // kJudgeAfterMs, or the same row would be checked twice.
    if (row < kRows) after(kNextCheckAfterMs, [this] { check(); });
}

void PatternPuzzle::judge(int row) {
    const std::size_t i = static_cast<std::size_t>(row - 1);
    // A row left at None matches neither colour and counts as wrong.
    if (answers_[i] == expectedIn(row)) {
        tween(*correctMarks_[i], {.alpha = 0.7});
        playSound(services.sounds.zingSFX);
        ++correct_;
    } else {
        tween(*wrongMarks_[i], {.alpha = 0.7});
        playSound(services.sounds.buzzerSFX);
        ++wrong_;
    }
    std::string line = scoreLine(correct_, wrong_);
    // Every judged row raises exactly one of the counts, so their sum is the number of rows
    // judged.
    if (correct_ + wrong_ == kRows) {
        line += " - (Press anywhere to continue)";
        finished_ = true;
    }
    services.text.displayTalkingText(line);
    // The last blink ended at 3400 ms, 100 before this, so the marker moves down unseen.
    if (row < kRows) {
        current_ = row + 1;
        marker_->y = rowY(current_);
    }
    marker_->alpha = 0;
}

// Until the last row is judged, a touch strictly between the board's two edges shows the hint
// again; one outside them is taken but does nothing.
bool PatternPuzzle::board(const engine::TouchEvent& event) {
    if (!began(event)) return false;
    if (finished_) {
        leave();
    } else if (event.x > kBoardLeft && event.x < kBoardRight) {
        services.text.displayTextFadeTextMiddle(kPatternHint);
    }
    return true;
}

void PatternPuzzle::leave() {
    services.text.fadeOutText();
    // Five right lead to allRight, four to oneWrong, and three or fewer to more.
    go(correct_ == kRows ? row_.allRight : correct_ == kRows - 1 ? row_.oneWrong : row_.more);
}

}  // namespace maze
