#include "engine/sdl/sdl_renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/atomic_file.hpp"
#include "engine/sdl/png_encoder.hpp"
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

// The PNG is made in memory and written whole, through a temporary file renamed into place: a
// full disk leaves no file rather than a torn one. Only a file is ever replaced, never a device,
// and only in a folder that is there.
std::string savePng(PngEncoder& encoder, const SDL_Surface* surface,
                    const std::filesystem::path& file) {
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(file, ec).type();
    if (type != std::filesystem::file_type::not_found &&
        type != std::filesystem::file_type::regular) {
        return "not a file";
    }
    const auto folder =
        file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    if (!std::filesystem::is_directory(folder, ec)) return "no folder " + folder.string();
    const std::string& png = encoder.encode(*surface);
    if (png.empty()) return "the picture cannot be encoded";
    // Never torn, but not worth waiting on the disk for.
    const auto error = writeAtomically(file, png, nullptr, Flush::No);
    return error.value_or("");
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

SurfacePtr makePlaceholderSurface(Size size) {
    // Magenta and black squares: impossible to take for a picture of the game.
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
    if (!s) return s;
    for (int y = 0; y < h; y += 8) {
        for (int x = 0; x < w; x += 8) {
            const SDL_Rect cell{x, y, 8, 8};
            const bool magenta = ((x + y) / 8) % 2 == 0;
            SDL_FillRect(s.get(), &cell,
                         SDL_MapRGB(s->format, magenta ? 255 : 0, 0, magenta ? 255 : 0));
        }
    }
    return s;
}

}  // namespace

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

std::shared_ptr<const Texture> SdlRenderer::placeholder(const std::string& path) {
    auto& kept = placeholders_[path];
    if (!kept) {
        const auto known = sizes_ ? sizes_(path) : std::nullopt;
        const Size size = known.value_or(kPlaceholderSize);
        SurfacePtr s = makePlaceholderSurface(size);
        SDL_Texture* t = s ? textureFromSurface(device_->renderer, s.get()) : nullptr;
        auto texture = std::make_shared<SdlTexture>(device_, t, size);
        texture->missing = true;
        kept = std::move(texture);
    }
    return kept;
}

std::shared_ptr<const Texture> SdlRenderer::loadImage(const std::string& path) {
    return cache_.get(path, [&]() -> std::shared_ptr<const Texture> {
        std::string error;
        SurfacePtr surface = pictures_.load(assets_ / path, error);
        SDL_Texture* texture =
            surface ? textureFromSurface(device_->renderer, surface.get()) : nullptr;
        if (texture == nullptr) {
            if (surface) error = SDL_GetError();
            // Reported once: the renderer keeps the placeholder, so the cache never loads this
            // path again.
            console_.warn("missing picture: " + path + " (" + error + ")");
            return placeholder(path);
        }
        return std::make_shared<SdlTexture>(
            device_, texture,
            Size{static_cast<double>(surface->w), static_cast<double>(surface->h)});
    });
}

std::shared_ptr<const Texture> SdlRenderer::renderText(const TextStyle& style,
                                                       const std::string& content) {
    TextRenderer::Rendered text = text_.render(style, content);
    SDL_Texture* texture =
        text.surface ? textureFromSurface(device_->renderer, text.surface.get()) : nullptr;
    return std::make_shared<SdlTexture>(device_, texture, text.size);
}

void SdlRenderer::draw(const FramePicture& picture, float sx, float sy,
                       const std::optional<PixelRect>& area) {
    SDL_Renderer* renderer = device_->renderer;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    if (area) {
        const SDL_Rect clip{area->x, area->y, area->w, area->h};
        SDL_RenderSetClipRect(renderer, &clip);
        // A clear would ignore the clip.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &clip);
    } else {
        SDL_RenderClear(renderer);
    }
    const Affine stretch = Affine::scale(sx, sy);
    for (const DrawnObject& object : picture.objects) {
        if (const auto* texture = dynamic_cast<const SdlTexture*>(object.texture.get())) {
            drawTexture(renderer, *texture, stretch * object.transform, object.size, object.alpha);
        }
    }
    drawOutlines(renderer, picture.outlines, sx, sy);
    if (top_ != nullptr) {
        top_->draw(renderer, SDL_FRect{0, 0, static_cast<float>(kStageWidth * sx),
                                       static_cast<float>(kStageHeight * sy)});
    }
    if (area) SDL_RenderSetClipRect(renderer, nullptr);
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
    if (canvas_ == nullptr) SDL_RenderPresent(device_->renderer);
    shown_ = std::move(picture);
    shownWidth_ = w;
    shownHeight_ = h;
    shownTopRevision_ = topRevision;
    shownValid_ = true;
    ++framesDrawn_;
}

bool SdlRenderer::screenshot(const Stage& stage, const std::filesystem::path& file) {
    SDL_Renderer* renderer = device_->renderer;
    const int w = static_cast<int>(kStageWidth), h = static_cast<int>(kStageHeight);
    std::string error = "cannot draw the stage";
    if (canvas_ != nullptr) {
        draw(framePicture(stage), 1, 1);
        error = savePng(png_, canvas_, file);
        shownValid_ = false;
    } else {
        // A window's renderer draws the stage unstretched into a texture of its own.
        SDL_Texture* target =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, w, h);
        SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        if (target != nullptr && shot && SDL_SetRenderTarget(renderer, target) == 0) {
            draw(framePicture(stage), 1, 1);
            const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888,
                                                   shot->pixels, shot->pitch) == 0;
            SDL_SetRenderTarget(renderer, previous);
            error = read ? savePng(png_, shot.get(), file) : SDL_GetError();
        }
        if (target != nullptr) SDL_DestroyTexture(target);
        shownValid_ = false;  // drawing elsewhere may have spoilt the window's own picture
    }
    if (!error.empty())
        console_.warn("cannot write the screenshot " + file.string() + ": " + error);
    return error.empty();
}

}  // namespace engine::sdl
