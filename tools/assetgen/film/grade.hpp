#pragma once
// Grading one row of a film's frame, the per-pixel half of the films' look (see look.hpp). The
// plain build's code, and a copy for wider vector units where the processor has them: both give
// the same bytes, so a film is the same whichever machine makes it.

#include <cstdint>

namespace assetgen::film {

// Grades `row` (kWidth pixels) in place: each pixel part of the way to its luminance by
// `desaturate` (0..256, the accent red spared), through the per-channel `curve` (b, g, r), darkened
// by the vignette's `shade` (256 = untouched) and with `grain` added.
using GradeRow = void (*)(std::uint32_t* row, const std::uint16_t* shade, const std::int8_t* grain,
                          const std::uint8_t (*curve)[256], int desaturate);

void plainGradeRow(std::uint32_t* row, const std::uint16_t* shade, const std::int8_t* grain,
                   const std::uint8_t (*curve)[256], int desaturate);
// The fastest grade this processor runs.
GradeRow fastestGradeRow();

}  // namespace assetgen::film
