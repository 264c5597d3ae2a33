#pragma once
// Pictures by path, shared while any display object shows them: the cache only remembers them,
// so a scene's pictures are released with the scene's last object that used them.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/interfaces.hpp"

namespace engine::sdl {

class TextureCache {
  public:
    using Loader = std::function<std::shared_ptr<const engine::Texture>()>;

    // The living texture of `path`, or a new one from `load`.
    std::shared_ptr<const engine::Texture> get(const std::string& path, const Loader& load);
    // Paths whose texture is still in use.
    std::size_t liveCount() const;

  private:
    void prune();

    std::unordered_map<std::string, std::weak_ptr<const engine::Texture>> entries_;
    std::size_t pruneAt_ = 64;
};

}  // namespace engine::sdl
