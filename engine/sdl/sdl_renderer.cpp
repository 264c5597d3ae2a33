#include "engine/sdl/sdl_renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include "engine/sdl/opaque_blend.hpp"
#include "engine/sdl/png_decoder.hpp"
#include "engine/stage.hpp"

namespace engine::sdl {

namespace {

// Draws the rect [-w/2, w/2] x [-h/2, h/2] of a node through `m`, taken apart into a centre,
// a scale on each axis, a clockwise angle and a mirror: the transforms the game makes.
void drawTexture(SDL_Renderer* renderer, const SdlTexture& texture, const Affine& m, Size size,
                 double alpha) {
    SDL_Texture* handle = texture.handle();
    if (handle == nullptr) return;
    const double sx = std::hypot(m.a, m.b);
    if (sx <= 0) return;
    const double sy = (m.a * m.d - m.b * m.c) / sx;
    const double w = size.width * sx;
    const double h = size.height * std::abs(sy);
    if (w <= 0 || h <= 0) return;
    const SDL_FRect dst{static_cast<float>(m.e - w / 2), static_cast<float>(m.f - h / 2),
                        static_cast<float>(w), static_cast<float>(h)};
    const double angle = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    const auto alphaMod = static_cast<Uint8>(std::lround(alpha * 255));
    SDL_SetTextureAlphaMod(handle, alphaMod);
    // An opaque picture at full alpha is copied: blending gives the same pixels, and SDL's
    // software renderer blends a picture without an alpha channel only in its generic blitter,
    // ten times slower than a copy.
    SDL_SetTextureBlendMode(
        handle, texture.isOpaque() && alphaMod == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (sy > 0 && std::abs(angle) < 1e-6) {
        SDL_RenderCopyF(renderer, handle, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(renderer, handle, nullptr, &dst, angle, nullptr,
                          sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
}

// The reveal: a thin light line round each place a touch would be taken, with a dark one just
// outside it so that it reads on light pictures too.
void drawOutlines(SDL_Renderer* renderer, const std::vector<Quad>& outlines, float sx, float sy) {
    if (outlines.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const float right = static_cast<float>(kStageWidth) * sx - 1;
    const float bottom = static_cast<float>(kStageHeight) * sy - 1;
    auto trace = [&](const Quad& quad, float grow) {
        Vec2 centre{0, 0};
        for (const Vec2& c : quad.corners) centre = {centre.x + c.x / 4, centre.y + c.y / 4};
        std::array<SDL_FPoint, 5> points;
        for (std::size_t i = 0; i < 5; ++i) {
            const Vec2& c = quad.corners[i % 4];
            // Stretched to the output, then pushed out from the centre by `grow` pixels.
            const float x = static_cast<float>(c.x) * sx, y = static_cast<float>(c.y) * sy;
            const float cx = static_cast<float>(centre.x) * sx,
                        cy = static_cast<float>(centre.y) * sy;
            // Kept on the output: a region that runs to the stage's edge shows its side there.
            points[i] = {std::clamp(x + (x < cx   ? -grow
                                         : x > cx ? grow
                                                  : 0),
                                    0.0f, right),
                         std::clamp(y + (y < cy   ? -grow
                                         : y > cy ? grow
                                                  : 0),
                                    0.0f, bottom)};
        }
        SDL_RenderDrawLinesF(renderer, points.data(), static_cast<int>(points.size()));
    };
    for (const Quad& quad : outlines) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 160);
        trace(quad, 2);
        SDL_SetRenderDrawColor(renderer, 255, 240, 170, 230);
        trace(quad, 0);
        trace(quad, 1);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

// Whether what the renderer draws stays on its output until drawn over: true of SDL's software
// renderer, in memory or in a window's own pixels; an accelerated one draws each frame afresh.
bool keepsPixels(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::uint32_t* pixelAt(SDL_Surface& output, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(output.pixels) +
                                            std::ptrdiff_t{y} * output.pitch +
                                            std::ptrdiff_t{x} * 4);
}

// Magenta and black squares: impossible to take for a picture of the game.
SDL_Texture* placeholderTexture(SDL_Renderer* renderer, Size size) {
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
    if (!s) return nullptr;
    for (int y = 0; y < h; y += 8) {
        for (int x = 0; x < w; x += 8) {
            const SDL_Rect cell{x, y, 8, 8};
            const bool magenta = ((x + y) / 8) % 2 == 0;
            SDL_FillRect(s.get(), &cell,
                         SDL_MapRGB(s->format, magenta ? 255 : 0, 0, magenta ? 255 : 0));
        }
    }
    return textureFromSurface(renderer, s.get());
}

}  // namespace

void drawFullScreen(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height,
                    const SDL_FRect& stage) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRectF(renderer, &stage);
    const double k = std::min(kStageWidth / width, kStageHeight / height);
    const double w = width * k, h = height * k;
    const double sx = stage.w / kStageWidth, sy = stage.h / kStageHeight;
    const SDL_FRect dst{static_cast<float>(stage.x + (kStageWidth - w) / 2 * sx),
                        static_cast<float>(stage.y + (kStageHeight - h) / 2 * sy),
                        static_cast<float>(w * sx), static_cast<float>(h * sy)};
    SDL_RenderCopyF(renderer, texture, nullptr, &dst);
}

SdlRenderer::SdlRenderer(std::shared_ptr<RenderDevice> device, SDL_Surface* canvas,
                         std::filesystem::path assets, engine::Console& console,
                         engine::PictureSizes sizes)
    : device_(std::move(device)),
      canvas_(canvas),
      assets_(std::move(assets)),
      console_(console),
      text_(console),
      sizes_(std::move(sizes)),
      keepsPixels_(canvas_ != nullptr || keepsPixels(device_->renderer)) {}

SdlRenderer::~SdlRenderer() = default;

std::shared_ptr<const Texture> SdlRenderer::placeholder(const std::string& path,
                                                        std::optional<Size> size) {
    auto& kept = placeholders_[path];
    if (!kept) {
        if (!size && sizes_) size = sizes_(path);
        const Size shown = size.value_or(kPlaceholderSize);
        auto texture = std::make_shared<SdlTexture>(
            device_, placeholderTexture(device_->renderer, shown), shown);
        texture->missing = true;
        kept = std::move(texture);
    }
    return kept;
}

std::shared_ptr<const Texture> SdlRenderer::loadImage(const std::string& path) {
    return cache_.get(path, [&]() -> std::shared_ptr<const Texture> {
        // Reported once: a missing picture's placeholder stays, so the path is not tried again.
        if (auto kept = placeholders_.find(path); kept != placeholders_.end()) return kept->second;
        // Only the header is parsed now; the picture is decoded when it is first drawn (from the
        // bytes read now, when it is the last read), so a headless run decodes just what its
        // screenshots show and a hidden button costs nothing. A header claiming a picture beyond
        // the bounds is decoded at once, to its error.
        if (const auto size = pictures_.readSize(assets_ / path);
            size && withinPictureBounds(static_cast<unsigned long long>(size->width),
                                        static_cast<unsigned long long>(size->height))) {
            return std::make_shared<SdlTexture>(device_, path, *size);
        }
        return decodedPicture(path);
    });
}

SDL_Texture* SdlRenderer::decodeFile(const std::string& path, Size& size) {
    std::string error;
    // Where the renderer draws in memory, the pictures it blends itself are read back.
    SDL_Texture* texture = pictures_.loadTexture(*device_, assets_ / path, keepsPixels_, error);
    int w = 0, h = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) {
        console_.warn("missing picture: " + path + " (" + error + ")");
        return nullptr;
    }
    size = {static_cast<double>(w), static_cast<double>(h)};
    return texture;
}

std::shared_ptr<const Texture> SdlRenderer::decodedPicture(const std::string& path) {
    Size size;
    if (SDL_Texture* texture = decodeFile(path, size)) {
        return std::make_shared<SdlTexture>(device_, texture, size);
    }
    return placeholder(path, std::nullopt);
}

void SdlRenderer::decode(const SdlTexture& texture) {
    const std::string path = texture.undecodedFile();
    Size decodedSize;
    SDL_Texture* decoded = decodeFile(path, decodedSize);
    if (decoded == nullptr) {
        // Its header read, its body does not: the placeholder of the header's size, here and
        // wherever the picture is shown from now on.
        placeholder(path, texture.size);
        decoded = placeholderTexture(device_->renderer, texture.size);
        texture.missing = true;
    }
    texture.setDecoded(decoded);
}

std::shared_ptr<const Texture> SdlRenderer::renderText(const TextStyle& style,
                                                       const std::string& content) {
    TextRenderer::Rendered text = text_.render(style, content);
    // Where the renderer draws in memory, the texts it blends itself are read back.
    SDL_Texture* texture =
        text.surface ? textureFromSurface(device_->renderer, text.surface.get(), keepsPixels_)
                     : nullptr;
    return std::make_shared<SdlTexture>(device_, texture, text.size);
}

void SdlRenderer::draw(const FramePicture& picture, float sx, float sy,
                       const std::optional<PixelRect>& area) {
    SDL_Renderer* renderer = device_->renderer;
    const Affine stretch = Affine::scale(sx, sy);
    SDL_Surface* output = ownPixels();
    const SDL_Rect bounds = area                ? SDL_Rect{area->x, area->y, area->w, area->h}
                            : output != nullptr ? SDL_Rect{0, 0, output->w, output->h}
                                                : SDL_Rect{};
    // Pictures that cover the frame, fading, are laid by hand in place of the black beneath.
    const std::size_t laid =
        output != nullptr ? layOverBlack(picture, stretch, *output, bounds) : 0;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    if (area) {
        SDL_RenderSetClipRect(renderer, &bounds);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    }
    if (laid == 0 && output != nullptr) {
        // SDL's fill bypasses the cache, which what is drawn over the black then reads.
        SDL_RenderFlush(renderer);  // what SDL was asked to draw before goes first
        const SDL_Rect whole{0, 0, output->w, output->h};
        if (SDL_Rect black; SDL_IntersectRect(&bounds, &whole, &black) == SDL_TRUE) {
            fillBlack(pixelAt(*output, black.x, black.y), output->pitch, black.w, black.h);
        }
    } else if (laid == 0 && area) {
        SDL_RenderFillRect(renderer, &bounds);  // a clear would ignore the clip
    } else if (laid == 0) {
        SDL_RenderClear(renderer);
    }
    for (std::size_t i = laid; i < picture.objects.size(); ++i) {
        const DrawnObject& object = picture.objects[i];
        if (const auto* texture = dynamic_cast<const SdlTexture*>(object.texture.get())) {
            if (!texture->undecodedFile().empty()) decode(*texture);
            const Affine m = stretch * object.transform;
            if (output == nullptr ||
                !blendOver(*output, *texture, m, object.size, object.alpha, bounds)) {
                drawTexture(renderer, *texture, m, object.size, object.alpha);
            }
        }
    }
    drawOutlines(renderer, picture.outlines, sx, sy);
    if (top_ != nullptr) {
        top_->draw(renderer, SDL_FRect{0, 0, static_cast<float>(kStageWidth * sx),
                                       static_cast<float>(kStageHeight * sy)});
    }
    if (area) SDL_RenderSetClipRect(renderer, nullptr);
}

SDL_Surface* SdlRenderer::ownPixels() const {
    SDL_Renderer* renderer = device_->renderer;
    if (!keepsPixels_ || SDL_GetRenderTarget(renderer) != nullptr) return nullptr;
    SDL_Window* window = canvas_ == nullptr ? SDL_RenderGetWindow(renderer) : nullptr;
    SDL_Surface* output = canvas_ != nullptr  ? canvas_
                          : window != nullptr ? SDL_GetWindowSurface(window)
                                              : nullptr;
    return output != nullptr && output->format->format == SDL_PIXELFORMAT_RGB888 ? output : nullptr;
}

namespace {

// A picture drawn at its own size on whole pixels (the slides, the rooms, the briefcase), and the
// pixels it is drawn from, where the texture hands them out.
struct PlacedPicture {
    SDL_Texture* handle = nullptr;
    SDL_Rect rect{};
    int alpha = 0;  // 1..255
    // A picture with an alpha channel of its own is laid by it.
    LaidAs laidAs = LaidAs::opaque;
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;
    bool locked = false;

    PlacedPicture() = default;
    PlacedPicture(const PlacedPicture&) = delete;
    PlacedPicture& operator=(const PlacedPicture&) = delete;
    ~PlacedPicture() {
        if (locked) SDL_UnlockTexture(handle);
    }

    // False, with nothing held, where the picture is not such a one (one drawn stretched to a
    // size of its own among them); a picture with an alpha channel of its own (one of SDL_ttf's,
    // or at full alpha one of SDL_image's) only where `translucentToo`. A texture is read through
    // one lock at a time: the pixels of one of `held` with the same texture are read through its
    // lock.
    bool place(const SdlTexture& texture, const Affine& m, Size drawn, double alphaShown,
               bool translucentToo, std::span<const PlacedPicture> held = {}) {
        handle = texture.handle();
        alpha = static_cast<int>(std::lround(alphaShown * 255));
        if (handle == nullptr || alpha <= 0 || m.a != 1 || m.b != 0 || m.c != 0 || m.d != 1) {
            return false;
        }
        Uint32 format = 0;
        int access = 0, w = 0, h = 0;
        // Only a streaming texture hands out its pixels.
        SDL_QueryTexture(handle, &format, &access, &w, &h);
        if (access != SDL_TEXTUREACCESS_STREAMING || drawn.width != w || drawn.height != h) {
            return false;
        }
        if (!texture.isOpaque()) {
            // SDL blits a picture of each of these formats with a rounding of its own (a text
            // faded too); a PNG's faded takes yet another blitter, left to SDL.
            if (format == SDL_PIXELFORMAT_ABGR8888 && alpha == 255) {
                laidAs = LaidAs::translucent;
            } else if (format == SDL_PIXELFORMAT_ARGB8888) {
                laidAs = LaidAs::text;
            } else {
                return false;
            }
            if (!translucentToo) return false;
        }
        const double left = m.e - w / 2.0, top = m.f - h / 2.0;
        if (left != std::floor(left) || top != std::floor(top)) return false;
        rect = {static_cast<int>(left), static_cast<int>(top), w, h};
        for (const PlacedPicture& other : held) {
            if (other.handle == handle && other.pixels != nullptr) {
                pixels = other.pixels;
                pitch = other.pitch;
                return true;
            }
        }
        void* lockedPixels = nullptr;
        if (SDL_LockTexture(handle, nullptr, &lockedPixels, &pitch) != 0) return false;
        pixels = static_cast<const std::uint32_t*>(lockedPixels);
        locked = true;
        return true;
    }

    // The layer from (x, y) of the output on.
    Layer from(int x, int y) const {
        return {reinterpret_cast<const std::uint32_t*>(
                    reinterpret_cast<const std::uint8_t*>(pixels) +
                    std::ptrdiff_t{y - rect.y} * pitch + std::ptrdiff_t{x - rect.x} * 4),
                pitch, alpha};
    }
};

// Pictures laid in the pass of those that fade beneath them, at most.
constexpr std::size_t kMostLaidAbove = 16;

bool covers(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

}  // namespace

std::size_t SdlRenderer::layOverBlack(const FramePicture& picture, const Affine& stretch,
                                      SDL_Surface& output, const SDL_Rect& bounds) {
    PlacedPicture layers[2];
    std::size_t count = 0;
    bool fading = false;
    for (; count < 2 && count < picture.objects.size(); ++count) {
        const DrawnObject& object = picture.objects[count];
        const auto* texture = dynamic_cast<const SdlTexture*>(object.texture.get());
        if (texture == nullptr) break;
        if (!texture->undecodedFile().empty()) decode(*texture);
        // The same picture twice is left to SDL: a texture is read through one lock at a time.
        if (count == 1 && texture->handle() == layers[0].handle) break;
        if (!layers[count].place(*texture, stretch * object.transform, object.size, object.alpha,
                                 false) ||
            !covers(layers[count].rect, bounds)) {
            break;
        }
        fading = fading || layers[count].alpha < 255;
    }
    if (count == 0 || bounds.w <= 0 || bounds.h <= 0) return 0;
    SDL_RenderFlush(device_->renderer);  // what SDL was asked to draw before goes first
    const Layer first = layers[0].from(bounds.x, bounds.y);
    if (!fading) {
        // A picture shown whole is copied, with no black laid first for it to cover.
        blendOpaque(first, pixelAt(output, bounds.x, bounds.y), output.pitch, bounds.w, bounds.h);
        return 1;
    }
    const Layer second = count > 1 ? layers[1].from(bounds.x, bounds.y) : Layer{};
    // The pictures drawn next that the game blends itself (the briefcase, its boxes) are laid in
    // the same pass, each row while it is in the cache.
    std::array<PlacedPicture, kMostLaidAbove> placed;
    std::array<LaidAbove, kMostLaidAbove> above;
    std::size_t placedCount = 0, aboveCount = 0;
    for (std::size_t i = count; placedCount < placed.size() && i < picture.objects.size(); ++i) {
        const DrawnObject& object = picture.objects[i];
        const auto* texture = dynamic_cast<const SdlTexture*>(object.texture.get());
        if (texture == nullptr) break;
        if (!texture->undecodedFile().empty()) decode(*texture);
        if (texture->handle() == layers[0].handle ||
            (layers[1].locked && texture->handle() == layers[1].handle)) {
            break;
        }
        PlacedPicture& laid = placed[placedCount];
        if (!laid.place(*texture, stretch * object.transform, object.size, object.alpha, true,
                        std::span(placed.data(), placedCount))) {
            break;
        }
        ++placedCount;
        if (SDL_Rect shown; SDL_IntersectRect(&laid.rect, &bounds, &shown) == SDL_TRUE) {
            above[aboveCount++] = {laid.from(shown.x, shown.y), laid.laidAs, shown.x - bounds.x,
                                   shown.y - bounds.y,          shown.w,     shown.h};
        }
    }
    blendOverBlack(first, count > 1 ? &second : nullptr, pixelAt(output, bounds.x, bounds.y),
                   output.pitch, bounds.w, bounds.h, std::span(above.data(), aboveCount));
    return count + placedCount;
}

bool SdlRenderer::blendOver(SDL_Surface& output, const SdlTexture& texture, const Affine& m,
                            Size size, double alpha, const SDL_Rect& bounds) {
    PlacedPicture picture;
    if (!picture.place(texture, m, size, alpha, true)) return false;
    SDL_Rect shown;
    if (SDL_IntersectRect(&picture.rect, &bounds, &shown) == SDL_TRUE) {
        SDL_RenderFlush(device_->renderer);  // what SDL was asked to draw before goes first
        const Layer from = picture.from(shown.x, shown.y);
        std::uint32_t* onto = pixelAt(output, shown.x, shown.y);
        if (picture.laidAs == LaidAs::opaque) {
            blendOpaque(from, onto, output.pitch, shown.w, shown.h);
        } else {
            blendOwnAlpha(picture.laidAs, from, onto, output.pitch, shown.w, shown.h);
        }
    }
    return true;
}

void SdlRenderer::present(const Stage& stage) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device_->renderer, &w, &h);
    FramePicture picture = framePicture(stage);
    const std::uint64_t topRevision = top_ != nullptr ? top_->revision() : 0;
    const bool sameOutput =
        shownValid_ && w == shownWidth_ && h == shownHeight_ && topRevision == shownTopRevision_;
    if (sameOutput && picture == shown_) return;
    const auto sx = static_cast<float>(w / kStageWidth), sy = static_cast<float>(h / kStageHeight);
    // Beneath a video the stage is left to whole frames.
    const std::optional<PixelRect> area = keepsPixels_ && sameOutput && !(top_ && top_->shows())
                                              ? changedArea(shown_, picture, sx, sy, w, h)
                                              : std::nullopt;
    if (area && area->isEmpty()) {
        shown_ = std::move(picture);  // what changed is off the output
        return;
    }
    draw(picture, sx, sy, area);
    if (canvas_ == nullptr) show(area);
    shown_ = std::move(picture);
    shownWidth_ = w;
    shownHeight_ = h;
    shownTopRevision_ = topRevision;
    shownValid_ = true;
    ++framesDrawn_;
}

void SdlRenderer::show(const std::optional<PixelRect>& area) {
    SDL_Renderer* renderer = device_->renderer;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (area && window != nullptr && ownPixels() != nullptr) {
        SDL_RenderFlush(renderer);  // what SDL was asked to draw goes first
        const SDL_Rect shown{area->x, area->y, area->w, area->h};
        if (SDL_UpdateWindowSurfaceRects(window, &shown, 1) == 0) return;
    }
    SDL_RenderPresent(renderer);
}

void SdlRenderer::startScreenshot(const Stage& stage, const std::filesystem::path& file) {
    SDL_Renderer* renderer = device_->renderer;
    const int w = static_cast<int>(kStageWidth), h = static_cast<int>(kStageHeight);
    SurfacePtr shot = shots_.picture(w, h);
    bool drawn = false;
    if (shot && canvas_ != nullptr) {
        draw(framePicture(stage), 1, 1);
        drawn = SDL_BlitSurface(canvas_, nullptr, shot.get(), nullptr) == 0;
    } else if (shot) {
        // A window's renderer draws the stage unstretched into a texture of its own.
        SDL_Texture* target =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, w, h);
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        if (target != nullptr && SDL_SetRenderTarget(renderer, target) == 0) {
            draw(framePicture(stage), 1, 1);
            drawn = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels,
                                         shot->pitch) == 0;
            SDL_SetRenderTarget(renderer, previous);
        }
        if (target != nullptr) SDL_DestroyTexture(target);
    }
    // Drawing for the shot spoils the headless canvas's and may spoil the window's own picture.
    shownValid_ = false;
    if (drawn) {
        shots_.write(std::move(shot), file);
    } else {
        undrawnShots_.push_back(file.string() + ": cannot draw the stage (" + SDL_GetError() + ")");
    }
}

bool SdlRenderer::finishScreenshots() {
    std::vector<std::string> failures = std::exchange(undrawnShots_, {});
    for (std::string& failure : shots_.finish()) failures.push_back(std::move(failure));
    for (const std::string& failure : failures)
        console_.warn("cannot write the screenshot " + failure);
    return failures.empty();
}

}  // namespace engine::sdl
