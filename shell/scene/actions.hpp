#pragma once
// What a scene does to the game around it, named as the game's own operations so that a row of a
// table can list them: music events, the text overlay, the briefcase, saved variables, items and
// the sound bank. Every kind of scene runs them through one performer.

#include <string>
#include <vector>

namespace shell {

struct Services;

enum class Op {
    Music,        // dispatch the music event `arg`
    FadeOutText,  // the text shown goes at once
    // Show the text `arg` with the overlay call of the same name.
    DisplayTextFadeOn,
    DisplayTextFadeOnR,
    DisplayTextFadeOnRight,
    DisplayTextFadeOnTop,
    DisplayTextFadeTextMiddle,
    DisplayTalkingText,
    DisplayTalkingTextSlow,
    HideInventory,
    ShowInventory,
    ShowSmooth,
    ShutInventory,
    AddVariable,     // record the saved variable `arg`
    AddObject,       // add the item `arg`
    RemoveObject,    // take the item `arg` away
    ResetVariables,  // erase the saved game
    FootStep,        // play footStepASFX
    PlaySound,       // play the sound bank's effect `arg` ("zingSFX")
};

struct Act {
    Op op;
    std::string arg = {};
    bool operator==(const Act&) const = default;
};
using Acts = std::vector<Act>;

// "addVariable ianTalkA"; a music event is its own name.
std::string describe(const Act& act);

void perform(const Act& act, Services& services);
// What the acts write, give, take and play, for the declaration of the scene that runs them.
struct Uses;
Uses usesOf(const Acts& acts);
void perform(const Acts& acts, Services& services);

}  // namespace shell
