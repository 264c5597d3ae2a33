#include "story/story_scene.hpp"

#include <algorithm>

namespace story {

void StoryScene::run(const std::vector<Action>& extras, Moment when) {
    for (const Action& action : extras) {
        if (action.when == when) perform(action);
    }
}

bool StoryScene::places(const std::vector<Action>& extras, Moment when, Op op) {
    return std::any_of(extras.begin(), extras.end(),
                       [&](const Action& a) { return a.when == when && a.op == op; });
}

void StoryScene::perform(const Action& action) {
    switch (action.op) {
        case Op::Music:
            music(action.arg);
            break;
        case Op::FadeOutText:
            services.text.fadeOutText();
            break;
        case Op::HideInventory:
            services.inventory.hideInventory();
            break;
        case Op::ShowInventory:
            services.inventory.showInventory();
            break;
        case Op::ShutInventory:
            services.inventory.shutInventory();
            break;
        case Op::AddVariable:
            services.store.addVariable(action.arg);
            break;
        case Op::AddObject:
            services.inventory.addObject(action.arg);
            break;
        case Op::ResetVariables:
            services.store.resetVariables();
            break;
        case Op::FootStep:
            playSound(services.sounds.footStepASFX);
            break;
    }
}

bool StoryScene::began(const engine::TouchEvent& event) {
    if (event.phase != engine::TouchPhase::Began) return false;
    diagnostic("x,y " + std::to_string(static_cast<int>(event.x)) + " " +
               std::to_string(static_cast<int>(event.y)));
    return true;
}

void StoryScene::destroy() {
    alive_.reset();
    GameScene::destroy();
}

void StoryScene::playVideo(const std::string& file, std::function<void()> finished) {
    std::weak_ptr<bool> alive = alive_;
    engine().video().play(file, [alive, finished = std::move(finished)] {
        if (!alive.expired()) finished();
    });
}

}  // namespace story
