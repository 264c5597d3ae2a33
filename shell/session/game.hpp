#pragma once
// The units that live for the whole run, built in the order start-up loads them, and the boot
// that hands control to the scene director.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "overlay/inventory.hpp"
#include "overlay/text_overlay.hpp"
#include "overlay/voice.hpp"
#include "overlay/voice_word.hpp"
#include "shell/core/music_player.hpp"
#include "shell/core/scene_names.hpp"
#include "shell/core/scene_registry.hpp"
#include "shell/core/sound_bank.hpp"
#include "shell/scene/services.hpp"
#include "shell/session/settings.hpp"
#include "store/store.hpp"

namespace shell {

using SceneRegistration = std::function<void(SceneRegistry&, Services&)>;

class Game {
  public:
    // Loads the sound bank, the inventory and the store, installs the music player's handlers,
    // then lets `registerScenes` fill the registry. `speech` reads the words aloud when the
    // player asks; none: the game has no voice. `offline`: the page's copy of the game for
    // play with no network, which the start menu offers to save; none on the desktop.
    Game(engine::Engine& engine, std::filesystem::path documents,
         const SceneRegistration& registerScenes, engine::Speech* speech = nullptr,
         engine::OfflineCopy* offline = nullptr);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Goes to the first scene at once, then takes the application events.
    void boot(const std::string& firstScene = kStartMenu);

    Services& services() { return services_; }
    SceneRegistry& registry() { return registry_; }
    const overlay::Voice& voice() const { return voice_; }
    // A place of the scene on screen whose name it did not declare, or that has none, is a
    // fault (SceneRegistry::checkUse); the briefcase's places belong to no scene.
    void checkPlace(const engine::Place& place) const;

  private:
    void onAppEvent(engine::AppEvent event);
    // Menus and pass-through scenes are passed over: they are never a game to continue.
    void saveResumePoint(const std::string& scene);
    // The game's own keys: H held shows where a touch would be taken; V turns the voice on or
    // off, and the settings keep it; Escape closes an open briefcase.
    bool onKey(engine::Key key, engine::KeyPhase phase);
    // The keyboard focus moved onto a place: it is checked, and the voice says its name.
    void onFocus(const engine::Place& place);

    engine::Engine& engine_;
    SoundBank sounds_;
    store::Store store_;
    overlay::Inventory inventory_;
    overlay::TextOverlay text_;
    MusicPlayer music_;
    engine::Silence silence_;
    Settings settings_;
    overlay::Voice voice_;
    overlay::VoiceWord voiceWord_;
    Services services_;
    SceneRegistry registry_;
};

}  // namespace shell
