// The maze quizzes: the cards' tracks and sides, the reveal and its verdicts, the detour's pass,
// and the explanations the writer keeps in maze/lines.tsv.

#include "fixture.hpp"
#include "maze/lines.hpp"
#include "maze/tables.hpp"
#include "story/slides.hpp"

namespace {

using maze::Side;
using maze::quiz::kRowY;

class QuizTest : public maze_test::MazeTest {
  protected:
    // Drags card `card` (from 0) of the quiz on screen from where it lies to x.
    void drag(std::size_t card, double x) {
        const engine::Node& node = *all(shown_->cards[card].picture).at(0);
        game.harness().drag({{node.x, node.y}, {x, node.y}}, 200);
    }
    void enterQuiz(const std::string& name) {
        shown_ = &quiz(name);
        enter(name);
    }
    // Lays every card of `quiz` on its right side, or on the wrong one where `wrong` has a 'x'.
    void lay(const maze::QuizRow& quiz, const std::string& wrong) {
        for (std::size_t i = 0; i < 3; ++i) {
            const bool left = (quiz.cards[i].side == Side::Skill) != (wrong[i] == 'x');
            drag(i, left ? 300 : 800);
        }
    }
    void touchPlate() { game.tap(900, 60); }
    const maze::QuizRow& quiz(const std::string& name) {
        for (const maze::QuizRow& row : maze::quizzes())
            if (row.scene == name) return row;
        throw std::logic_error("no quiz " + name);
    }
    double alphaOf(const std::string& picture, std::size_t index) {
        return all(picture).at(index)->alpha;
    }
    std::string sound(engine::SoundId id) { return fileOf(id); }

  private:
    const maze::QuizRow* shown_ = nullptr;
};

TEST_F(QuizTest, ACardLiesOnASideOnlyAtTheEndsOfItsTrack) {
    const struct {
        double x;
        double skill, chance;  // the highlights after the release
    } cases[] = {{399, 1, 0}, {400, 0, 0}, {685, 0, 0}, {686, 0, 1}, {100, 1, 0}, {1000, 0, 1}};
    for (const auto& c : cases) {
        enterQuiz("mazePuzzleA");
        drag(1, c.x);
        game.advance(300);
        SCOPED_TRACE(c.x);
        const engine::Node& card = *all("Maze/PS.png").at(0);
        EXPECT_EQ(card.x, std::clamp(c.x, 398.0, 687.0));
        EXPECT_EQ(card.y, kRowY[1]);
        EXPECT_EQ(alphaOf("Maze/flareA.png", 1), c.skill);
        EXPECT_EQ(alphaOf("Maze/flareB.png", 1), c.chance);
        EXPECT_EQ(played(sound(game.services().sounds.beep4SFX)), c.skill + c.chance);
    }
}

// By keys a card goes to the end of its track that way, as a finger's drag there would take it,
// and once the reveal has begun the keys move no card.
TEST_F(QuizTest, ByKeysACardGoesToASideAndTheQuizJudgesItAsDragged) {
    enterQuiz("mazePuzzleA");
    std::vector<std::string> said;
    game.engine().setKeyDragListener([&](const std::string& words) { said.push_back(words); });
    using enum engine::Key;
    engine::Node& first = *all("Maze/SP.png").at(0);
    ASSERT_TRUE(game.focusOn(first));
    const struct {
        engine::Key arrow;
        double x;
        int beeps;
    } presses[] = {{Right, 687, 1}, {Right, 687, 1}, {Left, 398, 2}};
    for (const auto& press : presses) {
        game.press(press.arrow);
        EXPECT_EQ(first.x, press.x);
        EXPECT_EQ(played(sound(game.services().sounds.beep4SFX)), press.beeps);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"the chance side", "the skill side"}));
    for (const char* card : {"Maze/PS.png", "Maze/LW.png"}) {
        ASSERT_TRUE(game.focusOn(*all(card).at(0)));
        game.press(Right);
    }
    EXPECT_EQ(played(sound(game.services().sounds.zingSFX)), 1);
    touchPlate();
    EXPECT_FALSE(game.focusOn(first));
    game.advance(2000);
    EXPECT_EQ(game.services().text.currentText(), maze::kCongratulation);
}

