/*
 * Builds a room's picture and pickups from its row and routes each touch on the picture through
 * the first spots, the row's hotspots and the last spots. The touch, actsAt and activeAreas apply
 * the same conditions in the same order, so a change to that order in one must be made in the
 * others. create has to run before picture() or pickup() is used, as it sets the pointers they
 * follow.
 */
#include "rooms/room.hpp"

#include <algorithm>

namespace rooms {

void Room::create(const engine::Params&) {
    picture_ = &image(row_.picture, 0, 0);
    bindLikeThePicture(*picture_);
    for (const Pickup& pickup : row_.pickups) place(pickup);
    act(row_.onCreate);
}

void Room::bindLikeThePicture(engine::Node& node) {
    bind(node, [this](const engine::TouchEvent& event) { return began(event) && touched(event); });
    // It takes a touch only where a region acts: the cursor and the reveal ask so.
    node.setHitShape({.takes = [this](engine::Vec2 p) { return actsAt(p.x, p.y); },
                      .areas = [this] { return activeAreas(); }});
}

void Room::enter(const engine::Params&) {
    act(row_.onEnter);
}

void Room::place(const Pickup& pickup) {
    engine::Image& piece = image(pickup.image, 0, 0);
    piece.placeName = pickup.name;
    const engine::Size size = piece.size();
    // A 100 by 60 piece at (200, 300) gets its centre at (250, 330); at scale 0.5 its visible
    // corner is then (225, 315).
    if (pickup.placed == Placed::TopLeft) {
        // The corner is where the picture at scale 1 would have it; scaling is about the centre.
        piece.x = pickup.x + size.width / 2;
        piece.y = pickup.y + size.height / 2;
    } else {
        piece.x = pickup.x;
        piece.y = pickup.y;
    }
    piece.xScale = piece.yScale = pickup.scale;
    // A piece found on an earlier visit is neither seen nor touchable.
    piece.alpha = recorded(pickup.variable) ? 0 : 1;
    bind(piece, [this, &pickup, &piece](const engine::TouchEvent& event) {
        return began(event) && pickUp(pickup, piece);
    });
    // Kept in the row's order, so pickup(i) is the image of row().pickups[i].
    pickups_.push_back(&piece);
}

bool Room::pickUp(const Pickup& pickup, engine::Image& image) {
    services.text.displayTextFadeTextMiddle(pickup.text);
    tween(image, {.alpha = 0}, {.time = pickup.fadeOutMs});
    give(pickup.item);
    record(pickup.variable);
    return true;
}

bool Room::touched(const engine::TouchEvent& event) {
    // The first holding spot settles the touch even without an act: a still spot returns false
    // before the text rule, the touch actions and the regions.
    if (const Spot* spot = spotAt(first_, event.x, event.y)) return spot->act && spot->act();
    if (row_.clearsText == ClearsText::First) services.text.fadeOutText();
    act(row_.onTouch);
    if (walk(event.x, event.y)) return true;
    // Also reached when a hotspot has acted but has `handled` false, so one touch can run both a
    // hotspot and a last spot.
    const Spot* spot = spotAt(last_, event.x, event.y);
    return spot != nullptr && spot->act && spot->act();
}

void Room::addSpot(Spot spot, Asked asked) {
    (asked == Asked::BeforeTheRow ? first_ : last_).push_back(std::move(spot));
}

const Spot* Room::spotAt(const std::vector<Spot>& spots, double x, double y) {
    for (const Spot& spot : spots) {
        if (spot.region.contains(x, y) && (!spot.holds || spot.holds())) return &spot;
    }
    return nullptr;
}

bool Room::addAreas(const std::vector<Spot>& spots, std::vector<engine::Area>& areas) {
    for (const Spot& spot : spots) {
        // Skipped before the whole-stage test, so a whole-stage spot hides what follows only while
        // it holds.
        if (spot.holds && !spot.holds()) continue;
        if (spot.act) areas.push_back({areaOf(spot.region), spot.name});
        if (spot.region == kWholeStage) return false;
    }
    return true;
}

bool Room::holds(const When& when) const {
    if (!when.selected.empty() && services.inventory.getSelectedItem() != when.selected)
        return false;
    // all_of and none_of are both true of an empty list, so a default When holds at any time.
    return std::all_of(when.recorded.begin(), when.recorded.end(),
                       [&](const std::string& v) { return recorded(v); }) &&
           std::none_of(when.notRecorded.begin(), when.notRecorded.end(),
                        [&](const std::string& v) { return recorded(v); });
}

const Hotspot* Room::hotspotAt(double x, double y) const {
    for (const Hotspot& hotspot : row_.hotspots) {
        if (hotspot.region.contains(x, y) && holds(hotspot.when)) return &hotspot;
    }
    return nullptr;
}

bool Room::walk(double x, double y) {
    const Hotspot* hotspot = hotspotAt(x, y);
    if (hotspot == nullptr) return false;
    act(hotspot->acts);
    if (!hotspot->target.empty()) {
        if (row_.clearsText == ClearsText::OnLeaving) services.text.fadeOutText();
        go(hotspot->target);
    }
    return hotspot->handled;
}

bool Room::actsAt(double x, double y) const {
    // A still first spot answers false even over a hotspot, because touched stops there too.
    if (const Spot* spot = spotAt(first_, x, y)) return static_cast<bool>(spot->act);
    if (hotspotAt(x, y) != nullptr) return true;
    const Spot* spot = spotAt(last_, x, y);
    return spot != nullptr && spot->act;
}

std::vector<engine::Area> Room::activeAreas() const {
    std::vector<engine::Area> areas;
    if (!addAreas(first_, areas)) return areas;
    for (const Hotspot& hotspot : row_.hotspots) {
        // Overlapping regions are each listed, though a touch on the overlap acts only in the
        // first.
        if (holds(hotspot.when)) areas.push_back({areaOf(hotspot.region), hotspot.name});
    }
    addAreas(last_, areas);
    return areas;
}

engine::Rect Room::areaOf(const Region& r) {
    // On a stage at least 663 wide and 331 high, {.left = 278, .right = 663, .bottom = 331}
    // becomes left 278, top 0, width 385, height 331.
    const double left = r.leftOnStage(), top = r.topOnStage();
    return {left, top, r.rightOnStage(engine::kStageWidth) - left,
            r.bottomOnStage(engine::kStageHeight) - top};
}

}  // namespace rooms
