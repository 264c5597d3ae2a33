#pragma once
// Where the game's files stream in (the web page), a go-to waits until the files its scene
// declares are in (its assets and the songs it starts), with the loading bar shown meanwhile and
// never otherwise (nor for a wait shorter than a blink); a film or a picture then never stands in
// for one that was only slow to come. Each scene that comes on has the stream fetch what the scenes
// it can go to need next.

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "overlay/loading_bar.hpp"
#include "shell/core/scene_registry.hpp"

namespace shell {

class Arrivals {
  public:
    // A wait shorter than this shows no bar: the files were only being put in place.
    static constexpr double kUnseenWaitMs = 250;

    // The bar's words take `text`'s look.
    Arrivals(engine::Engine& engine, const SceneRegistry& registry, engine::FileStream& files,
             const overlay::TextOverlay& text);
    ~Arrivals();
    Arrivals(const Arrivals&) = delete;
    Arrivals& operator=(const Arrivals&) = delete;

    // The scene has come on: its targets' files are fetched next, and those of `alsoNext`
    // (scenes it can lead to that it does not declare) and `songs` (those it starts on its way
    // there, which a go-to to them waits for as for the scene's own files).
    void cameOn(const std::string& scene, const std::vector<std::string>& alsoNext = {},
                const std::vector<std::string>& songs = {});

  private:
    bool ready(const std::string& scene);
    std::vector<std::string> filesOf(const std::string& scene) const;
    std::vector<std::string> awaitedFor(const std::string& scene) const;

    void stopWaiting();

    engine::Engine& engine_;
    const SceneRegistry& registry_;
    engine::FileStream& files_;
    overlay::LoadingBar bar_;
    std::string awaited_;  // the scene the stream was last asked to fetch first
    // What the scene on screen leads to undeclared, and the songs it starts on the way.
    std::vector<std::string> undeclaredTargets_, undeclaredSongs_;
    double waitingSince_ = -1;  // game time; -1 while no go-to waits
};

}  // namespace shell
