#pragma once
// The units that live for the whole run, handed to every scene. There are no globals of our own.

#include "engine/engine.hpp"
#include "engine/offline_copy.hpp"
#include "overlay/inventory.hpp"
#include "overlay/text_overlay.hpp"
#include "shell/core/music_player.hpp"
#include "shell/core/scene_registry.hpp"
#include "shell/core/sound_bank.hpp"
#include "store/store.hpp"

namespace shell {

struct Services {
    engine::Engine& engine;
    store::Store& store;
    SoundBank& sounds;
    MusicPlayer& music;
    overlay::TextOverlay& text;
    overlay::Inventory& inventory;
    const SceneRegistry& scenes;
    // The page's copy of the game for play with no network; none on the desktop.
    engine::OfflineCopy* offline = nullptr;
};

}  // namespace shell
