#include <memory>

#include "story/choice_slide.hpp"
#include "story/cut_scene.hpp"
#include "story/slide.hpp"
#include "story/story.hpp"

namespace story {

namespace {

std::vector<std::string> choiceAssets(const SlideRow& row) {
    std::vector<std::string> assets = {row.picture};
    for (const ResponseIcon& icon : responseIcons()) assets.push_back(icon.image);
    return assets;
}

std::vector<std::string> cutSceneAssets(const CutSceneRow& row) {
    std::vector<std::string> assets = {row.picture, row.video};
    if (!row.revealed.empty()) assets.push_back(row.revealed);
    return assets;
}

}  // namespace

void registerScenes(shell::SceneRegistry& registry, shell::Services& services) {
    // The tables live for the whole run, so each scene can hold its row.
    for (const SlideRow& row : slideTable()) {
        if (row.kind == SlideKind::Choice) {
            registry.add(
                {row.scene, "choice slide", {row.next}, choiceAssets(row), row.briefcaseHidden},
                [&] { return std::make_unique<ChoiceSlide>(services, row); });
        } else {
            registry.add({row.scene, "slide", {row.next}, {row.picture}, row.briefcaseHidden},
                         [&] { return std::make_unique<Slide>(services, row); });
        }
    }
    for (const CutSceneRow& row : cutSceneTable()) {
        registry.add({row.scene, "cut-scene", {row.next}, cutSceneAssets(row), row.briefcaseHidden},
                     [&] { return std::make_unique<CutScene>(services, row); });
    }
}

}  // namespace story
