#pragma once
// The maze quiz: three cards, each picturing an occupation, an activity or an achievement, are
// dragged to the plate's skill side (left) or chance side (right). A touch on the plate then
// judges them from the top: a right card moves on by itself after a second, a wrong one shows
// why and waits for a touch. With at most one wrong the maze shows the way on; with more the
// player must guess at a fork.

#include <array>
#include <string>
#include <vector>

#include "maze/puzzle_scene.hpp"
#include "maze/regions.hpp"

namespace maze {

enum class Side { Skill, Chance };  // the plate's left and right

struct Card {
    std::string picture;
    Side side;      // where it belongs
    int lines = 1;  // of its explanation, in the maze's lines file under "<quiz>.<card>"
};

// A pass that leads elsewhere when a saved variable is recorded; tested in order on leaving.
struct PassRoute {
    std::string recorded;
    std::string target;
};

struct QuizRow {
    std::string scene;
    std::array<Card, quiz::kCards> cards;  // from the top
    std::string pass;                      // unless a route says otherwise
    std::string fail;
    std::vector<PassRoute> routes = {};
};

inline constexpr const char* kCongratulation = "Congrats!!! You are given directions for the maze.";
inline constexpr const char* kApology =
    "Sorry - you missed too many.  You will need to guess which direction to take.";
inline constexpr double kNextCardAfterMs = 1000;
inline constexpr double kHighlightMs = 300;
inline constexpr double kGlowOutMs = 2000;

// What a quiz declares: where it leads and its pictures.
shell::SceneInfo declarationOf(const QuizRow& row);

// The key of card `card`'s (from 1) explanation in the maze's lines file: "mazePuzzleA.2".
std::string explanationKey(const QuizRow& row, int card);

class Quiz : public PuzzleScene {
  public:
    Quiz(shell::Services& services, const QuizRow& row) : PuzzleScene(services), row_(row) {}

    void create(const engine::Params& params) override;

  private:
    void released(std::size_t card);
    bool plate(const engine::TouchEvent& event);
    void reveal();
    const std::string& passTarget() const;

    const QuizRow& row_;
    std::array<engine::Image*, quiz::kCards> cards_{};
    std::array<Faded, quiz::kCards> skillLights_, chanceLights_;
    Faded glow_;
    std::array<engine::Image*, quiz::kCards> rightMarks_{}, wrongMarks_{};

    std::array<bool, quiz::kCards> placed_{};
    std::array<Side, quiz::kCards> side_{};
    bool ready_ = false;
    int step_ = 1;  // 1 to 3: the card to judge; 4: the verdict to show; 5: the next touch leaves
    int wrong_ = 0;
};

}  // namespace maze