TEST_F(QuizTest, TheGlowAndTheRevealWaitForAllThreeCards) {
    enterQuiz("mazePuzzleA");
    drag(0, 300);
    drag(1, 800);
    touchPlate();  // not all placed: nothing
    game.advance(1500);
    EXPECT_EQ(alphaOf("Maze/correctPuzzle.png", 0), 0);
    drag(2, 800);
    EXPECT_EQ(played(sound(game.services().sounds.zingSFX)), 1);
    game.advance(300);
    EXPECT_EQ(game.node("Maze/CompleteGlow.png").alpha, 1);
    drag(2, 800);  // moved again while all lie: beeps and zings again, stays ready
    EXPECT_EQ(played(sound(game.services().sounds.zingSFX)), 2);
    drag(2, 540);  // to the middle: no longer ready, the glow fades
    game.advance(300);
    EXPECT_EQ(game.node("Maze/CompleteGlow.png").alpha, 0);
    touchPlate();
    EXPECT_EQ(alphaOf("Maze/correctPuzzle.png", 0), 0);
    drag(2, 800);
    touchPlate();  // the reveal: the cards can no longer be dragged
    game.advance(100);
    drag(0, 800);
    EXPECT_EQ(all("Maze/SP.png").at(0)->x, 398);
}

TEST_F(QuizTest, TheVerdictByCase) {
    const struct {
        const char* wrong;
        int touchesAfterTheMarks;  // touches on the plate before it leaves
        bool congratulated;
        bool apologised;
        const char* to;
    } cases[] = {
        {"...", 1, true, false, "MazeB"},  {"x..", 1, true, false, "MazeB"},
        {".x.", 1, true, false, "MazeB"},  {"..x", 2, false, false, "MazeB"},
        {"xx.", 2, false, true, "MazeAC"}, {"x.x", 2, false, true, "MazeAC"},
        {"xxx", 2, false, true, "MazeAC"},
    };
    const maze::QuizRow& row = quiz("mazePuzzleA");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wrong);
        enterQuiz(row.scene);
        lay(row, c.wrong);
        touchPlate();
        // Through the cards: a right one goes on by itself, a wrong one shows why and waits.
        for (std::size_t i = 0; i < 3; ++i) {
            if (c.wrong[i] == 'x') {
                EXPECT_EQ(text(),
                          maze::lineFor(maze::explanationKey(row, static_cast<int>(i) + 1)));
                game.advance(400);
                EXPECT_EQ(alphaOf("Maze/wrongPuzzle.png", i), 1);
                if (i < 2) touchPlate();
            } else {
                game.advance(400);
                EXPECT_EQ(alphaOf("Maze/correctPuzzle.png", i), 1);
                if (i < 2) game.advance(600);
            }
        }
        EXPECT_EQ(text() == maze::kCongratulation, c.congratulated);
        if (c.touchesAfterTheMarks == 2) {
            markSounds();
            touchPlate();
            EXPECT_EQ(scene(), row.scene);
            EXPECT_EQ(text() == maze::kApology, c.apologised);
            EXPECT_EQ(played(sound(game.services().sounds.buzzerSFX)), c.apologised ? 1 : 0);
        }
        const std::string verdict = text();
        touchPlate();
        EXPECT_EQ(scene(), c.to);
        if (!verdict.empty()) {
            EXPECT_NE(text(), verdict);
        }
    }
}

