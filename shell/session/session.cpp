#include "shell/session/session.hpp"

namespace shell {

Session::Session(SessionSetup setup) : setup_(std::move(setup)) {
    build();
}

Session::~Session() {
    // The game's scenes hold the engine: the game goes first.
    game_.reset();
}

void Session::build() {
    engine_ = std::make_unique<engine::Engine>(setup_.renderer, setup_.audio, setup_.video,
                                               setup_.console);
    // Each start draws afresh, but a run with the same seed restarts into the same draws.
    engine_->random().seed(setup_.seed + static_cast<std::uint64_t>(restarts_));
    game_ = std::make_unique<Game>(*engine_, setup_.saveDir, setup_.registerScenes, &speech_,
                                   setup_.offline);
    game_->registry().setStrict(setup_.strict);
}

void Session::restart() {
    engine_->appEvent(engine::AppEvent::Exit);
    game_.reset();
    engine_.reset();
    // The sounds, the song and the film of the run that ended end with it.
    setup_.audio.stopAll();
    setup_.video.stop();
    ++restarts_;
    build();
    game_->boot();
}

}  // namespace shell
