// The pattern test, played through its rows, its checking and its score.

#include "fixture.hpp"
#include "maze/pattern_puzzle.hpp"

namespace {

using maze::pattern::kBack;
using maze::pattern::kDone;
using maze::pattern::kGreen;
using maze::pattern::kNext;
using maze::pattern::kRed;

class PatternTest : public maze_test::MazeTest {
  protected:
    void start(const std::string& scene = "MazePatternPuzzle") {
        enter(scene);
        game.advance(2700);  // the colour buttons have faded in
    }
    void press(const maze::Box& box) {
        game.tap(box.left + box.width / 2, box.top + box.height / 2);
    }
    // Answers the rows from the current one on, 'R' or 'G', stepping on with Next.
    void answer(const std::string& colours) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            press(colours[i] == 'G' ? kGreen : kRed);
            game.advance(450);
            if (i + 1 < colours.size()) {
                press(kNext);
                game.advance(450);
            }
        }
    }
    void done() {
        press(kDone);
        markSounds();
    }
    // From Done to the fifth judgement, and a little beyond.
    void judgeAll() { game.advance(26000); }
    std::string buzzer() { return fileOf(game.services().sounds.buzzerSFX); }
};

TEST_F(PatternTest, TheScoreChoosesTheNextSlide) {
    const struct {
        const char* scene;
        const char* answers;
        const char* line;
        const char* to;
    } cases[] = {
        {"MazePatternPuzzle", "GRRRR", "Correct: 5", "mazeConversation20"},
        {"MazePatternPuzzle", "RRRRR", "Correct: 4 / Wrong: 1", "mazeConversation30"},
        {"MazePatternPuzzle", "GRRGG", "Correct: 3 / Wrong: 2", "mazeConversation25"},
        {"MazePatternPuzzle", "RGGGG", "Wrong: 5", "mazeConversation25"},
        {"MazePatternPuzzleB", "GRRRR", "Correct: 5", "mazeConversation30A"},
        {"MazePatternPuzzleB", "GRRRG", "Correct: 4 / Wrong: 1", "mazeConversation30AA"},
        {"MazePatternPuzzleB", "RGGGG", "Wrong: 5", "mazeConversation30AA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.answers);
        start(c.scene);
        answer(c.answers);
        done();
        judgeAll();
        const std::string score = std::string(c.line) + " - (Press anywhere to continue)";
        EXPECT_EQ(text(), score);
        game.tap(50, 50);  // anywhere, also left of the board
        EXPECT_EQ(scene(), c.to);
        EXPECT_NE(text(), score);
    }
}

TEST_F(PatternTest, RowsAreJudgedOneByOneAtTheirTimes) {
    start();
    answer("RGGGG");
    done();
    // Row k is judged 1200 + 5200 (k - 1) + 3500 ms after Done; a count of 0 is never shown.
    for (int row = 1; row <= 5; ++row) {
        game.advance(row == 1 ? 4650 : 5100);
        EXPECT_NE(text(), "Wrong: " + std::to_string(row)) << row;
        game.advance(100);
        EXPECT_EQ(text().substr(0, 8), "Wrong: " + std::to_string(row)) << row;
    }
    EXPECT_EQ(played(buzzer()), 5);
    game.advance(1000);
    const std::vector<engine::Node*> wrong = all("Maze/wrong.png");
    ASSERT_EQ(wrong.size(), 5u);
    for (engine::Node* mark : wrong) EXPECT_DOUBLE_EQ(mark->alpha, 0.7);
}

TEST_F(PatternTest, NextTwiceWithinItsFadeSkipsARowWhichIsJudgedWrong) {
    start();
    answer("G");
    press(kNext);  // row 2 shows, Next fades out ...
    game.advance(100);
    press(kNext);  // ... and is still touchable: row 3
    game.advance(450);
    answer("RRR");
    done();
    judgeAll();
    EXPECT_EQ(text(), "Correct: 4 / Wrong: 1 - (Press anywhere to continue)");
}

TEST_F(PatternTest, DuringTheCheckTheButtonsBeepButChangeNothing) {
    start();
    answer("GRRRR");
    done();
    game.advance(300);
    markSounds();
    press(kRed);  // fading out, still touchable: it beeps and changes no answer
    press(kBack);
    EXPECT_EQ(played(fileOf(game.services().sounds.beep3SFX)), 1);
    game.advance(900);
    press(kDone);  // gone: the touch reaches the board, which shows the hint
    EXPECT_EQ(text(), maze::kPatternHint);
    judgeAll();
    EXPECT_EQ(text(), "Correct: 5 - (Press anywhere to continue)");
}

TEST_F(PatternTest, TheBoardShowsTheHintAgainOnlyBetweenItsEdges) {
    start();
    answer("GRRRR");
    done();
    game.advance(4800);  // row 1 judged
    const struct {
        double x;
        bool hint;
    } cases[] = {{155, false}, {156, true}, {819, true}, {820, false}};
    for (const auto& c : cases) {
        game.services().text.displayTalkingText("Correct: 1");
        game.tap(c.x, 590);
        EXPECT_EQ(text() == maze::kPatternHint, c.hint) << c.x;
        EXPECT_EQ(scene(), "MazePatternPuzzle");
    }
}

TEST_F(PatternTest, ARowIsPlayedEachTimeItIsShownUnanswered) {
    start();
    const std::string swish = fileOf(game.services().sounds.zingSwishSFX);
    answer("GR");
    markSounds();
    const struct {
        maze::Box button;
        int swishes;  // so far
    } steps[] = {
        {kNext, 1},  // row 3, unanswered: played, and Next hides until it is answered
        {kBack, 1},  // row 2, answered: shown without playing
        {kNext, 2},  // row 3 again, still unanswered
        {kBack, 2},  // row 2
        {kBack, 2},  // row 1: Back hides, and going forward does not bring it back
        {kNext, 2},  // row 2
    };
    for (const auto& step : steps) {
        press(step.button);
        game.advance(450);
        EXPECT_EQ(played(swish), step.swishes);
    }
    EXPECT_EQ(game.node("Maze/Back.png").alpha, 0);
}

}  // namespace
