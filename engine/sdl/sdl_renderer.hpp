#pragma once
// The renderer on SDL: pictures by path through a shared cache, text through SDL_ttf, the stage
// drawn node by node. Windowed it draws into the window, stretched to fill it; headless it
// draws with SDL's software renderer into a 1024 x 600 surface in memory.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/frame_picture.hpp"
#include "engine/interfaces.hpp"
#include "engine/sdl/picture_file.hpp"
#include "engine/sdl/shot_writer.hpp"
#include "engine/sdl/text_renderer.hpp"
#include "engine/sdl/texture.hpp"
#include "engine/sdl/texture_cache.hpp"

namespace engine::sdl {

// Drawn above the stage while it has something to show: the playing video.
class ScreenLayer {
  public:
    virtual ~ScreenLayer() = default;
    // `stage` is where the stage lies in the renderer's output.
    virtual void draw(SDL_Renderer* renderer, const SDL_FRect& stage) = 0;
    // Moves on whenever what the layer draws changes (a new picture, the layer gone).
    virtual std::uint64_t revision() const = 0;
    // Whether it draws anything now.
    virtual bool shows() const = 0;
};

// A film's picture of `width` x `height` over the whole `stage`, black around it: the picture
// keeps its proportions where the stage itself is stretched.
void drawFullScreen(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height,
                    const SDL_FRect& stage);

class SdlRenderer : public engine::Renderer {
  public:
    // `canvas` is the software renderer's surface when headless, null for a window.
    SdlRenderer(std::shared_ptr<RenderDevice> device, SDL_Surface* canvas,
                std::filesystem::path assets, engine::Console& console,
                engine::PictureSizes sizes = {});
    ~SdlRenderer() override;

    std::shared_ptr<const Texture> loadImage(const std::string& path) override;
    std::shared_ptr<const Texture> renderText(const TextStyle& style,
                                              const std::string& content) override;
    // Draws the frame, unless it would show exactly what the output shows already. Where the
    // output keeps its pixels from one frame to the next (SDL's software renderer, in a window
    // or in memory), only the part that changes is drawn.
    void present(const Stage& stage) override;
    void startScreenshot(const Stage& stage, const std::filesystem::path& file) override;
    bool finishScreenshots() override;

    void setTopLayer(ScreenLayer* layer) { top_ = layer; }
    // Clears the output and draws the picture (and the top layer) scaled by (sx, sy); within
    // `area` alone when one is given.
    void draw(const FramePicture& picture, float sx, float sy,
              const std::optional<PixelRect>& area = std::nullopt);
    // The output no longer shows the last frame (the window was uncovered, the device reset):
    // the next present draws whatever the picture.
    void invalidate() { shownValid_ = false; }
    // Frames drawn by present, as against those it found unchanged.
    std::int64_t framesDrawn() const { return framesDrawn_; }

    const TextureCache& cache() const { return cache_; }
    // A missing picture of no known size.
    static constexpr Size kPlaceholderSize{64, 64};

  private:
    // Kept for the whole run: the path is never loaded again.
    std::shared_ptr<const Texture> placeholder(const std::string& path, std::optional<Size> size);
    // Decodes `path` at once: a picture whose size its header does not tell.
    std::shared_ptr<const Texture> decodedPicture(const std::string& path);
    // Decodes the picture a texture waits for (its first draw).
    void decode(const SdlTexture& texture);
    // The file's pixels and their size, or null (reported) when it does not decode.
    SDL_Texture* decodeFile(const std::string& path, Size& size);
    // Puts the frame drawn on the screen: where the window shows the renderer's own pixels, only
    // `area` of it (when one is given), so that the display copies no more than changed.
    void show(const std::optional<PixelRect>& area);
    // The software renderer's output, when it is pixels in memory the renderer may write itself
    // (the headless canvas, a window's own); null otherwise.
    SDL_Surface* ownPixels() const;
    // Where the frame begins with one or two opaque pictures that cover `bounds` at their own
    // size on whole pixels, fading (a cross-fade, a fade from black), lays them over black onto
    // `output` in one pass, as SDL would have drawn them over its clear; the count laid, or 0.
    std::size_t layOverBlack(const FramePicture& picture, const Affine& stretch,
                             SDL_Surface& output, const SDL_Rect& bounds);
    // Blends such a picture short of full alpha, or one with an alpha channel of its own at full
    // alpha, onto `output` within `bounds` as SDL would, in a vector loop where SDL blends pixel
    // by pixel; false where it is neither, for SDL.
    bool blendOver(SDL_Surface& output, const SdlTexture& texture, const Affine& m, Size size,
                   double alpha, const SDL_Rect& bounds);

    std::shared_ptr<RenderDevice> device_;
    SDL_Surface* canvas_;
    std::filesystem::path assets_;
    engine::Console& console_;
    TextRenderer text_;
    PictureLoader pictures_;
    engine::PictureSizes sizes_;
    TextureCache cache_;
    // Kept for the whole run, so the cache never loads a missing picture again.
    std::unordered_map<std::string, std::shared_ptr<const Texture>> placeholders_;
    ScreenLayer* top_ = nullptr;
    // What the output shows now, as present last drew it.
    FramePicture shown_;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    std::uint64_t shownTopRevision_ = 0;
    bool shownValid_ = false;
    std::int64_t framesDrawn_ = 0;
    // The output keeps its pixels between frames, so a frame may be drawn in part.
    bool keepsPixels_;
    // Screenshots that could not be drawn, to be reported with those not written.
    std::vector<std::string> undrawnShots_;
    // Destroyed first: it waits for the last pictures to be written.
    ShotWriter shots_;
};

}  // namespace engine::sdl
