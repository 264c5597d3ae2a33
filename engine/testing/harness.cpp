/*
 * Runs a whole engine from test code without a display: touches and time go in through the engine,
 * and the lookups read its stage back. A tap is two touches with no time between them, while a
 * drag alternates advances and moves, so both reach the engine by the same way as a single touch.
 */
#include "engine/testing/harness.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::testing {

std::filesystem::path testAssetsDir() {
    if (const char* env = std::getenv("QUARN_ASSETS")) return env;
    return QUARN_ASSETS_DIR;
}

// The engine is built from the other members, so they must stay declared ahead of engine_ in the
// class: declaration order, not the order of this list, decides construction.
Harness::Harness(std::filesystem::path assets, bool verbose, PictureSizes sizes)
    : console_(verbose),
      renderer_(std::move(assets), console_, std::move(sizes)),
      engine_(renderer_, audio_, video_, console_) {}

void Harness::advance(double ms) {
    engine_.advanceTime(ms);
}

void Harness::touch(TouchPhase phase, double x, double y) {
    engine_.touch(phase, x, y);
}

void Harness::tap(double x, double y) {
    touch(TouchPhase::Began, x, y);
    touch(TouchPhase::Ended, x, y);
}

void Harness::drag(const std::vector<Vec2>& path, double ms) {
    if (path.empty()) return;
    touch(TouchPhase::Began, path.front().x, path.front().y);
    // At least one frame, so a drag of 0 ms still advances once and moves to the path's end.
    const int frames = std::max(1, static_cast<int>(ms * kFramesPerSecond / 1000.0));
    // Walk the polyline at an even pace, one point a display frame.
    std::vector<double> lengths{0};
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double dx = path[i].x - path[i - 1].x, dy = path[i].y - path[i - 1].y;
        lengths.push_back(lengths.back() + std::sqrt(dx * dx + dy * dy));
    }
    const double total = lengths.back();
    for (int f = 1; f <= frames; ++f) {
        advance(1000.0 / kFramesPerSecond);
        // Distance covered by frame f, looked up in the running lengths. The path (0,0), (30,0),
        // (30,10) has lengths 0, 30, 40; at frame 7 of 8 along is 35, so i becomes 2, k is 5 / 10
        // and the touch moves to (30,5).
        const double along = total * f / frames;
        std::size_t i = 1;
        while (i + 1 < path.size() && lengths[i] < along) ++i;
        const double span = std::max(1e-9, lengths[i] - lengths[i - 1]);
        const double k =
            path.size() == 1 ? 0 : std::clamp((along - lengths[i - 1]) / span, 0.0, 1.0);
        const Vec2 a = path[i - 1], b = path.size() == 1 ? path[0] : path[i];
        touch(TouchPhase::Moved, a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k);
    }
    touch(TouchPhase::Ended, path.back().x, path.back().y);
}

Node* Harness::find(const std::string& name) {
    return engine_.stage().root().find(name);
}

std::vector<Node*> Harness::findAll(const std::string& name) {
    std::vector<Node*> out;
    engine_.stage().root().findAll(name, out);
    return out;
}

bool Harness::isShown(const std::string& name) {
    return engine_.stage().isShown(name);
}

}  // namespace engine::testing
