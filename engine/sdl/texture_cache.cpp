/*
 * Looks pictures up by path through weak pointers, loading again once the last user has gone, and
 * sweeps out dead entries as the table grows.
 */
#include "engine/sdl/texture_cache.hpp"

#include <algorithm>

namespace engine::sdl {

std::shared_ptr<const engine::Texture> TextureCache::get(const std::string& path,
                                                         const Loader& load) {
    auto& entry = entries_[path];
    if (auto texture = entry.lock()) return texture;
    auto texture = load();
    entry = texture;
    if (entries_.size() >= pruneAt_) prune();
    return texture;
}

std::size_t TextureCache::liveCount() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& e) { return !e.second.expired(); }));
}

void TextureCache::prune() {
    std::erase_if(entries_, [](const auto& e) { return e.second.expired(); });
    // With 10 entries left the next sweep waits for 64, with 100 for 200.
    pruneAt_ = std::max<std::size_t>(64, entries_.size() * 2);
}

}  // namespace engine::sdl
