/*
 * Turns the slide and cut-scene tables into registry entries, each pairing a description of the
 * scene with a factory that builds it. The helpers work out the parts of a description that vary
 * with the row: the assets it shows, the places it can be touched at and what its extras use. A
 * slide row becomes a ChoiceSlide or a Slide by its kind, while the cut-scene rows share one
 * class.
 */
#include <memory>

#include "story/choice_slide.hpp"
#include "story/cut_scene.hpp"
#include "story/slide.hpp"
#include "story/story.hpp"

namespace story {

namespace {

// The icons' images come from the shared icon table and not from the row, so an icon added there
// is listed here as well.
std::vector<std::string> choiceAssets(const SlideRow& row) {
    std::vector<std::string> assets = {row.picture};
    for (const ResponseIcon& icon : responseIcons()) assets.push_back(icon.image);
    return assets;
}

std::vector<std::string> choicePlaces() {
    std::vector<std::string> places = {kGoOnPlace};
    for (const ResponseIcon& icon : responseIcons()) places.push_back(icon.place);
    return places;
}

// These must stay in step with the placeName values that CutScene::create sets. An Automatic row
// binds no touch, so it lists no place.
std::vector<std::string> cutScenePlaces(const CutSceneRow& row) {
    switch (row.kind) {
        case CutSceneKind::TouchStarted:
            return {kStartFilmPlace};
        case CutSceneKind::Revealing:
            return {kGoOnPlace};
        case CutSceneKind::Automatic:
            break;
    }
    return {};
}

std::vector<std::string> cutSceneAssets(const CutSceneRow& row) {
    std::vector<std::string> assets = {row.picture, row.video};
    if (!row.revealed.empty()) assets.push_back(row.revealed);
    return assets;
}

// What the row's extras write and give and take.
shell::Uses usesOf(const std::vector<Action>& extras) {
    shell::Acts acts;
    for (const Action& action : extras) acts.push_back({action.op, action.arg});
    return shell::usesOf(acts);
}

}  // namespace

void registerScenes(shell::SceneRegistry& registry, shell::Services& services) {
    // The tables live for the whole run, so each scene can hold its row.
    for (const SlideRow& row : slideTable()) {
        if (row.kind == SlideKind::Choice) {
            // The factory captures by reference and runs after this loop has ended: row stays good
            // because it refers into the static table, and services must outlive the registry's
            // use of the factory.
            registry.add({.name = row.scene,
                          .kind = "choice slide",
                          .targets = {row.next},
                          .assets = choiceAssets(row),
                          .briefcaseHidden = row.briefcaseHidden,
                          .uses = usesOf(row.extras),
                          .places = choicePlaces()},
                         [&] { return std::make_unique<ChoiceSlide>(services, row); });
        } else {
            registry.add({.name = row.scene,
                          .kind = "slide",
                          .targets = {row.next},
                          .assets = {row.picture},
                          .briefcaseHidden = row.briefcaseHidden,
                          .uses = usesOf(row.extras),
                          .places = {kGoOnPlace}},
                         [&] { return std::make_unique<Slide>(services, row); });
        }
    }
    for (const CutSceneRow& row : cutSceneTable()) {
        registry.add({.name = row.scene,
                      .kind = "cut-scene",
                      .targets = {row.next},
                      .assets = cutSceneAssets(row),
                      .briefcaseHidden = row.briefcaseHidden,
                      .uses = usesOf(row.extras),
                      .places = cutScenePlaces(row)},
                     [&] { return std::make_unique<CutScene>(services, row); });
    }
}

}  // namespace story
