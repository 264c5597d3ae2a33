#include "overlay/text_pair.hpp"

#include <algorithm>

#include "overlay/text_places.hpp"

namespace overlay {

namespace {

const engine::TextStyle kShadowStyle{"Verdana", 24, {0, 0, 0}};
const engine::TextStyle kMainStyle{"Verdana", 24, {255, 255, 255}};

// Where words of `size` go, asked for at `place`: there, unless they would come nearer an edge of
// the stage than its margin, shadow included; then moved in just far enough. Words that no place
// would show whole stay where they were asked for.
engine::Vec2 keptOnStage(engine::Vec2 place, engine::Size size) {
    const double margin = places::kStageMargin;
    const auto along = [margin](double at, double extent, double stage) {
        const double last = stage - margin - extent - 1;
        return last < margin ? at : std::clamp(at, margin, last);
    };
    return {along(place.x, size.width, engine::kStageWidth),
            along(place.y, size.height, engine::kStageHeight)};
}

}  // namespace

TextPair::TextPair(engine::Engine& engine, const std::string& content, engine::Vec2 place,
                   const std::string& ground)
    : engine_(engine), content_(content) {
    engine::Group& layer = engine.stage().overlay();
    engine::Text& shadow = engine.newText(layer, content, place.x + 1, place.y + 1, kShadowStyle);
    const engine::Vec2 topLeft = keptOnStage(place, shadow.size());
    shadow.x += topLeft.x - place.x;
    shadow.y += topLeft.y - place.y;
    engine::Text& main = engine.newText(layer, content, topLeft.x, topLeft.y, kMainStyle);
    shadow.alpha = 0;
    main.alpha = 0;
    shadow_ = engine::Watched<engine::Node>(shadow);
    main_ = engine::Watched<engine::Node>(main);
    if (ground.empty()) return;
    // The ground fits these words, shadow included, with its margin on every side; then the
    // words go back on top of it.
    const double margin = places::kGroundMargin;
    const engine::Size words = main.size();
    engine::Image& picture =
        engine.newImageRect(layer, ground, topLeft.x - margin, topLeft.y - margin,
                            {words.width + 1 + 2 * margin, words.height + 1 + 2 * margin});
    picture.alpha = 0;
    ground_ = engine::Watched<engine::Node>(picture);
    layer.insert(shadow);
    layer.insert(main);
}

void TextPair::fade(double alpha, double time, double mainDelay, double shadowDelay) {
    const std::pair<engine::Watched<engine::Node>, double> parts[] = {
        {ground_, mainDelay}, {shadow_, shadowDelay}, {main_, mainDelay}};
    for (const auto& [part, delay] : parts) {
        if (engine::Node* node = part.get()) {
            engine_.tween(*node, {.alpha = alpha}, {.time = time, .delay = delay}, fades_.token());
        }
    }
}

void TextPair::stop() {
    fades_.renew();
}

void TextPair::retire(double time) {
    stop();
    for (const engine::Watched<engine::Node>& part : {ground_, shadow_, main_}) {
        engine::Node* node = part.get();
        if (node == nullptr) continue;
        // Owned by the part it removes: it outlives the pair, which a replacement lets go.
        engine_.tween(*node, {.alpha = 0},
                      {.time = time, .onComplete = [part] { part.get()->removeSelf(); }},
                      node->lifeToken());
    }
}

void TextPair::remove() {
    stop();
    for (const engine::Watched<engine::Node>& part : {ground_, shadow_, main_}) {
        if (engine::Node* node = part.get()) node->removeSelf();
    }
}

}  // namespace overlay
