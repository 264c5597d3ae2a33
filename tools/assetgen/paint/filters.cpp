#include "tools/assetgen/paint/filters.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "tools/assetgen/paint/kuwahara.hpp"
#include "tools/assetgen/paint/noise.hpp"

namespace assetgen::paint {

namespace {

// The canvas as floating-point channels (premultiplied), four a pixel: b, g, r, a.
struct Channels {
    int w;
    int h;
    std::vector<float> v;

    explicit Channels(Canvas& canvas)
        : w(canvas.width()), h(canvas.height()), v(static_cast<std::size_t>(w) * h * 4) {
        float unit[256];  // byte -> 0..1, divided once for each of the 256
        for (int i = 0; i < 256; ++i) unit[i] = static_cast<float>(i) / 255.0f;
        for (int y = 0; y < h; ++y) {
            const std::uint32_t* row = canvas.row(y);
            for (int x = 0; x < w; ++x) {
                float* p = &v[(static_cast<std::size_t>(y) * w + x) * 4];
                for (int c = 0; c < 4; ++c) p[c] = unit[(row[x] >> (8 * c)) & 0xff];
            }
        }
    }

    float* at(int x, int y) { return &v[(static_cast<std::size_t>(y) * w + x) * 4]; }

    void store(Canvas& canvas) const {
        for (int y = 0; y < h; ++y) {
            std::uint32_t* row = canvas.row(y);
            for (int x = 0; x < w; ++x) {
                const float* p = &v[(static_cast<std::size_t>(y) * w + x) * 4];
                const float alpha = std::clamp(p[3], 0.0f, 1.0f);
                std::uint32_t pixel = 0;
                for (int c = 0; c < 4; ++c) {
                    // Premultiplied: no channel may exceed alpha.
                    const float value = std::clamp(p[c], 0.0f, c == 3 ? 1.0f : alpha);
                    // Rounded half up, as lround does: exact in double, without its call.
                    pixel |= static_cast<std::uint32_t>(static_cast<double>(value * 255) + 0.5)
                             << (8 * c);
                }
                row[x] = pixel;
            }
        }
        canvas.done();
    }
};

// A box blur along `length` steps, `step` floats apart, of the `lanes` neighbouring floats at each
// step: each lane takes the mean of the 2 * radius + 1 steps about it, the ends repeated. Every
// lane keeps a running sum, worked from a copy of what it overwrites; many lanes at once, a row
// of the picture at a time, is how a column is blurred without striding through memory.
void boxLanes(float* data, int length, std::size_t step, std::size_t lanes, int radius,
              std::vector<float>& copy, std::vector<float>& sum) {
    copy.assign(data, data + static_cast<std::size_t>(length) * step);
    sum.assign(lanes, 0.0f);
    const auto sample = [&](int i) {
        return &copy[static_cast<std::size_t>(std::clamp(i, 0, length - 1)) * step];
    };
    for (int i = -radius; i <= radius; ++i) {
        const float* in = sample(i);
        for (std::size_t k = 0; k < lanes; ++k) sum[k] += in[k];
    }
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int i = 0; i < length; ++i) {
        float* out = data + static_cast<std::size_t>(i) * step;
        const float* ahead = sample(i + radius + 1);
        const float* behind = sample(i - radius);
        for (std::size_t k = 0; k < lanes; ++k) {
            out[k] = sum[k] * scale;
            sum[k] += ahead[k] - behind[k];
        }
    }
}

void boxPass(std::vector<float>& v, int w, int h, int radius, bool horizontal) {
    std::vector<float> copy, sum;
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    if (horizontal) {
        for (int y = 0; y < h; ++y) boxLanes(&v[y * row], w, 4, 4, radius, copy, sum);
    } else {
        boxLanes(v.data(), h, row, row, radius, copy, sum);
    }
}

// How far each pixel of a w x h picture lies from its centre, as a share of the corner's
// distance: the same for every picture of a size, so worked out once for each size a run meets.
std::shared_ptr<const std::vector<double>> distancesFromCentre(int w, int h) {
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::shared_ptr<const std::vector<double>>> known;
    const std::lock_guard lock(mutex);
    auto& distances = known[{w, h}];
    if (!distances) {
        auto worked = std::make_shared<std::vector<double>>(static_cast<std::size_t>(w) * h);
        const double cx = w / 2.0;
        const double cy = h / 2.0;
        const double reach = std::hypot(cx, cy);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                (*worked)[static_cast<std::size_t>(y) * w + x] = std::hypot(x - cx, y - cy) / reach;
            }
        }
        distances = std::move(worked);
    }
    return distances;
}