TEST_F(QuizTest, TouchesWhileTheRevealMovesOnDoNothing) {
    const maze::QuizRow& row = quiz("mazePuzzleB");
    enterQuiz(row.scene);
    lay(row, "...");
    touchPlate();
    for (int i = 0; i < 5; ++i) {
        game.advance(150);
        touchPlate();
    }
    game.advance(750);  // the second card is judged 1000 ms after the first, the third 1000 later
    EXPECT_EQ(alphaOf("Maze/correctPuzzle.png", 1), 1);
    EXPECT_EQ(alphaOf("Maze/correctPuzzle.png", 2), 0);
    game.advance(900);
    EXPECT_EQ(alphaOf("Maze/correctPuzzle.png", 2), 1);
    EXPECT_EQ(text(), maze::kCongratulation);
}

TEST_F(QuizTest, TheDetoursPassLeadsPastTheFurthestForkGuessedAtPoorly) {
    const struct {
        std::vector<std::string> recorded;
        const char* to;
    } cases[] = {{{"MazeX"}, "MazeB"},
                 {{"MazeX", "MazeB"}, "MazeC"},
                 {{"MazeX", "MazeC"}, "MazeD"},
                 {{"MazeX", "MazeB", "MazeC"}, "MazeD"}};
    const maze::QuizRow& row = quiz("mazePuzzleX");
    for (const auto& c : cases) {
        game.services().store.resetVariables();
        for (const std::string& variable : c.recorded) record(variable);
        enterQuiz(row.scene);
        lay(row, "...");
        touchPlate();
        game.advance(2500);
        touchPlate();
        EXPECT_EQ(scene(), c.to);
    }
}

TEST(QuizLines, EachExplanationKeepsItsLinesAndSaysItsCardsSide) {
    std::size_t explanations = 0;
    for (const maze::QuizRow& row : maze::quizzes()) {
        for (int card = 1; card <= 3; ++card) {
            const maze::Card& c = row.cards[static_cast<std::size_t>(card - 1)];
            const std::string line = maze::lineFor(maze::explanationKey(row, card));
            SCOPED_TRACE(maze::explanationKey(row, card) + ": \"" + line + "\"");
            EXPECT_EQ(story::formOf(line).lines, c.lines);
            EXPECT_EQ(story::formOf(line).band, story::Band::Short);
            const bool skill = line.find("skill") != std::string::npos;
            const bool chance = line.find("chance") != std::string::npos;
            EXPECT_EQ(skill, c.side == Side::Skill);
            EXPECT_EQ(chance, c.side == Side::Chance);
            ++explanations;
        }
    }
    EXPECT_EQ(explanations, maze::lines().entries().size());  // and the file holds nothing else
}

// The quiz cross-fades in from its walk room: a card dragged while it comes in is not taken at
// all, not even by the moves after the cross-fade; one dragged from the end of it on lies as a
// card dragged later does.
TEST_F(QuizTest, ACardDraggedWhileTheQuizComesInIsTakenWholeOrNotAtAll) {
    auto dragFirstCardAt = [this](double ms) {
        enter("MazeAB");
        game.tap(512, 300);  // on into the quiz, cross-fading over 500 ms
        game.advance(ms);
        game.harness().drag({{maze::quiz::kHomeX, kRowY[0]}, {300, kRowY[0]}}, 200);
        game.advance(2000);
        EXPECT_EQ(scene(), "mazePuzzleA");
        return std::pair{all("Maze/SP.png").at(0)->x, alphaOf("Maze/flareA.png", 0)};
    };
    const auto late = dragFirstCardAt(700);
    ASSERT_EQ(late, std::pair(maze::quiz::kTrackLeft, 1.0));
    int taken = 0;
    for (double ms = 0; ms <= 500; ms += 50) {
        SCOPED_TRACE(ms);
        const auto early = dragFirstCardAt(ms);
        if (early == late) {
            ++taken;
        } else {
            EXPECT_EQ(early, std::pair(maze::quiz::kHomeX, 0.0)) << "half a drag";
        }
    }
    EXPECT_GE(taken, 1) << "not even the drag at the end of the cross-fade was taken";
}

}  // namespace
