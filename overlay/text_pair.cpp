#include "overlay/text_pair.hpp"

namespace overlay {

namespace {

const engine::TextStyle kShadowStyle{"Verdana", 24, {0, 0, 0}};
const engine::TextStyle kMainStyle{"Verdana", 24, {255, 255, 255}};

}  // namespace

TextPair::TextPair(engine::Engine& engine, const std::string& content, engine::Vec2 topLeft)
    : engine_(engine), content_(content) {
    engine::Group& layer = engine.stage().overlay();
    engine::Text& shadow =
        engine.newText(layer, content, topLeft.x + 1, topLeft.y + 1, kShadowStyle);
    engine::Text& main = engine.newText(layer, content, topLeft.x, topLeft.y, kMainStyle);
    shadow.alpha = 0;
    main.alpha = 0;
    shadow_ = engine::Watched<engine::Text>(shadow);
    main_ = engine::Watched<engine::Text>(main);
}

void TextPair::fade(double alpha, double time, double mainDelay, double shadowDelay) {
    std::erase_if(fades_, [](const engine::TweenHandle& h) { return !h.isActive(); });
    if (engine::Text* text = shadow_.get()) {
        fades_.push_back(
            engine_.tween(*text, {.alpha = alpha}, {.time = time, .delay = shadowDelay}));
    }
    if (engine::Text* text = main_.get()) {
        fades_.push_back(
            engine_.tween(*text, {.alpha = alpha}, {.time = time, .delay = mainDelay}));
    }
}

void TextPair::stop() {
    for (engine::TweenHandle& h : fades_) h.cancel();
    fades_.clear();
}

void TextPair::retire(double time) {
    stop();
    for (const engine::Watched<engine::Text>& part : {shadow_, main_}) {
        engine::Text* text = part.get();
        if (text == nullptr) continue;
        engine_.tween(*text, {.alpha = 0}, {.time = time, .onComplete = [part] {
                                                if (engine::Text* still = part.get())
                                                    still->removeSelf();
                                            }});
    }
}

void TextPair::remove() {
    stop();
    for (const engine::Watched<engine::Text>& part : {shadow_, main_}) {
        if (engine::Text* text = part.get()) text->removeSelf();
    }
}

}  // namespace overlay
