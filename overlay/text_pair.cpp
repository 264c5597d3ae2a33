#include "overlay/text_pair.hpp"

#include <algorithm>

namespace overlay {

namespace {

engine::TextStyle shadowStyle(int size) {
    return {"Verdana", size, {0, 0, 0}};
}

engine::TextStyle mainStyle(int size) {
    return {"Verdana", size, {255, 255, 255}};
}

}  // namespace

TextPair::TextPair(engine::Engine& engine, const std::string& content, engine::Vec2 topLeft,
                   const std::string& ground, PairLook look)
    : engine_(engine), content_(content) {
    engine::Group& layer = look.layer != nullptr ? *look.layer : engine.stage().overlay();
    engine::Text& shadow =
        engine.newText(layer, content, topLeft.x + 1, topLeft.y + 1, shadowStyle(look.size));
    engine::Text& main = engine.newText(layer, content, topLeft.x, topLeft.y, mainStyle(look.size));
    shadow.alpha = 0;
    main.alpha = 0;
    shadow_ = engine::Watched<engine::Node>(shadow);
    main_ = engine::Watched<engine::Node>(main);
    if (ground.empty()) return;
    // The ground fits these words, shadow included, with its margin on every side; then the
    // words go back on top of it.
    const double margin = look.groundMargin;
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
    std::erase_if(fades_, [](const engine::TweenHandle& h) { return !h.isActive(); });
    const std::pair<engine::Watched<engine::Node>, double> parts[] = {
        {ground_, mainDelay}, {shadow_, shadowDelay}, {main_, mainDelay}};
    for (const auto& [part, delay] : parts) {
        if (engine::Node* node = part.get()) {
            fades_.push_back(
                engine_.tween(*node, {.alpha = alpha}, {.time = time, .delay = delay}));
        }
    }
}

bool TextPair::isShowing() const {
    const engine::Node* main = main_.get();
    if (main == nullptr) return false;
    return main->alpha > 0 ||
           std::any_of(fades_.begin(), fades_.end(),
                       [](const engine::TweenHandle& h) { return h.isActive(); });
}

void TextPair::stop() {
    for (engine::TweenHandle& h : fades_) h.cancel();
    fades_.clear();
}

void TextPair::setAlpha(double alpha) {
    stop();
    for (const engine::Watched<engine::Node>& part : {ground_, shadow_, main_}) {
        if (engine::Node* node = part.get()) node->alpha = alpha;
    }
}

engine::Rect TextPair::bounds() const {
    const engine::Node* main = main_.get();
    if (main == nullptr) return {};
    const engine::Size size = main->size();
    return {main->x - size.width / 2, main->y - size.height / 2, size.width, size.height};
}

void TextPair::retire(double time) {
    stop();
    for (const engine::Watched<engine::Node>& part : {ground_, shadow_, main_}) {
        engine::Node* node = part.get();
        if (node == nullptr) continue;
        engine_.tween(*node, {.alpha = 0}, {.time = time, .onComplete = [part] {
                                                if (engine::Node* still = part.get())
                                                    still->removeSelf();
                                            }});
    }
}

void TextPair::remove() {
    stop();
    for (const engine::Watched<engine::Node>& part : {ground_, shadow_, main_}) {
        if (engine::Node* node = part.get()) node->removeSelf();
    }
}

}  // namespace overlay
