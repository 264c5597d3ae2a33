/*
 * Moves a keyboard focus over the touchable areas of the stage and turns Enter or Space into a
 * touch there. places() works out afresh, on each call, the areas that a touch can reach, each
 * with a point that reaches it, in reading order. mark_ keeps only the owner, number and name of
 * the chosen area, and current() looks that up in a fresh list, so the focus follows a changing
 * scene. move() steps the mark along the list, touch() sends Began and Ended at the point found,
 * and key() chooses between them.
 */
#include "engine/place_focus.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"

namespace engine {

namespace {

// Places one above another by less than this read as one row with the ones beside them.
constexpr double kRowBand = 48;
// The points tried across an area, each way, where its centre is taken by something else.
constexpr int kProbes = 9;

// Clips to the stage: left -20 with width 50 becomes left 0 with width 30. A rectangle wholly
// outside ends with a zero width or height, which pointOf turns away.
Rect onStage(const Rect& r) {
    const double left = std::max(r.left, 0.0), top = std::max(r.top, 0.0);
    const double right = std::min(r.right(), kStageWidth);
    const double bottom = std::min(r.bottom(), kStageHeight);
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

Vec2 centreOf(const Rect& r) {
    return {r.left + r.width / 2, r.top + r.height / 2};
}

bool holds(const Rect& r, Vec2 p) {
    return p.x >= r.left && p.x <= r.right() && p.y >= r.top && p.y <= r.bottom();
}

void sortInReadingOrder(std::vector<Place>& places) {
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.point.y < b.point.y; });
    std::vector<int> rows(places.size());
    int row = 0;
    for (std::size_t i = 1; i < places.size(); ++i) {
        // Each place is measured against the one just above it, not the first of its row, so a row
        // can grow: heights 0, 40 and 80 are one row, while 0, 40 and 100 break before the last.
        if (places[i].point.y > places[i - 1].point.y + kRowBand) ++row;
        rows[i] = row;
    }
    // Indices are sorted, not the places, because `rows` goes by the old positions; the places are
    // moved only once the comparing is done.
    std::vector<std::size_t> order(places.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (rows[a] != rows[b]) return rows[a] < rows[b];
        return places[a].point.x < places[b].point.x;
    });
    std::vector<Place> sorted;
    sorted.reserve(places.size());
    for (std::size_t i : order) sorted.push_back(std::move(places[i]));
    places = std::move(sorted);
}

}  // namespace

bool PlaceFocus::goesTo(const Node& owner, std::size_t area, const std::vector<Area>& areas,
                        Vec2 point) const {
    if (engine_.takerAt(point) != &owner) return false;
    // Where areas of one node overlap, the first that holds the point has it, so an area wholly
    // under earlier ones gets no place.
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (holds(areas[i].rect, point)) return i == area;
    }
    return false;
}

std::optional<Vec2> PlaceFocus::pointOf(const Node& owner, std::size_t area,
                                        const std::vector<Area>& areas) const {
    const Rect r = onStage(areas[area].rect);
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    const Vec2 centre = centreOf(r);
    if (goesTo(owner, area, areas, centre)) return centre;
    std::vector<Vec2> probes;
    for (int i = 0; i < kProbes; ++i) {
        for (int j = 0; j < kProbes; ++j) {
            // The points are the centres of a 9 by 9 grid of cells: across a width of 90 they lie
            // at 5, 15 and so on to 85. None is on the edge, where a neighbour might hold it too.
            probes.push_back(
                {r.left + r.width * (i + 0.5) / kProbes, r.top + r.height * (j + 0.5) / kProbes});
        }
    }
    const auto distance = [&](Vec2 p) { return std::hypot(p.x - centre.x, p.y - centre.y); };
    std::stable_sort(probes.begin(), probes.end(),
                     [&](Vec2 a, Vec2 b) { return distance(a) < distance(b); });
    // Nearest to the centre first, so the touch lands as near the middle as the grid allows.
    for (Vec2 p : probes) {
        if (goesTo(owner, area, areas, p)) return p;
    }
    return std::nullopt;
}

