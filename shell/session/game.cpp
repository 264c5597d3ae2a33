#include "shell/session/game.hpp"

#include <algorithm>

#include "overlay/items.hpp"
#include "shell/scene/resumed_briefcase.hpp"

namespace shell {

Game::Game(engine::Engine& engine, std::filesystem::path documents,
           const SceneRegistration& registerScenes, engine::Speech* speech,
           engine::FileStream* files, engine::OfflineCopy* offline)
    : engine_(engine),
      sounds_(engine.audio()),
      store_(std::move(documents), engine.console()),
      inventory_(engine, store_,
                 {sounds_.caseOpenSFX, sounds_.caseClosedSFX, sounds_.clickSFX, sounds_.zingSFX}),
      text_(engine),
      music_(engine, store_),
      settings_(store_.documents(), engine.console()),
      voice_(speech != nullptr ? *speech : silence_, settings_.voice()),
      settingWord_(engine),
      historyView_(engine, history_),
      services_{engine, store_, sounds_, music_, text_, inventory_, registry_, offline},
      registry_(engine.director()) {
    store_.setResetHook([this] { inventory_.reset(); });
    text_.setReadable(settings_.readable());
    text_.setWordsListener([this](const std::string& words) {
        history_.heard(words);
        voice_.shown(overlay::WordsFrom::Text, words);
    });
    inventory_.setWordsListener([this](const std::string& words) {
        history_.heard(words);
        voice_.shown(overlay::WordsFrom::Briefcase, words);
    });
    historyView_.setFocusListener(
        [this](const std::string& line) { voice_.shown(overlay::WordsFrom::History, line); });
    store_.setSceneValidator([this](const std::string& scene) { return registry_.has(scene); });
    store_.setResumableRule(
        [this](const std::string& scene) { return registry_.resumable(scene); });
    // What goes into the overlay layer (the briefcase's pictures, the text history) belongs to no
    // scene: it lies over all of them.
    engine_.setLoadObserver([this](const std::string& path, const engine::Group* into) {
        for (const engine::Group* group = into; group != nullptr; group = group->parent()) {
            if (group == &engine_.stage().overlay()) return;
        }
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
    if (files != nullptr) arrivals_ = std::make_unique<Arrivals>(engine_, registry_, *files, text_);
}

Game::~Game() {
    historyView_.setFocusListener(nullptr);
    engine_.setHeld(false);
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
    arrivals_.reset();
}

void Game::boot(const std::string& firstScene) {
    store_.recover();
    // The resume point is kept as play goes, so that a crash or a power cut still leaves a game
    // to continue; a save that changes nothing writes nothing.
    engine_.director().setSceneChangeListener([this](const std::string& scene) {
        saveResumePoint(scene);
        if (!arrivals_) return;
        // Continue leads to the resume point, with the saved game's song (none when it was
        // stopped): those come next too, and Continue waits for both.
        if (scene == kStartMenu) {
            const std::string song = store_.getCurrentSong();
            std::vector<std::string> songs;
            if (!MusicPlayer::eventForSong(song).empty()) songs.push_back(song);
            arrivals_->cameOn(scene, {store_.getCurrentLocation()}, songs);
        } else {
            arrivals_->cameOn(scene);
        }
    });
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
    const bool down = phase == engine::KeyPhase::Down;
    if (historyView_.isOpen()) {
        if (down) onHistoryKey(key);
        // The game beneath is held: no key reaches it.
        return true;
    }
    switch (key) {
        case engine::Key::H:
            // The reveal lasts as long as the key is held.
            engine_.setRevealing(down);
            return true;
        case engine::Key::V:
            if (down) toggleVoice();
            return true;
        case engine::Key::T:
            if (down) toggleReadable();
            return true;
        case engine::Key::PageUp:
        case engine::Key::WheelUp:
            return down && openHistory();
        case engine::Key::Escape:
            // A piece held by keys is put back before the briefcase closes.
            return phase == engine::KeyPhase::Down && engine_.keyHeld() == nullptr &&
                   inventory_.closeCase();
        default:
            return false;
    }
}

void Game::onHistoryKey(engine::Key key) {
    switch (key) {
        case engine::Key::PageUp:
        case engine::Key::Escape:
            closeHistory();
            break;
        case engine::Key::Up:
        case engine::Key::WheelUp:
            historyView_.move(-1);
            break;
        case engine::Key::Down:
        case engine::Key::PageDown:
            historyView_.move(1);
            break;
        case engine::Key::WheelDown:
            // The wheel scrolls on down past the newest line and out, back to the game.
            if (!historyView_.move(1)) closeHistory();
            break;
        case engine::Key::V:
            toggleVoice();
            break;
        case engine::Key::T:
            toggleReadable();
            break;
        default:
            break;
    }
}

bool Game::openHistory() {
    if (engine_.video().isPlaying()) return false;
    engine_.setRevealing(false);
    engine_.placeFocus().hide();
    engine_.setHeld(true);
    historyView_.open(historyStatus());
    return true;
}

void Game::closeHistory() {
    historyView_.close();
    voice_.shown(overlay::WordsFrom::History, "");
    engine_.setHeld(false);
}

void Game::toggleVoice() {
    settings_.setVoice(!voice_.isOn());
    voice_.setOn(settings_.voice());
    showSettingWord(voice_.isOn() ? overlay::kVoiceOnWord : overlay::kVoiceOffWord);
}

void Game::toggleReadable() {
    settings_.setReadable(!settings_.readable());
    text_.setReadable(settings_.readable());
    const char* word = settings_.readable() ? overlay::kReadableOnWord : overlay::kReadableOffWord;
    voice_.announce(word);
    showSettingWord(word);
}

void Game::showSettingWord(const std::string& word) {
    // The corner's word fades by itself, which it cannot while the game is held.
    if (historyView_.isOpen()) {
        historyView_.refresh(historyStatus());
    } else {
        settingWord_.show(word);
    }
}

overlay::HistoryStatus Game::historyStatus() const {
    return {.voice = voice_.isOn(), .readable = settings_.readable()};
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
