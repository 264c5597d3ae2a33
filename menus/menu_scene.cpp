#include "menus/menu_scene.hpp"

namespace menus {

void MenuScene::onTap(engine::Node& node, Report report,
                      std::function<void(const engine::TouchEvent&)> action) {
    bind(node, [this, report, action = std::move(action)](const engine::TouchEvent& touch) {
        if (!began(touch)) return false;
        action(touch);
        return report == Report::Handled;
    });
}

bool MenuScene::eraseSavedGame(double sayAfterMs) {
    if (!services.store.resetVariables()) return true;
    // A new game that could not be saved would be lost, or carry the old game's facts.
    // Along the top, clear of the buttons and of the logo once it has settled.
    services.text.displayTextFadeTextMiddle(
        "The game cannot be saved, so nothing was erased.\n"
        "A new game cannot begin until it can be saved:\n"
        "make room on the disk or mend the save folder, then try again.",
        sayAfterMs);
    return false;
}

}  // namespace menus
