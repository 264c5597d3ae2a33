/*
 * Draws a page of past lines upward from the bottom of the screen and tracks which line has the
 * focus. Opening, stepping and touching all go through focus(), which settles the page, has draw()
 * rebuild the words and then tells the listener. No word object survives a redraw: draw() clears
 * the old ones and makes new ones from focused_, bottom_ and status_. The entries it leaves behind
 * serve focus() for paging and touched() for hit testing.
 */
#include "overlay/history_view.hpp"

#include <algorithm>

#include "engine/stage.hpp"
#include "overlay/layout.hpp"
#include "overlay/readable_layout.hpp"
#include "overlay/setting_word.hpp"

namespace overlay {

namespace {

constexpr double kLeft = 60;
constexpr double kTitleTop = 22;
constexpr double kLinesTop = 76;
constexpr double kLinesBottom = 540;
constexpr double kHintTop = 558;
// Half of this gap above and below each line also counts as that line when touched.
constexpr double kGap = 16;
constexpr double kFocusMargin = 8;
constexpr int kHintSize = 20;
// The lines not under the focus stay readable, a step back from the one that is.
constexpr double kOtherLineAlpha = 0.7;

}  // namespace

HistoryView::HistoryView(engine::Engine& engine, const TextHistory& history)
    : engine_(engine), history_(history) {}

HistoryView::~HistoryView() {
    // The dimmed image's touch handler captures this view, so the layer must go with it.
    close();
}

void HistoryView::open(HistoryStatus status) {
    status_ = status;
    if (!isOpen()) {
        engine::Group& layer = engine_.newGroup(engine_.stage().overlay());
        layer.name = "text history";
        layer_ = engine::Watched<engine::Group>(layer);
        engine::Image& dim = engine_.newImageRect(layer, layout::kHistoryDimImage, 0, 0,
                                                  {engine::kStageWidth, engine::kStageHeight});
        dim.placeName = "the text history";
        dim.setTouchHandler([this](const engine::TouchEvent& event) { return touched(event); });
        dim.setListening(true);
    }
    // Both count and bottom_ are unsigned, so an empty history is set to 0 rather than wrapping on
    // count - 1. Resetting bottom_ here matters on reopening, since focus() alone would keep a
    // page left further back.
    const std::size_t count = history_.lines().size();
    bottom_ = count == 0 ? 0 : count - 1;
    focus(bottom_);
}

void HistoryView::clearWords() {
    for (Entry& entry : entries_) entry.pair->remove();
    for (auto& label : labels_) label->remove();
    entries_.clear();
    labels_.clear();
}

void HistoryView::close() {
    clearWords();
    if (engine::Node* layer = layer_.get()) layer->removeSelf();
    // isOpen() reads this handle, and a later open() builds a new layer once it is empty.
    layer_ = {};
}

void HistoryView::refresh(HistoryStatus status) {
    status_ = status;
    if (isOpen()) draw();
}

bool HistoryView::move(int step) {
    const auto count = static_cast<long>(history_.lines().size());
    const long to = static_cast<long>(focused_) + step;
    if (!isOpen() || to < 0 || to >= count) return false;
    focus(static_cast<std::size_t>(to));
    return true;
}

std::string HistoryView::focusedLine() const {
    const auto& lines = history_.lines();
    // An empty history yields the kHistoryEmpty text, which the focus listener hears too.
    return focused_ < lines.size() ? lines[focused_] : std::string(kHistoryEmpty);
}

void HistoryView::focus(std::size_t line) {
    focused_ = line;
    // Keeps bottom_ at or past the focus, so a newer line pulls the page forward.
    bottom_ = std::max(bottom_, line);
    draw();
    // Older than the lines drawn: the page turns back until it is among them.
    while (!entries_.empty() && entries_.back().line > line && bottom_ > 0) {
        --bottom_;
        draw();
    }
    if (focusHeard_) focusHeard_(focusedLine());
}

void HistoryView::draw() {
    clearWords();
    engine::Group* open = layer_.get();
    if (open == nullptr) return;
    engine::Group& layer = *open;
    // Above whatever came into the overlay layer since it opened.
    engine_.stage().overlay().insert(layer);

    const auto label = [&](const std::string& words, engine::Vec2 at, int size) {
        labels_.push_back(std::make_unique<TextPair>(engine_, words, at, std::string(),
                                                     PairLook{.size = size, .layer = &layer}));
        labels_.back()->setAlpha(1);
    };
    label(kHistoryTitle, {kLeft, kTitleTop}, places::kTextSize);
    const std::string status = std::string(status_.voice ? kVoiceOnWord : kVoiceOffWord) + "    " +
                               (status_.readable ? kReadableOnWord : kReadableOffWord);
    const engine::TextStyle statusStyle{.size = kHintSize};
    // Measured at the size it is drawn in, so the text ends kLeft short of the right edge.
    const double statusWidth = engine_.renderer().renderText(statusStyle, status)->size.width;
    label(status, {engine::kStageWidth - kLeft - statusWidth, kTitleTop + 4}, kHintSize);
    label(kHistoryHint, {kLeft, kHintTop}, kHintSize);

    // The readable look holds here too: the larger type, broken afresh where a line is too wide.
    const int size = status_.readable ? places::kReadableTextSize : places::kTextSize;
    const engine::TextStyle style{.size = size};
    const auto measure = [&](const std::string& words) {
        return engine_.renderer().renderText(style, words)->size;
    };
    const auto& lines = history_.lines();
    const std::string emptyLine = kHistoryEmpty;
    double cursor = kLinesBottom;
    // The signed counter can reach -1 and end the loop. An empty history still gets one pass, for
    // its placeholder text.
    for (long line = static_cast<long>(std::min(bottom_, lines.size())); line >= 0; --line) {
        const auto index = static_cast<std::size_t>(line);
        if (index >= lines.size() && !lines.empty()) continue;
        const std::string& words = lines.empty() ? emptyLine : lines[index];
        const std::string drawn =
            status_.readable ? layReadable(words, {kLeft, 0}, measure).lines : words;
        const double height = measure(drawn).height;
        const double top = cursor - height;
        if (top < kLinesTop && !entries_.empty()) break;
        const bool focused = index == focused_ || lines.empty();
        auto pair = std::make_unique<TextPair>(
            engine_, drawn, engine::Vec2{kLeft, top},
            focused ? std::string(layout::kHistoryFocusImage) : std::string(),
            PairLook{.size = size, .groundMargin = kFocusMargin, .layer = &layer});
        pair->setAlpha(focused ? 1 : kOtherLineAlpha);
        entries_.push_back({index, std::move(pair), top, cursor});
        cursor = top - kGap;
        if (lines.empty()) break;
    }
}

bool HistoryView::touched(const engine::TouchEvent& event) {
    if (event.phase == engine::TouchPhase::Began) {
        for (const Entry& entry : entries_) {
            // Neighbouring bands meet midway in the gap, leaving no dead strip between lines. The
            // placeholder of an empty history fails the size test, and the line already focused is
            // not announced again.
            if (event.y >= entry.top - kGap / 2 && event.y <= entry.bottom + kGap / 2 &&
                entry.line < history_.lines().size() && entry.line != focused_) {
                // This rebuilds entries_, so the loop over it has to stop right after.
                focus(entry.line);
                break;
            }
        }
    }
    // Nothing beneath the history hears a touch while it is open.
    return true;
}

}  // namespace overlay
