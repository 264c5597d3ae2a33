/*
 * Holds back a change of scene until the stream has the target's files. When a scene comes on,
 * cameOn remembers what it leads to undeclared and tells the stream which files to prefer. The
 * director's check then asks ready about a target, which counts those remembered lists in,
 * requests what is lacking and drives the loading bar until the files are in.
 */
#include "shell/session/arrivals.hpp"

#include <algorithm>

namespace shell {

Arrivals::Arrivals(engine::Engine& engine, const SceneRegistry& registry, engine::FileStream& files,
                   const overlay::TextOverlay& text)
    : engine_(engine), registry_(registry), files_(files), bar_(engine, text) {
    engine_.director().setArrivalCheck([this](const std::string& scene) { return ready(scene); });
}

Arrivals::~Arrivals() {
    // The check captures this, so it must not outlive the object.
    engine_.director().setArrivalCheck(nullptr);
}

std::vector<std::string> Arrivals::filesOf(const std::string& scene) const {
    const SceneInfo* info = registry_.find(scene);
    if (info == nullptr) return {};
    std::vector<std::string> files = info->assets;
    for (const std::string& song : info->uses.plays) addOnce(files, song);
    return files;
}

std::vector<std::string> Arrivals::awaitedFor(const std::string& scene) const {
    std::vector<std::string> files = filesOf(scene);
    if (std::find(undeclaredTargets_.begin(), undeclaredTargets_.end(), scene) !=
        undeclaredTargets_.end()) {
        for (const std::string& song : undeclaredSongs_) addOnce(files, song);
    }
    return files;
}

bool Arrivals::ready(const std::string& scene) {
    const std::vector<std::string> files = awaitedFor(scene);
    const double arrived = files_.arrived(files);
    if (arrived >= 1) {
        stopWaiting();
        return true;
    }
    // The stream is asked once for a target, not at each check. A change of target asks anew but
    // leaves the wait's clock running.
    if (awaited_ != scene) {
        awaited_ = scene;
        files_.need(files);
    }
    if (waitingSince_ < 0) waitingSince_ = engine_.now();
    const bool blink = engine_.now() - waitingSince_ < kUnseenWaitMs;
    // A wait begun at 1000 shows nothing at 1249 and the bar from 1250. A failed fetch shows it at
    // once, because the retry is reached through the bar.
    if (!bar_.isShown() && blink && !files_.failed()) return false;
    if (!bar_.isShown()) files_.playerWaits(true);
    bar_.show(arrived, files_.failed(), [this] { files_.retry(); });
    return false;
}

void Arrivals::stopWaiting() {
    awaited_.clear();
    waitingSince_ = -1;
    if (!bar_.isShown()) return;
    bar_.hide();
    files_.playerWaits(false);
}

void Arrivals::cameOn(const std::string& scene, const std::vector<std::string>& alsoNext,
                      const std::vector<std::string>& songs) {
    const SceneInfo* info = registry_.find(scene);
    // Set before the null test, so a scene unknown to the registry still replaces the lists of the
    // one before.
    undeclaredTargets_ = alsoNext;
    undeclaredSongs_ = songs;
    if (info == nullptr) return;
    // In the order they are likeliest wanted: where the scene leads that it does not declare
    // (Continue's resume point), its songs, then its own targets.
    std::vector<std::string> next;
    for (const std::string& other : alsoNext) {
        for (const std::string& file : filesOf(other)) addOnce(next, file);
    }
    for (const std::string& song : songs) addOnce(next, song);
    for (const std::string& target : info->targets) {
        for (const std::string& file : filesOf(target)) addOnce(next, file);
    }
    files_.prefer(next);
}

}  // namespace shell
