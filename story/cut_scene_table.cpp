// Every cut-scene: the picture it shows, its video, where it leads and its extras.

#include "shell/core/music_player.hpp"
#include "shell/core/scene_names.hpp"
#include "story/slides.hpp"

namespace story {

namespace {

constexpr const char* kBlackFrame = "Images/BlackFrame.jpg";

const Action kShutOnFinish{Moment::Finish, Op::ShutInventory, ""};

CutSceneRow automatic(const char* scene, const char* video, const char* next,
                      std::vector<Action> extras = {}) {
    return {scene, CutSceneKind::Automatic, kBlackFrame, video, next, std::move(extras)};
}

// Entered with the briefcase hidden: after the dunes' crossing and past the pit's doors.
CutSceneRow briefcaseHidden(CutSceneRow row) {
    row.briefcaseHidden = true;
    return row;
}

}  // namespace

const std::vector<CutSceneRow>& cutSceneTable() {
    static const std::vector<CutSceneRow> table = {
        automatic("morningHomeStart", "MorningShot.mp4", "morningHome1"),
        briefcaseHidden(automatic("PathBCDig", "DiggingFall.mp4", "pitConversation1")),
        automatic("PitACBad", "WilliamHitSpikes.mp4", "PitDeadA"),
        briefcaseHidden(automatic("PitBCBad", "LadderFall.mp4", "PitDeadB")),
        briefcaseHidden(automatic("PitDCBad", "WalkingPlankB.mp4", "PitDeadC")),
        briefcaseHidden(automatic("PitDCGood", "WalkingPlankA.mp4", "PitE", {kShutOnFinish})),
        briefcaseHidden(automatic("PitECBad", "IntoPool.mp4", "PitEBBad", {kShutOnFinish})),
        briefcaseHidden(automatic("PitECGood", "IntoPool.mp4", "PitEBGood", {kShutOnFinish})),
        briefcaseHidden(automatic("PitEDBad", "SnakeAttack.mp4", "PitDeadD", {kShutOnFinish})),
        briefcaseHidden(automatic("PitF", "MazeIntro.mp4", "mazeConversation1")),
        // The caption and the closing video are watched in silence.
        {"morningHomeEnd",
         CutSceneKind::TouchStarted,
         kBlackFrame,
         "WilliamDies.mp4",
         "PathANessa",
         {{Moment::Enter, Op::Music, shell::kStopMyMusic}},
         true},
        // The game ends: the saved game goes only once the last video has been seen.
        {"MazeDC",
         CutSceneKind::TouchStarted,
         "Maze/MazeDSign.jpg",
         "Ending.mp4",
         shell::kStartMenu,
         {{Moment::Enter, Op::ShutInventory, ""},
          {Moment::Touch, Op::ShutInventory, ""},
          kShutOnFinish,
          {Moment::Finish, Op::ResetVariables, ""}},
         false,
         {},
         true},
        // The door opens on the hallway, which stays until the player walks into it.
        {"PitACGood",
         CutSceneKind::Revealing,
         kBlackFrame,
         "WilliamOpensDoorAB.mp4",
         "PitACA",
         {{Moment::Touch, Op::FootStep, ""}, {Moment::Touch, Op::ShutInventory, ""}},
         false,
         "Pit/PitACHallway.jpg",
         true},
    };
    return table;
}

}  // namespace story
