#include "tools/assetgen/paint/noise.hpp"

#include <cmath>
#include <vector>

namespace assetgen::paint {

namespace {

std::uint32_t mixBits(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

double smooth(double t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

std::uint32_t seedOf(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return mixBits(hash);
}

double hashUnit(int x, int y, std::uint32_t seed) {
    const std::uint32_t h = mixBits(static_cast<std::uint32_t>(x) * 0x27d4eb2du ^
                                    mixBits(static_cast<std::uint32_t>(y) + seed));
    return (h >> 8) / 16777216.0;
}

namespace {

// A lattice cell's four corner values. Neighbouring pixels mostly fall in one cell, so fbm keeps
// the last cell each of its octaves read instead of hashing its corners again.
struct Cell {
    int ix = 0, iy = 0;
    std::uint32_t seed = 0;
    bool known = false;
    double a = 0, b = 0, c = 0, d = 0;
};

constexpr int kKeptOctaves = 8;
thread_local Cell lastCells[kKeptOctaves];

// Keeps in `cell` the corners of the lattice cell (ix, iy), hashing them only if it held another.
void enter(Cell& cell, int ix, int iy, std::uint32_t seed) {
    if (!cell.known || cell.ix != ix || cell.iy != iy || cell.seed != seed) {
        cell = {ix,
                iy,
                seed,
                true,
                hashUnit(ix, iy, seed),
                hashUnit(ix + 1, iy, seed),
                hashUnit(ix, iy + 1, seed),
                hashUnit(ix + 1, iy + 1, seed)};
    }
}

// The noise at (tx, ty) of the way across the cell, smoothed.
double within(const Cell& cell, double tx, double ty) {
    const double a = cell.a, b = cell.b, c = cell.c, d = cell.d;
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double noiseIn(double x, double y, std::uint32_t seed, Cell& cell) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    enter(cell, static_cast<int>(fx), static_cast<int>(fy), seed);
    return within(cell, smooth(x - fx), smooth(y - fy));
}

}  // namespace

double valueNoise(double x, double y, std::uint32_t seed) {
    Cell cell;
    return noiseIn(x, y, seed, cell);
}

double fbm(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0;
    double weight = 0.5;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        Cell fresh;
        Cell& cell = octave < kKeptOctaves ? lastCells[octave] : fresh;
        sum += weight * noiseIn(x, y, seed + 101u * static_cast<std::uint32_t>(octave), cell);
        total += weight;
        x *= 2.03;
        y *= 2.03;
        weight *= 0.5;
    }
    return sum / total;
}

void fbmRow(const double* xs, int count, double y, int octaves, std::uint32_t seed, double* out) {
    // Octave by octave over the whole row, as fbm goes octave by octave for each point.
    std::vector<double> x(xs, xs + count), sum(static_cast<std::size_t>(count), 0.0);
    double weight = 0.5;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const std::uint32_t octaveSeed = seed + 101u * static_cast<std::uint32_t>(octave);
        const double fy = std::floor(y);
        const int iy = static_cast<int>(fy);
        const double ty = smooth(y - fy);
        Cell cell;
        for (int i = 0; i < count; ++i) {
            const double fx = std::floor(x[i]);
            enter(cell, static_cast<int>(fx), iy, octaveSeed);
            const double noise = within(cell, smooth(x[i] - fx), ty);
            sum[i] += weight * noise;
            x[i] *= 2.03;
        }
        total += weight;
        y *= 2.03;
        weight *= 0.5;
    }
    for (int i = 0; i < count; ++i) out[i] = sum[i] / total;
}

double Rng::unit() {
    state_ += 0x9e3779b97f4a7c15ull;  // splitmix64
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return (z >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace assetgen::paint
