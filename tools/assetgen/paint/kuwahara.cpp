#include "tools/assetgen/paint/kuwahara.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace assetgen::paint {

namespace {

// Summed-area tables of the picture's b, g, r, luminance and luminance squared, a plane each,
// with a row and a column of zeros before the picture's first: the sum over any box is four reads.
// Planes, so that the sums of neighbouring pixels lie side by side for the vector unit.
constexpr int kLuminance = 3;
constexpr int kLuminanceSquared = 4;

class Sums {
  public:
    Sums(const std::vector<float>& pixels, int w, int h)
        : stride_(w + 1), plane_(static_cast<std::size_t>(w + 1) * (h + 1)), v_(plane_ * 5, 0.0) {
        for (int y = 0; y < h; ++y) {
            double row[5] = {0, 0, 0, 0, 0};
            for (int x = 0; x < w; ++x) {
                const float* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
                const double lum = 0.11 * p[0] + 0.59 * p[1] + 0.3 * p[2];
                const double values[5] = {p[0], p[1], p[2], lum, lum * lum};
                for (int c = 0; c < 5; ++c) {
                    row[c] += values[c];
                    v_[index(c, x + 1, y + 1)] = v_[index(c, x + 1, y)] + row[c];
                }
            }
        }
    }

    // The sum at the table's (x, y): over the pixels left of x and above y.
    const double* at(int c, int x, int y) const { return &v_[index(c, x, y)]; }

    // Over the pixels of an inclusive box.
    double box(int c, int x0, int y0, int x1, int y1) const {
        return *at(c, x1 + 1, y1 + 1) - *at(c, x0, y1 + 1) - *at(c, x1 + 1, y0) + *at(c, x0, y0);
    }

  private:
    std::size_t index(int c, int x, int y) const {
        return static_cast<std::size_t>(c) * plane_ + static_cast<std::size_t>(y) * stride_ + x;
    }

    int stride_;
    std::size_t plane_;
    std::vector<double> v_;
};

// The four corner squares of the pixel (x, y), each as its first and last column and row.
struct Squares {
    int x0[4], y0[4], x1[4], y1[4];
    Squares(int x, int y, int radius)
        : x0{x - radius, x, x - radius, x},
          y0{y - radius, y - radius, y, y},
          x1{x, x + radius, x, x + radius},
          y1{y, y, y + radius, y + radius} {}
};

// One pixel, its squares clipped to the picture: the least varying square's mean, the first of
// equals.
void filterPixel(const Sums& sums, float* p, int x, int y, int w, int h, int radius) {
    const Squares squares(x, y, radius);
    double best = 1e9;
    double mean[3] = {0, 0, 0};
    for (int s = 0; s < 4; ++s) {
        const int x0 = std::max(squares.x0[s], 0), y0 = std::max(squares.y0[s], 0);
        const int x1 = std::min(squares.x1[s], w - 1), y1 = std::min(squares.y1[s], h - 1);
        const double n = static_cast<double>((x1 - x0 + 1) * (y1 - y0 + 1));
        const double m = sums.box(kLuminance, x0, y0, x1, y1) / n;
        const double variance = sums.box(kLuminanceSquared, x0, y0, x1, y1) / n - m * m;
        if (variance < best) {
            best = variance;
            for (int c = 0; c < 3; ++c) mean[c] = sums.box(c, x0, y0, x1, y1) / n;
        }
    }
    for (int c = 0; c < 3; ++c) p[c] = static_cast<float>(mean[c]);
}

// Four neighbouring pixels whose squares lie wholly inside the picture, at once: the very
// operations of filterPixel, lane by lane, so the very same values. Each square's sums are
// kept as it wins and divided once at the end, as its mean would have been.
using Four = double __attribute__((vector_size(32)));

[[gnu::always_inline]] inline void filterFour(const Sums& sums, float* p, int x, int y,
                                              int radius) {
    const Squares squares(x, y, radius);
    const double side = static_cast<double>((radius + 1) * (radius + 1));
    const Four n = {side, side, side, side};
    Four best = {1e9, 1e9, 1e9, 1e9};
    Four chosen[3] = {};
    for (int s = 0; s < 4; ++s) {
        const int x0 = squares.x0[s], y0 = squares.y0[s], x1 = squares.x1[s], y1 = squares.y1[s];
        Four box[5];
        for (int c = 0; c < 5; ++c) {
            Four a, b, d, e;
            std::memcpy(&a, sums.at(c, x1 + 1, y1 + 1), sizeof a);
            std::memcpy(&b, sums.at(c, x0, y1 + 1), sizeof b);
            std::memcpy(&d, sums.at(c, x1 + 1, y0), sizeof d);
            std::memcpy(&e, sums.at(c, x0, y0), sizeof e);
            box[c] = a - b - d + e;
        }
        const Four m = box[kLuminance] / n;
        const Four variance = box[kLuminanceSquared] / n - m * m;
        const auto fewer = variance < best;
        best = fewer ? variance : best;
        for (int c = 0; c < 3; ++c) chosen[c] = fewer ? box[c] : chosen[c];
    }
    for (int c = 0; c < 3; ++c) {
        const Four mean = chosen[c] / n;
        for (int lane = 0; lane < 4; ++lane) p[lane * 4 + c] = static_cast<float>(mean[lane]);
    }
}

[[gnu::always_inline]] inline void filterAll(std::vector<float>& pixels, int w, int h, int radius) {
    const Sums sums(pixels, w, h);
    for (int y = 0; y < h; ++y) {
        float* row = &pixels[static_cast<std::size_t>(y) * w * 4];
        int x = 0;
        if (y >= radius && y + radius < h) {
            for (; x < radius && x < w; ++x) filterPixel(sums, row + x * 4, x, y, w, h, radius);
            for (; x + 3 + radius < w; x += 4) filterFour(sums, row + x * 4, x, y, radius);
        }
        for (; x < w; ++x) filterPixel(sums, row + x * 4, x, y, w, h, radius);
    }
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] void filterAvx2(std::vector<float>& pixels, int w, int h, int radius) {
    filterAll(pixels, w, h, radius);
}
#endif

}  // namespace

void plainKuwahara(std::vector<float>& pixels, int w, int h, int radius) {
    filterAll(pixels, w, h, radius);
}

Kuwahara fastestKuwahara() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return filterAvx2;
#endif
    return plainKuwahara;
}

}  // namespace assetgen::paint
