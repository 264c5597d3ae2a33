// Noise worked out a row at a time is the noise of each point on its own, to the last bit.

#include <gtest/gtest.h>

#include <vector>

#include "tools/assetgen/paint/noise.hpp"

namespace {

TEST(Noise, ARowOfFractalNoiseIsEachPointsOwn) {
    // Points across many lattice cells and within one, left of zero and right, going back as well
    // as on; rows above zero and below; more octaves than fbm keeps cells for.
    std::vector<double> xs;
    for (int i = 0; i < 300; ++i) xs.push_back(-3.7 + i * 0.031);
    for (int i = 0; i < 40; ++i) xs.push_back(12.5 - i * 0.4);
    for (double y : {0.0, 0.3, -2.25, 41.9}) {
        for (int octaves : {1, 4, 5, 10}) {
            std::vector<double> row(xs.size());
            assetgen::paint::fbmRow(xs.data(), static_cast<int>(xs.size()), y, octaves, 77,
                                    row.data());
            for (std::size_t i = 0; i < xs.size(); ++i) {
                ASSERT_EQ(row[i], assetgen::paint::fbm(xs[i], y, octaves, 77))
                    << "x " << xs[i] << ", y " << y << ", octaves " << octaves;
            }
        }
    }
}

}  // namespace
