#pragma once
// A renderer that draws nothing: picture sizes come from the files' headers, text sizes from a
// fixed approximation of the font's metrics. Used by tests and the windowless runs without
// screenshots.

#include <filesystem>
#include <set>
#include <vector>

#include "engine/interfaces.hpp"

namespace engine {

Size approximateTextSize(const TextStyle& style, const std::string& content);

class NullRenderer : public Renderer {
  public:
    NullRenderer(std::filesystem::path assets, Console& console, PictureSizes sizes = {})
        : assets_(std::move(assets)), console_(console), sizes_(std::move(sizes)) {}
    std::shared_ptr<const Texture> loadImage(const std::string& path) override;
    std::shared_ptr<const Texture> renderText(const TextStyle& style,
                                              const std::string& content) override;
    void present(const Stage&) override {}
    // Draws no picture, so it writes none: each is reported when they are waited for.
    void startScreenshot(const Stage&, const std::filesystem::path& file) override;
    bool finishScreenshots() override;

    // A missing picture of no known size.
    static constexpr Size kPlaceholderSize{64, 64};

  private:
    std::filesystem::path assets_;
    Console& console_;
    PictureSizes sizes_;
    std::set<std::string> reported_;
    std::vector<std::filesystem::path> unwritten_;
};

}  // namespace engine