double smoothstep(double a, double b, double t) {
    t = std::clamp((t - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

void blur(Canvas& canvas, int radius) {
    if (radius <= 0) {
        return;
    }
    Channels image(canvas);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image.v, image.w, image.h, radius, true);
        boxPass(image.v, image.w, image.h, radius, false);
    }
    image.store(canvas);
}

void addMist(Canvas& canvas, const Mist& mist, std::uint32_t seed) {
    Channels image(canvas);
    const double wide = 260.0 * mist.scale;
    std::vector<double> across(static_cast<std::size_t>(image.w));
    for (int x = 0; x < image.w; ++x) across[x] = x / wide;
    std::vector<double> row(across.size());
    for (int y = 0; y < image.h; ++y) {
        const double height = static_cast<double>(y) / image.h;
        const double profile = smoothstep(mist.top, mist.bottom, height);
        // Wisps stretched sideways, as mist lies in a still night.
        fbmRow(across.data(), image.w, y / (wide * 0.3), 5, seed, row.data());
        for (int x = 0; x < image.w; ++x) {
            const double wisps = row[x];
            const double d =
                std::clamp(mist.density * profile * (0.25 + 1.5 * (wisps - 0.3)), 0.0, 0.95);
            float* p = image.at(x, y);
            const double colour[3] = {mist.colour.b, mist.colour.g, mist.colour.r};
            for (int c = 0; c < 3; ++c) {
                p[c] = static_cast<float>(p[c] * (1 - d) + colour[c] * p[3] * d);
            }
        }
    }
    image.store(canvas);
}

void finish(Canvas& canvas, const Look& look, std::uint32_t seed) {
    Channels image(canvas);
    if (look.brush > 0) {
        static const Kuwahara kuwahara = fastestKuwahara();
        kuwahara(image.v, image.w, image.h, look.brush);
    }
    const auto distances = distancesFromCentre(image.w, image.h);
    // The coarser grain is one value for each two pixels of a row.
    std::vector<double> coarse(static_cast<std::size_t>(image.w + 1) / 2);
    for (int y = 0; y < image.h; ++y) {
        for (int x = 0; x < image.w; x += 2) coarse[x / 2] = hashUnit(x / 2, y / 2, seed + 7);
        const double* distance = &(*distances)[static_cast<std::size_t>(y) * image.w];
        for (int x = 0; x < image.w; ++x) {
            float* p = image.at(x, y);
            double b = p[0];
            double g = p[1];
            double r = p[2];
            const double lum = 0.3 * r + 0.59 * g + 0.11 * b;
            // How much this pixel is the accent: strongly red, little green or blue. A pixel
            // no redder than it is green or blue is none of it (the division would say 0).
            const double over = r - std::max(g, b);
            const double redness =
                over > 0 ? std::clamp((over / (r + 0.02) - 0.45) * 3.0, 0.0, 1.0) : 0.0;
            const double grey = look.desaturate * (1 - redness);
            r += (lum - r) * grey;
            g += (lum - g) * grey;
            b += (lum - b) * grey;
            const double light = smoothstep(0.1, 0.8, lum);
            r *= look.shadowTint.r + (look.lightTint.r - look.shadowTint.r) * light;
            g *= look.shadowTint.g + (look.lightTint.g - look.shadowTint.g) * light;
            b *= look.shadowTint.b + (look.lightTint.b - look.shadowTint.b) * light;
            const auto curve = [&](double v) { return (v - 0.42) * look.contrast + 0.42; };
            const double d = distance[x];
            const double shade = 1 - look.vignette * d * d;
            // Grain at a slightly coarser scale than a pixel, like film.
            const double speck = (hashUnit(x, y, seed) + coarse[x / 2] - 1.0) * look.grain;
            p[0] = static_cast<float>(curve(b) * shade + speck);
            p[1] = static_cast<float>(curve(g) * shade + speck);
            p[2] = static_cast<float>(curve(r) * shade + speck);
        }
    }
    image.store(canvas);
}

}  // namespace assetgen::paint
