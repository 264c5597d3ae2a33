/*
 * Holds the maze's routes as constant rows, built on first use and handed out by reference. Walk
 * rooms lead by scene name to one another and on to the quizzes, and a quiz row names both the
 * next stretch and a fork: from MazeA the way runs through MazeAB to mazePuzzleA, whose row names
 * kMazeB and MazeAC. The links are names alone, so a scene renamed here must be renamed in the
 * rows that lead to it too.
 */
#include "maze/tables.hpp"

#include "maze/names.hpp"

namespace maze {

namespace {

using shell::Op;
using Rows = std::vector<rooms::RoomRow>;

// Every room closes the briefcase as it comes in and on every touch, whether it leads on or not.
// The story hides it before the maze, and nothing in the maze shows it again.
const shell::Acts kShutOnEnter = {{Op::ShutInventory}};

// Gives the room a single hotspot. By default the whole stage leads on and is called "the way on";
// with a narrower region, such as MazeB's kWayOn, it is "the path ahead".
rooms::RoomRow walk(const char* scene, const char* picture, const char* target,
                    rooms::Region way = rooms::kWholeStage) {
    return {
        .scene = scene,
        .picture = picture,
        .hotspots = {{way == rooms::kWholeStage ? "the way on" : "the path ahead", way, target}},
        .onEnter = kShutOnEnter,
        .onTouch = {{Op::ShutInventory}},
        .briefcaseHidden = true};
}

// The row has no hotspots, so it names no way on itself. The inner braces fill the room part; the
// two values after them must keep ForkRow's order.
ForkRow fork(const char* scene, const char* picture, const char* text, PoorGuess poorGuess,
             const char* variable = "") {
    return {{.scene = scene,
             .picture = picture,
             .hotspots = {},
             .onCreate = {{Op::DisplayTextFadeOn, text}},
             .onEnter = kShutOnEnter,
             .briefcaseHidden = true},
            poorGuess,
            variable};
}

constexpr const char* kForkText = "Fork in the path - please choose a path.";

}  // namespace

const std::vector<rooms::RoomRow>& walkRooms() {
    // Built by a lambda, run once at the first call, so that the detour's row can still be changed
    // before the table becomes constant.
    static const Rows rows = [] {
        Rows table = {
            walk(kMazeA, "Maze/MazeA.jpg", "MazeAB"),
            walk("MazeAB", "Maze/MazeAB.jpg", "mazePuzzleA"),
            walk(kMazeB, "Maze/MazeB.jpg", "MazeBB", kWayOn),
            walk("MazeBB", "Maze/MazeBB.jpg", "mazePuzzleB"),
            walk("MazeC", "Maze/MazeC.jpg", "MazeCB", kWayOn),
            walk("MazeCB", "Maze/MazeCB.jpg", "mazePuzzleC"),
            walk("MazeD", "Maze/MazeD.jpg", "MazeDB", kWayOn),
            walk("MazeDB", "Maze/MazeDB.jpg", "MazeDC"),
            walk(kDetour, "Maze/MazeX.jpg", "MazeXB"),
            walk("MazeXB", "Maze/MazeXB.jpg", "mazePuzzleX"),
        };
        // The detour tells the player how they came here, and takes the words away on leaving.
        rooms::RoomRow& detour = table[8];
        // Index 8 is the ninth row, kDetour: a row added above it would send these changes to
        // another room. The words go in front of the act from kShutOnEnter, which stays.
        detour.onEnter.insert(detour.onEnter.begin(),
                              {Op::DisplayTextFadeOn, "You guessed poorly."});
        // walk() gives each room exactly one hotspot, so index 0 is there to fill.
        detour.hotspots[0].acts = {{Op::FootStep}, {Op::FadeOutText}};
        return table;
    }();
    return rows;
}

const std::vector<ForkRow>& forks() {
    static const std::vector<ForkRow> rows = {
        fork("MazeAC", "Maze/MazeAB.jpg", kForkText, PoorGuess::Detour, "MazeA"),
        fork("MazeBC", "Maze/MazeAB.jpg", kForkText, PoorGuess::DetourOnce, "MazeB"),
        fork("MazeCC", "Maze/MazeAB.jpg", kForkText, PoorGuess::DetourOnce, "MazeC"),
        // Every way into the detour records "MazeX": a poor guess here is the second one.
        fork("MazeXC", "Maze/MazeXB.jpg", "Your life depends on picking the right path.",
             PoorGuess::DeadEnd),
    };
    return rows;
}

// No hotspot leads out of here; registerScenes declares kMazeA as this scene's target.
const rooms::RoomRow& deadEnd() {
    static const rooms::RoomRow row = {
        .scene = kDeadEnd,
        .picture = "Maze/WilliamDeadA.jpg",
        .hotspots = {},
        .onCreate = {{Op::DisplayTalkingText, "Ohhh...I'm so lost...need water soon...."}},
        .onEnter = kShutOnEnter,
        .briefcaseHidden = true};
    return row;
}

const std::vector<PatternRow>& patternTests() {
    static const std::vector<PatternRow> rows = {
        {"MazePatternPuzzle", "mazeConversation20", "mazeConversation30", "mazeConversation25"},
        {"MazePatternPuzzleB", "mazeConversation30A", "mazeConversation30AA",
         "mazeConversation30AA"},
    };
    return rows;
}

// Only the detour's quiz has pairs of names: "MazeC", the variable of the fork MazeCC, goes with
// MazeD, the stretch after that fork, and "MazeB" with MazeC. The furthest fork stands first.
const std::vector<QuizRow>& quizzes() {
    constexpr Side kSkill = Side::Skill, kChance = Side::Chance;
    static const std::vector<QuizRow> rows = {
        {"mazePuzzleA",
         {{{"Maze/SP.png", kSkill, 1}, {"Maze/PS.png", kChance, 2}, {"Maze/LW.png", kChance, 2}}},
         kMazeB,
         "MazeAC"},
        {"mazePuzzleB",
         {{{"Maze/BSA.png", kChance, 2}, {"Maze/PPP.png", kSkill, 1}, {"Maze/N.png", kSkill, 1}}},
         "MazeC",
         "MazeBC"},
        {"mazePuzzleC",
         {{{"Maze/CCEO.png", kChance, 2},
           {"Maze/SBO.png", kSkill, 1},
           {"Maze/MFM.png", kChance, 2}}},
         "MazeD",
         "MazeCC"},
        // The detour's pass leads past the furthest fork ever guessed at poorly.
        {"mazePuzzleX",
         {{{"Maze/WPF.png", kChance, 1},
           {"Maze/PSinger.png", kSkill, 1},
           {"Maze/BHB.png", kSkill, 1}}},
         kMazeB,
         "MazeXC",
         {{"MazeC", "MazeD"}, {"MazeB", "MazeC"}}},
    };
    return rows;
}

}  // namespace maze