std::vector<Place> PlaceFocus::places() const {
    std::vector<Place> places;
    // The mark is left as it is, so current() can find the place again after the video unless
    // move() has hidden it meanwhile.
    if (engine_.video().isPlaying()) return places;
    for (Node* node : engine_.stage().touchables(!engine_.director().inTransition())) {
        const std::vector<Area> areas = node->touchAreas();
        const std::vector<Quad> outlines = node->touchOutlines();
        for (std::size_t i = 0; i < areas.size() && i < outlines.size(); ++i) {
            if (const auto point = pointOf(*node, i, areas)) {
                places.push_back({node, i, areas[i].name, outlines[i], *point});
            }
        }
    }
    sortInReadingOrder(places);
    return places;
}

std::optional<Place> PlaceFocus::current() const {
    if (!mark_) return std::nullopt;
    const Node* owner = mark_->owner.get();
    if (owner == nullptr) return std::nullopt;
    std::optional<Place> sameName, sameArea;
    for (Place& place : places()) {
        if (place.owner != owner) continue;
        const bool named = !mark_->name.empty() && place.name == mark_->name;
        if (named && place.area == mark_->area) return place;
        // Areas that come and go before it renumber it; its name still finds it. Two areas of
        // one name are told apart by their number while it holds, so Tab never turns back.
        if (named && !sameName) sameName = place;
        if (place.area == mark_->area && !sameArea) sameArea = place;
    }
    // When the name is gone, whatever area now has the old number takes the focus. With neither,
    // nothing is focused though the mark remains.
    return sameName ? sameName : sameArea;
}

bool PlaceFocus::move(int step) {
    const std::vector<Place> all = places();
    if (all.empty()) {
        hide();
        return false;
    }
    const std::optional<Place> now = current();
    const auto count = static_cast<int>(all.size());
    // With nothing focused, a step forward starts at the first place and a step back at the last.
    int index = step > 0 ? 0 : count - 1;
    if (now) {
        for (int i = 0; i < count; ++i) {
            if (all[static_cast<std::size_t>(i)].owner == now->owner &&
                all[static_cast<std::size_t>(i)].area == now->area) {
                // The remainder of a negative number is negative in C++, hence the second one:
                // from 0 of 5, a step of -1 gives -1, then 4.
                index = ((i + step) % count + count) % count;
                break;
            }
        }
    }
    const Place& next = all[static_cast<std::size_t>(index)];
    // Set before the listener runs, so that a listener asking for the current place gets the new
    // one.
    mark_ = Mark{Watched<Node>(*next.owner), next.area, next.name};
    if (listener_) listener_(next);
    return true;
}

bool PlaceFocus::touch() {
    const std::optional<Place> place = current();
    // A finger or the mouse held on something keeps its touch: a key's would end it elsewhere.
    if (!place || engine_.focus() != nullptr) return false;
    // `place` is a copy, so Ended goes to the same point even if Began changes the scene.
    engine_.dispatchTouch(TouchPhase::Began, place->point.x, place->point.y);
    engine_.dispatchTouch(TouchPhase::Ended, place->point.x, place->point.y);
    return true;
}

// True means the key is used up. Tab, Down, BackTab, Up and Left are used up even when there is no
// place to go to.
bool PlaceFocus::key(Key key) {
    const bool shown = isShown();
    switch (key) {
        case Key::Tab:
        case Key::Down:
            move(1);
            return true;
        case Key::BackTab:
        case Key::Up:
        case Key::Left:
            move(-1);
            return true;
        case Key::Right:
            // While no focus is shown, Right is left to advance the scene if that would do
            // something; once one is shown it moves the focus.
            if (!shown && engine_.advanceWouldAct()) return false;
            move(1);
            return true;
        case Key::Enter:
        case Key::Space:
            if (shown) return touch();
            if (engine_.advanceWouldAct()) return false;
            // The first press only brings the focus up; the next one touches.
            return move(1);
        default:
            return false;
    }
}

}  // namespace engine
