#pragma once
// Where a caption goes in the readable look, and where its lines break: its place's top-left
// corner, unless the larger type would run off the stage. From the first line too wide for the
// room right of the place on, the words are broken afresh between them (the lines before it stay
// as written); a text that would then reach lower than its foot allows (at most the stage's
// margin above its bottom) is lifted as far as it must be.

#include <functional>
#include <string>

#include "engine/geometry.hpp"
#include "engine/stage.hpp"

namespace overlay {

struct ReadableLayout {
    std::string lines;  // the words with their line breaks
    engine::Vec2 topLeft;
};

// The size a text would take in the readable type.
using MeasureText = std::function<engine::Size(const std::string&)>;

ReadableLayout layReadable(const std::string& text, engine::Vec2 place, const MeasureText& measure,
                           double lowestFoot = engine::kStageHeight);

}  // namespace overlay
