#include "menus/menu_scene.hpp"

#include <sstream>

namespace menus {

void MenuScene::onTap(engine::Node& node, Report report,
                      std::function<void(const engine::TouchEvent&)> action) {
    bind(node, [this, report, action = std::move(action)](const engine::TouchEvent& touch) {
        if (touch.phase != engine::TouchPhase::Began) return false;
        std::ostringstream where;
        where << "x,y " << touch.x << " " << touch.y;
        diagnostic(where.str());
        action(touch);
        return report == Report::Handled;
    });
}

}  // namespace menus
