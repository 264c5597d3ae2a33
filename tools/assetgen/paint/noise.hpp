#pragma once
// Seeded noise, so that every run paints the same pictures: a hash of the picture's name seeds
// everything random in it.

#include <cstdint>
#include <string>

namespace assetgen::paint {

std::uint32_t seedOf(const std::string& text);

// Smooth value noise in [0, 1], one unit per lattice cell.
double valueNoise(double x, double y, std::uint32_t seed);
// Fractal sum of `octaves` layers of value noise, each twice as fine and half as strong; [0, 1].
double fbm(double x, double y, int octaves, std::uint32_t seed);
// fbm at each of `count` points (xs[i], y) of one row into out[i], each the very value fbm gives
// it: what the row's points share is worked out once for them all.
void fbmRow(const double* xs, int count, double y, int octaves, std::uint32_t seed, double* out);
// One hashed value in [0, 1) for a lattice point: grain.
double hashUnit(int x, int y, std::uint32_t seed);

// A small deterministic generator for placing things (trees, stones, stars).
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    double unit();  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

  private:
    std::uint64_t state_;
};

}  // namespace assetgen::paint
