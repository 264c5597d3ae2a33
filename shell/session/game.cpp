#include "shell/session/game.hpp"

#include <algorithm>

#include "overlay/items.hpp"
#include "shell/scene/resumed_briefcase.hpp"

namespace shell {

Game::Game(engine::Engine& engine, std::filesystem::path documents,
           const SceneRegistration& registerScenes, engine::Speech* speech,
           engine::OfflineCopy* offline)
    : engine_(engine),
      sounds_(engine.audio()),
      store_(std::move(documents), engine.console()),
      inventory_(engine, store_,
                 {sounds_.caseOpenSFX, sounds_.caseClosedSFX, sounds_.clickSFX, sounds_.zingSFX}),
      text_(engine),
      music_(engine, store_),
      settings_(store_.documents(), engine.console()),
      voice_(speech != nullptr ? *speech : silence_, settings_.voice()),
      voiceWord_(engine),
      services_{engine, store_, sounds_, music_, text_, inventory_, registry_, offline},
      registry_(engine.director()) {
    store_.setResetHook([this] { inventory_.reset(); });
    text_.setWordsListener(
        [this](const std::string& words) { voice_.shown(overlay::WordsFrom::Text, words); });
    inventory_.setWordsListener(
        [this](const std::string& words) { voice_.shown(overlay::WordsFrom::Briefcase, words); });
    store_.setSceneValidator([this](const std::string& scene) { return registry_.has(scene); });
    store_.setResumableRule(
        [this](const std::string& scene) { return registry_.resumable(scene); });
    // What goes into the overlay layer (the briefcase's pictures) belongs to no scene: it lies
    // over all of them.
    engine_.setLoadObserver([this](const std::string& path, const engine::Group* into) {
        if (into == &engine_.stage().overlay()) return;
        registry_.checkUse(engine_.director().currentName(), Use::Load, path, engine_.console());
    });
    store_.setItemValidator([](const std::string& item) {
        const auto& items = overlay::knownItems();
        return std::any_of(items.begin(), items.end(),
                           [&](const overlay::ItemInfo& known) { return known.name == item; });
    });
    engine_.setKeyHandler(
        [this](engine::Key key, engine::KeyPhase phase) { return onKey(key, phase); });
    engine_.placeFocus().setListener([this](const engine::Place& place) { onFocus(place); });
    // A piece, a ring or a card moved by keys says where it goes, as a focus move says a name.
    engine_.setKeyDragListener([this](const std::string& words) { voice_.focused(words); });
    registerScenes(registry_, services_);
}

Game::~Game() {
    text_.setWordsListener(nullptr);
    inventory_.setWordsListener(nullptr);
    engine_.setAppEventHandler(nullptr);
    engine_.setKeyHandler(nullptr);
    engine_.placeFocus().setListener(nullptr);
    engine_.setKeyDragListener(nullptr);
    engine_.setLoadObserver(nullptr);
    engine_.director().setSceneChangeListener(nullptr);
    // The scenes hold the services: they go first.
    engine_.director().clear();
}

void Game::boot(const std::string& firstScene) {
    store_.recover();
    // The resume point is kept as play goes, so that a crash or a power cut still leaves a game
    // to continue; a save that changes nothing writes nothing.
    engine_.director().setSceneChangeListener(
        [this](const std::string& scene) { saveResumePoint(scene); });
    if (registry_.has(firstScene)) {
        // A game started on one of its scenes holds what it saved from the first frame on, as
        // Continue would give it; the start menu builds the briefcase itself.
        if (firstScene != kStartMenu) showBriefcaseForResumedVisit(services_, firstScene);
        engine_.director().gotoScene(firstScene, engine::Transition::Instant);
    } else {
        engine_.console().diagnostic("no scene named \"" + firstScene + "\" to start on");
    }
    engine_.setAppEventHandler([this](engine::AppEvent event) { onAppEvent(event); });
}

bool Game::onKey(engine::Key key, engine::KeyPhase phase) {
    switch (key) {
        case engine::Key::H:
            // The reveal lasts as long as the key is held.
            engine_.setRevealing(phase == engine::KeyPhase::Down);
            return true;
        case engine::Key::V:
            if (phase == engine::KeyPhase::Down) {
                settings_.setVoice(!voice_.isOn());
                voice_.setOn(settings_.voice());
                voiceWord_.show(voice_.isOn());
            }
            return true;
        case engine::Key::Escape:
            // A piece held by keys is put back before the briefcase closes.
            if (phase != engine::KeyPhase::Down || !inventory_.isOpen() ||
                engine_.keyHeld() != nullptr) {
                return false;
            }
            inventory_.closeCase();
            return true;
        default:
            return false;
    }
}

void Game::checkPlace(const engine::Place& place) const {
    for (const engine::Node* n = place.owner; n != nullptr; n = n->parent()) {
        if (n == &engine_.stage().overlay()) return;
    }
    registry_.checkUse(engine_.director().currentName(), Use::Place, place.name, engine_.console());
}

void Game::onFocus(const engine::Place& place) {
    checkPlace(place);
    voice_.focused(place.name);
}

void Game::onAppEvent(engine::AppEvent event) {
    if (event != engine::AppEvent::Suspend && event != engine::AppEvent::Exit) return;
    saveResumePoint(engine_.director().currentName());
    // A suspended game may be ended without a word, and a closed one is about to end.
    store_.flush();
}

void Game::saveResumePoint(const std::string& scene) {
    if (!scene.empty()) store_.saveCurrentLocation(scene);
}

}  // namespace shell
