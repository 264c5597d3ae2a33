/*
 * Gives scenes their way to the rest of the game, with a check against the scene's declaration in
 * front. Each guarded call names the use, has the registry compare it under this scene's name,
 * then passes the work to the store, the inventory, the sounds or the director. A fault in strict
 * mode throws before that work is done; otherwise it warns and the work goes ahead. resume skips
 * the check but still takes its transition from the declaration.
 */
#include "shell/scene/game_scene.hpp"

namespace shell {

namespace {

// The use an act makes of the saved game, if any.
std::optional<Use> useOf(Op op) {
    switch (op) {
        case Op::AddVariable:
            return Use::Write;
        case Op::AddObject:
            return Use::Give;
        case Op::RemoveObject:
            return Use::Take;
        // Operations that land here are performed by act without a check.
        default:
            return std::nullopt;
    }
}

}  // namespace

void GameScene::go(const std::string& target, engine::Params params) {
    services.scenes.checkGoTo(name(), target, engine().console());
    gotoScene(target, services.scenes.transition(name(), target), std::move(params));
}

void GameScene::resume(const std::string& resumePoint) {
    gotoScene(resumePoint, services.scenes.transition(name(), resumePoint));
}

void GameScene::act(const Act& action) {
    if (const std::optional<Use> use = useOf(action.op)) check(*use, action.arg);
    perform(action, services);
}

void GameScene::act(const Acts& actions) {
    // Each act is checked just before it runs, not the whole list beforehand, so a fault thrown
    // midway leaves the earlier acts done.
    for (const Act& action : actions) act(action);
}

bool GameScene::recorded(const std::string& variable) const {
    check(Use::Read, variable);
    return services.store.findVariable(variable);
}

int GameScene::countRecorded(const std::string& start) const {
    // Only a starred read can satisfy this: "pit*" covers a count of "pit", but a declared "pitA"
    // does not.
    check(Use::Read, start + "*");
    return services.store.countVariablesStartingWith(start);
}

void GameScene::record(const std::string& variable) {
    check(Use::Write, variable);
    services.store.addVariable(variable);
}

void GameScene::check(Use use, const std::string& what) const {
    services.scenes.checkUse(name(), use, what, services.engine.console());
}

engine::SoundId GameScene::loadSound(const std::string& file) {
    check(Use::Load, file);
    return services.sounds.load(file);
}

void GameScene::give(const std::string& item) {
    check(Use::Give, item);
    services.inventory.addObject(item);
}

}  // namespace shell
