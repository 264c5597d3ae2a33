// The maze's moments of impatience: the pattern test's board and buttons while they fade in, the
// forks and the detour while their words come, and the dead end while it darkens. (A quiz's
// cards are dragged, not tapped: tests/maze holds their sweep.)

#include "touch_sweep.hpp"

namespace game_test {
// Named rather than anonymous: the folder's tests compile as one unit.
namespace maze_moments {

constexpr const char* kTest = "MazePatternPuzzle";
constexpr const char* kBoard = "Maze/PatternTestBG.jpg";
constexpr const char* kRed = "Maze/RedButton.png";
constexpr const char* kGreen = "Maze/GreenButton.png";
constexpr const char* kNext = "Maze/Next.png";
constexpr const char* kBack = "Maze/Back.png";
constexpr const char* kDone = "Maze/Done.png";
constexpr const char* kDying = "Maze/WilliamDeadB.jpg";
// The board fades in over 1000 ms, then Red and Green over 200 ms each, after 2000 and 2400 ms.
constexpr double kButtonsInMs = 2700;
// Every fade of a button takes 400 ms; the checking after Done about 25.5 s.
constexpr double kFadeMs = 400;
constexpr double kCheckingMs = 27000;
// Words fade in over 500 ms after 350 ms.
constexpr double kWordsInMs = 850;

void press(GameHarness& game, const char* button) {
    const engine::Node& node = game.node(button);
    game.tap(node.x, node.y);
}

// The test with its buttons in, then these pressed one after another, 500 ms apart.
std::function<void(GameHarness&)> pressed(std::vector<const char*> buttons) {
    return [buttons](GameHarness& game) {
        game.gotoScene(kTest);
        game.advance(kButtonsInMs);
        for (const char* button : buttons) {
            press(game, button);
            game.advance(500);
        }
    };
}

std::function<void(GameHarness&)> arrive(const char* scene) {
    return [scene](GameHarness& game) { game.gotoScene(scene); };
}

const std::vector<Moment>& moments() {
    static const std::vector<Moment> table{
        {.name = "TheBoardWhileTheTestComesIn",
         .setUp = arrive(kTest),
         .entranceMs = 1000,
         .control = sceneObject(kBoard),
         // Before the hint of the earliest touch begins to fade out by itself, its shadow
         // 3000 ms after it.
         .settleMs = 1700,
         .at = engine::Vec2{500, 300}},
        {"RedWhileItFadesIn", arrive(kTest), 2200, sceneObject(kRed), 1000},
        {"GreenWhileItFadesIn", arrive(kTest), 2600, sceneObject(kGreen), 1000},
        {"NextWhileItFadesIn", pressed({kGreen}), kFadeMs, sceneObject(kNext), 1000},
        {"BackWhileItFadesIn", pressed({kGreen, kNext, kRed}), kFadeMs, sceneObject(kBack), 1000},
        {"DoneWhileItFadesIn",
         pressed({kGreen, kNext, kRed, kNext, kRed, kNext, kRed, kNext, kRed}), kFadeMs,
         sceneObject(kDone), kCheckingMs},
        // A fork's words come with it; a touch anywhere takes a way, by the seeded draw.
        {"AForkWhileItsWordsFadeIn", arrive("MazeAC"), kWordsInMs, sceneObject("Maze/MazeAB.jpg"),
         1500},
        {"TheDetourWhileItsWordsFadeIn", arrive("MazeX"), kWordsInMs, sceneObject("Maze/MazeX.jpg"),
         1500},
        // The dead end's first touch darkens it over 3000 ms; a touch on the darkening picture
        // starts the maze again.
        {"TheDeadEndWhileItsWordsFadeIn", arrive("MazeDead"), kWordsInMs,
         sceneObject("Maze/WilliamDeadA.jpg"), 3500},
        {"TheDeadEndWhileItDarkens",
         [](GameHarness& game) {
             game.gotoScene("MazeDead");
             game.advance(1000);
             game.tap(512, 300);
         },
         3000, sceneObject(kDying), 1500},
    };
    return table;
}

INSTANTIATE_TEST_SUITE_P(Maze, EarlyTouch, ::testing::ValuesIn(moments()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace maze_moments
}  // namespace game_test
