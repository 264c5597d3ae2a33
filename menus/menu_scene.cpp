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

}  // namespace menus
