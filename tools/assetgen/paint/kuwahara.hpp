#pragma once
// The brushwork of the stills' finish: a Kuwahara filter over a picture's floating-point
// channels.

#include <vector>

namespace assetgen::paint {

// Each pixel of `pixels` (w x h, four floats a pixel: b, g, r, a) takes, in its b, g and r, the
// mean of whichever of its four corner squares of side radius + 1 varies least in luminance,
// which flattens texture into strokes while keeping edges. Alpha is left as it is. The plain
// build's code, and a copy for wider vector units where the processor has them: both give the
// same values, so a picture is the same whichever machine makes it.
using Kuwahara = void (*)(std::vector<float>& pixels, int w, int h, int radius);

void plainKuwahara(std::vector<float>& pixels, int w, int h, int radius);
// The fastest this processor runs.
Kuwahara fastestKuwahara();

}  // namespace assetgen::paint
