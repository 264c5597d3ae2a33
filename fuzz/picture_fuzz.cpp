// A PNG of whatever bytes, through the pictures' PNG decoder: it ends, soon, in a picture of the
// size its header gives (within the limits) or in an error with a reason, and never crashes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sdl/picture_file.hpp"
#include "engine/sdl/png_decoder.hpp"
#include "fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::vector<unsigned char> pixels;
    const std::vector<unsigned char> bytes(data, data + size);
    std::string error;
    const engine::sdl::SurfacePtr picture(engine::sdl::decodePng(bytes, pixels, error));
    if (!picture) {
        fuzz::check(!error.empty(), "a picture that does not decode says why");
        return 0;
    }
    fuzz::check(picture->w > 0 && picture->h > 0 &&
                    engine::sdl::withinPictureBounds(static_cast<unsigned>(picture->w),
                                                     static_cast<unsigned>(picture->h)),
                "a decoded picture is within the limits");
    fuzz::check(picture->pitch == picture->w * 4, "a decoded picture has 32-bit pixels");
    return 0;
}
