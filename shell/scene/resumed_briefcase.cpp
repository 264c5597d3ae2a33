#include "shell/scene/resumed_briefcase.hpp"

namespace shell {

void showBriefcaseForResumedVisit(Services& services, const std::string& scene) {
    overlay::Inventory& inventory = services.inventory;
    inventory.displayInventory();
    // Closed, whatever an earlier visit of this run left; hidden with nothing in it.
    const SceneInfo* info = services.scenes.find(scene);
    if (inventory.items().empty() || (info != nullptr && info->briefcaseHidden)) {
        inventory.hideInventory();
    } else {
        inventory.showInventory();
    }
}

}  // namespace shell
