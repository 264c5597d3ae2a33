// The ladders, the planks and the pools: what each way and each plaque says, and where each
// arrow leads. The shown arrows point up the ladders and along the planks, and down into the
// pools.

#include "pit/choice_room.hpp"
#include "pit/lines.hpp"
#include "shell/core/music_player.hpp"

namespace pit {

namespace {

using shell::Op;

// How long each plaque takes to bring its arrow up and send the other away.
constexpr double kLeftMs = 600;
constexpr double kRightMs = 300;

rooms::Hotspot talking(const char* name, Region region, Op call, const char* words) {
    return {name, region, "", {{call, words}}};
}

rooms::RoomRow room(const char* scene, const char* picture,
                    std::vector<rooms::Hotspot> hotspots = {}) {
    return {.scene = scene,
            .picture = picture,
            .hotspots = std::move(hotspots),
            .onEnter = {{Op::Music, shell::kPlayMyMusicD}},
            // Past the doors the briefcase stays hidden.
            .briefcaseHidden = true};
}

std::string leftPoolWords() {
    return "The plaque says:\n \"" + lineFor(kLeftPoolClaim) + "\"";
}

}  // namespace

const std::vector<ChoiceRow>& choiceRooms() {
    static const std::vector<ChoiceRow> table = {
        {room("PitB", "Pit/PitB.jpg",
              {talking("the red ladder", kRedLadder, Op::DisplayTextFadeOn,
                       "Red ladder goes way up there.\nThere is a plaque on the left."),
               talking("the blue ladder", kBlueLadder, Op::DisplayTextFadeOnR,
                       "Blue ladder goes way up there.\nThere is a plaque on the right.")}),
         {{{{"the red ladder's plaque",
             kRedLadderPlaque,
             kLeftMs,
             {Op::DisplayTextFadeOn, "The plaque says:\n \"Your father was a faithful husband.\""}},
            {"the way up the red ladder", kRedLadderArrow, 360, 270, "PitBCGood"}},
           {{"the blue ladder's plaque",
             kBlueLadderPlaque,
             kRightMs,
             {Op::DisplayTextFadeOnR,
              "The plaque says:\n \"Your father cheated on your mother.\""}},
            {"the way up the blue ladder", kBlueLadderArrow, -360, -270, "PitBCBad"}}}}},
        // The planks' plaques stand on posts as tall as a caption beside them: their words go
        // above them.
        {room("PitD", "Pit/PitD.jpg"),
         {{{{"the left plank's plaque",
             kLeftPlankPlaque,
             kLeftMs,
             {Op::DisplayTextFadeOnTop,
              "The plaque says:\n \"Your father bribed your way into the elite\n  universities "
              "you attended.\""}},
            {"the way along the left plank", kLeftPlankArrow, 360, 270, "PitDBGood"}},
           {{"the right plank's plaque",
             kRightPlankPlaque,
             kRightMs,
             {Op::DisplayTextFadeOnTop,
              "The plaque says:\n \"Your hard work and test scores got you\n  where you are "
              "today.\""}},
            {"the way along the right plank", kRightPlankArrow, -360, -270, "PitDCBad"}}}},
         true},
        {room("PitE", "Pit/PitE.jpg",
              {talking("the left pool", kLeftPool, Op::DisplayTextFadeOn,
                       "It is a glowing pool of water.\nThere is a plaque on the left."),
               talking("the right pool", kRightPool, Op::DisplayTextFadeOnR,
                       "It is a glowing pool of water.\nThere is a plaque on the right.")}),
         {{{{"the left pool's plaque",
             kLeftPoolPlaque,
             kLeftMs,
             {Op::DisplayTextFadeOn, leftPoolWords()}},
            {"the way into the left pool", kLeftPoolArrow, 180, 360, "PitECGood"}},
           {{"the right pool's plaque",
             kRightPoolPlaque,
             kRightMs,
             {Op::DisplayTextFadeOnR,
              "The plaque says:\n \"Your current wealth is based\n  on skill.\""}},
            {"the way into the right pool", kRightPoolArrow, -180, -360, "PitECBad"}}}}},
    };
    return table;
}

}  // namespace pit
