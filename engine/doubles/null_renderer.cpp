/*
 * Supplies textures that carry a size but no pixels, so that layout works without drawing. An
 * image's size comes from its file, else from the optional sizes_ lookup, else from the
 * placeholder. Screenshot requests are only queued, and finishScreenshots turns them into
 * warnings.
 */
#include "engine/doubles/null_renderer.hpp"

#include <algorithm>

#include "engine/image_info.hpp"

namespace engine {

Size approximateTextSize(const TextStyle& style, const std::string& content) {
    // Roughly a sans-serif face: average advance 0.55 em, line height 1.2 em.
    std::size_t lines = 1, longest = 0, current = 0;
    // Counts bytes, so a character that takes several in UTF-8 widens its line by as many.
    for (char c : content) {
        if (c == '\n') {
            ++lines;
            longest = std::max(longest, current);
            current = 0;
        } else {
            ++current;
        }
    }
    // The last line may have no newline after it, so it is compared here: "ab\ncde" at size 10
    // gives 16.5 by 24.
    longest = std::max(longest, current);
    return {static_cast<double>(longest) * style.size * 0.55,
            static_cast<double>(lines) * style.size * 1.2};
}

std::shared_ptr<const Texture> NullRenderer::loadImage(const std::string& path) {
    auto texture = std::make_shared<Texture>();
    if (auto size = readImageSize(assets_ / path)) {
        texture->size = *size;
    } else {
        const auto known = sizes_ ? sizes_(path) : std::nullopt;
        texture->size = known.value_or(kPlaceholderSize);
        texture->missing = true;
        // The insert succeeds only for a new path, so repeated loads warn once.
        if (reported_.insert(path).second) console_.warn("missing picture: " + path);
    }
    return texture;
}

std::shared_ptr<const Texture> NullRenderer::renderText(const TextStyle& style,
                                                        const std::string& content) {
    auto texture = std::make_shared<Texture>();
    texture->size = approximateTextSize(style, content);
    return texture;
}

void NullRenderer::startScreenshot(const Stage&, const std::filesystem::path& file) {
    unwritten_.push_back(file);
}

bool NullRenderer::finishScreenshots() {
    for (const auto& file : unwritten_) {
        console_.warn("cannot write the screenshot " + file.string() + ": nothing is drawn");
    }
    const bool none = unwritten_.empty();
    unwritten_.clear();
    return none;
}

}  // namespace engine
