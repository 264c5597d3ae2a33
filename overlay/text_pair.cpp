#include "overlay/text_pair.hpp"

#include <algorithm>
#include <sstream>

#include "overlay/text_places.hpp"

namespace overlay {

namespace {

engine::TextStyle shadowStyle(int size) {
    return {"Verdana", size, {0, 0, 0}};
}

engine::TextStyle mainStyle(int size) {
    return {"Verdana", size, {255, 255, 255}};
}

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
                   const std::string& ground, PairLook look)
    : engine_(engine), content_(content) {
    engine::Group& layer = look.layer != nullptr ? *look.layer : engine.stage().overlay();
    engine::Text& shadow =
        engine.newText(layer, content, place.x + 1, place.y + 1, shadowStyle(look.size));
    const engine::Vec2 topLeft = keptOnStage(place, shadow.size());
    shadow.x += topLeft.x - place.x;
    shadow.y += topLeft.y - place.y;
    engine::Text& main = engine.newText(layer, content, topLeft.x, topLeft.y, mainStyle(look.size));
    shadow.alpha = 0;
    main.alpha = 0;
    shadow_ = engine::Watched<engine::Node>(shadow);
    main_ = engine::Watched<engine::Node>(main);
    if (ground.empty()) return;
    // The ground fits these words, shadow included, with its margin on every side; then the
    // words go back on top of it. Line by line, each piece is as wide as its own line, and the
    // pieces meet without overlapping.
    const double margin = look.groundMargin;
    const engine::Size words = main.size();
    std::vector<std::string> lines;
    if (look.groundByLine) {
        std::istringstream in(content);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    if (lines.size() < 2) lines = {content};
    const double step = words.height / static_cast<double>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double width =
            lines.size() == 1
                ? words.width
                : engine.renderer().renderText(mainStyle(look.size), lines[i])->size.width;
        const double top = topLeft.y + step * static_cast<double>(i) - (i == 0 ? margin : 0);
        const double bottom = topLeft.y + step * static_cast<double>(i + 1) +
                              (i + 1 == lines.size() ? 1 + margin : 0);
        engine::Image& piece = engine.newImageRect(layer, ground, topLeft.x - margin, top,
                                                   {width + 1 + 2 * margin, bottom - top});
        piece.alpha = 0;
        grounds_.emplace_back(piece);
    }
    layer.insert(shadow);
    layer.insert(main);
}

std::vector<engine::Watched<engine::Node>> TextPair::parts() const {
    std::vector<engine::Watched<engine::Node>> all = grounds_;
    all.push_back(shadow_);
    all.push_back(main_);
    return all;
}

void TextPair::fade(double alpha, double time, double mainDelay, double shadowDelay) {
    for (const engine::Watched<engine::Node>& part : parts()) {
        if (engine::Node* node = part.get()) {
            const double delay = node == shadow_.get() ? shadowDelay : mainDelay;
            engine_.tween(*node, {.alpha = alpha}, {.time = time, .delay = delay}, fades_.token());
            fadesEnd_ = std::max(fadesEnd_, engine_.now() + delay + time);
        }
    }
}

bool TextPair::isShowing() const {
    const engine::Node* main = main_.get();
    if (main == nullptr) return false;
    return main->alpha > 0 || engine_.now() < fadesEnd_;
}

void TextPair::stop() {
    fades_.renew();
    fadesEnd_ = 0;
}

void TextPair::setAlpha(double alpha) {
    stop();
    for (const engine::Watched<engine::Node>& part : parts()) {
        if (engine::Node* node = part.get()) node->alpha = alpha;
    }
}

void TextPair::retire(double time) {
    stop();
    for (const engine::Watched<engine::Node>& part : parts()) {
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
    for (const engine::Watched<engine::Node>& part : parts()) {
        if (engine::Node* node = part.get()) node->removeSelf();
    }
}

}  // namespace overlay
