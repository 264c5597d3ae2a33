/*
 * Turns the acts listed in scene tables into calls on the game's services, into text and into
 * declarations. The three views switch on the same Op, so a new operation needs its case in
 * perform and its name in opName, and a line in usesOf if it touches something a scene declares.
 * Nothing here checks an act against a declaration; GameScene::act does that before it calls
 * perform.
 */
#include "shell/scene/actions.hpp"

#include "shell/scene/services.hpp"

namespace shell {

namespace {

// These words are only for describe; perform does not go by them.
const char* opName(Op op) {
    switch (op) {
        case Op::Music:
            return "";  // the event's own name says it
        case Op::FadeOutText:
            return "fadeOutText";
        case Op::DisplayTextFadeOn:
            return "displayTextFadeOn";
        case Op::DisplayTextFadeOnR:
            return "displayTextFadeOnR";
        case Op::DisplayTextFadeOnRight:
            return "displayTextFadeOnRight";
        case Op::DisplayTextFadeOnTop:
            return "displayTextFadeOnTop";
        case Op::DisplayTextFadeTextMiddle:
            return "displayTextFadeTextMiddle";
        case Op::DisplayTalkingText:
            return "displayTalkingText";
        case Op::DisplayTalkingTextSlow:
            return "displayTalkingTextSlow";
        case Op::HideInventory:
            return "hideInventory";
        case Op::ShowInventory:
            return "showInventory";
        case Op::ShowSmooth:
            return "showSmooth";
        case Op::ShutInventory:
            return "shutInventory";
        case Op::AddVariable:
            return "addVariable";
        case Op::AddObject:
            return "addObject";
        case Op::RemoveObject:
            return "removeObject";
        case Op::ResetVariables:
            return "resetVariables";
        case Op::FootStep:
            return "footStepASFX";
        case Op::PlaySound:
            return "play";
    }
    // Only for a value outside the enumerators; describe then shows the argument alone.
    return "";
}

}  // namespace

std::string describe(const Act& act) {
    std::string what = opName(act.op);
    // The space goes in only between two parts. AddVariable with ianTalkA gives "addVariable
    // ianTalkA", Music with PlayMyMusicC gives "PlayMyMusicC" without a leading space, and
    // FootStep with no argument gives "footStepASFX".
    if (!act.arg.empty()) what += (what.empty() ? "" : " ") + act.arg;
    return what;
}

// Runs one act at once on the service that owns the matter. An operation that takes no argument
// ignores `arg` without complaint, so a stray one in a table row goes unnoticed here.
void perform(const Act& act, Services& services) {
    overlay::TextOverlay& text = services.text;
    overlay::Inventory& inventory = services.inventory;
    switch (act.op) {
        case Op::Music:
            // Dispatched by name through the engine's events, the same road GameScene::music
            // takes.
            services.engine.events().dispatch(act.arg);
            break;
        case Op::FadeOutText:
            text.fadeOutText();
            break;
        case Op::DisplayTextFadeOn:
            text.displayTextFadeOn(act.arg);
            break;
        case Op::DisplayTextFadeOnR:
            text.displayTextFadeOnR(act.arg);
            break;
        case Op::DisplayTextFadeOnRight:
            text.displayTextFadeOnRight(act.arg);
            break;
        case Op::DisplayTextFadeOnTop:
            text.displayTextFadeOnTop(act.arg);
            break;
        case Op::DisplayTextFadeTextMiddle:
            text.displayTextFadeTextMiddle(act.arg);
            break;
        case Op::DisplayTalkingText:
            text.displayTalkingText(act.arg);
            break;
        case Op::DisplayTalkingTextSlow:
            text.displayTalkingTextSlow(act.arg);
            break;
        case Op::HideInventory:
            inventory.hideInventory();
            break;
        case Op::ShowInventory:
            inventory.showInventory();
            break;
        case Op::ShowSmooth:
            inventory.showSmooth();
            break;
        case Op::ShutInventory:
            inventory.shutInventory();
            break;
        case Op::AddVariable:
            services.store.addVariable(act.arg);
            break;
        case Op::AddObject:
            inventory.addObject(act.arg);
            break;
        case Op::RemoveObject:
            inventory.removeObject(act.arg);
            break;
        case Op::ResetVariables:
            // Erasing the saved game is not among the uses that usesOf collects or GameScene::act
            // checks, so a scene can do it without declaring it.
            services.store.resetVariables();
            break;
        case Op::FootStep:
            services.sounds.play(services.sounds.footStepASFX);
            break;
        case Op::PlaySound:
            // The name is looked up at each play, and one the bank does not have gives 0: a
            // misspelt effect is silent rather than an error.
            services.sounds.play(services.sounds.byName(act.arg));
            break;
    }
}

// Goes by the list alone and performs nothing, so a scene can build its declaration from the same
// table it later runs. addOnce drops empty and repeated names: two AddVariable acts for ianTalkA
// give one write. Writes, gives and takes must match useOf in the game scene, or acts declared
// this way would be reported as faults.
Uses usesOf(const Acts& acts) {
    Uses uses;
    for (const Act& act : acts) {
        if (act.op == Op::AddVariable) addOnce(uses.writes, act.arg);
        if (act.op == Op::AddObject) addOnce(uses.gives, act.arg);
        if (act.op == Op::RemoveObject) addOnce(uses.takes, act.arg);
        if (act.op == Op::Music) addOnce(uses.plays, MusicPlayer::songForEvent(act.arg));
    }
    return uses;
}

// In list order. If one act throws, those before it have already taken effect and those after it
// do not run.
void perform(const Acts& acts, Services& services) {
    for (const Act& act : acts) perform(act, services);
}

}  // namespace shell
