#pragma once
// The pattern test: five animated patterns of red and green lights, one below the other. The
// player picks the colour that comes next in each, steps between rows with Next and Back, and
// ends with Done; the rows are then judged one by one, slowly, and the score picks the slide
// that follows.

#include <array>
#include <string>

#include "maze/puzzle_scene.hpp"
#include "maze/regions.hpp"

namespace maze {

struct PatternRow {
    std::string scene;
    std::string allRight;  // five rows right
    std::string oneWrong;  // four
    std::string more;      // none to three
};

enum class Answer { None, Red, Green };
// What comes next in the row's pattern (maze/regions.hpp): what the test expects.
constexpr Answer expectedIn(int row) {
    return pattern::nextColour(row) == 'G' ? Answer::Green : Answer::Red;
}

inline constexpr const char* kPatternHint = "(Select the next color in the sequence)";
// Measured from one check's start: the row is judged, then the next row's check begins.
inline constexpr double kJudgeAfterMs = 3500, kNextCheckAfterMs = 5200;
inline constexpr double kFirstCheckAfterMs = 1200;  // after Done

// What a pattern test declares: the slides its score leads to, and its pictures.
shell::SceneInfo declarationOf(const PatternRow& row);

// The score line: "Correct: 3 / Wrong: 1", without a count that is still 0.
std::string scoreLine(int correct, int wrong);

class PatternPuzzle : public PuzzleScene {
  public:
    PatternPuzzle(shell::Services& services, const PatternRow& row)
        : PuzzleScene(services), row_(row) {}

    void create(const engine::Params& params) override;
    void enter(const engine::Params& params) override;
    void exit() override;

  private:
    Faded button(const std::string& picture, const Box& box, const char* place,
                 bool (PatternPuzzle::*pressed)(const engine::TouchEvent&));
    // Every fade of the test takes 400 ms unless it says otherwise.
    void fade(Faded& faded, double alpha, double time = 400, double delay = 0) {
        fadeTo(faded, alpha, time, delay);
    }

    void playFirstPuzzle();
    void showRow(int row);
    void play(int row);
    void pick(Answer answer);
    bool red(const engine::TouchEvent& event);
    bool green(const engine::TouchEvent& event);
    bool next(const engine::TouchEvent& event);
    bool back(const engine::TouchEvent& event);
    bool done(const engine::TouchEvent& event);
    bool board(const engine::TouchEvent& event);
    void check();
    void judge(int row);
    void leave();

    Faded& patternOf(int row) { return patterns_[static_cast<std::size_t>(row - 1)]; }
    Answer& answerOf(int row) { return answers_[static_cast<std::size_t>(row - 1)]; }

    const PatternRow& row_;
    engine::Image* start_ = nullptr;
    engine::Image* background_ = nullptr;
    engine::Image* marker_ = nullptr;
    std::array<engine::Image*, pattern::kRows> wrongMarks_{}, correctMarks_{};
    std::array<Faded, pattern::kRows> patterns_, redPicked_, greenPicked_;
    Faded red_, green_, next_, back_, done_;

    int current_ = 1;
    std::array<Answer, pattern::kRows> answers_{};
    bool checking_ = false;
    int correct_ = 0;
    int wrong_ = 0;
    bool finished_ = false;
};

}  // namespace maze
