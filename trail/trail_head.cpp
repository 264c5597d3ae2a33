#include "trail/trail_head.hpp"

#include "trail/frames.hpp"
#include "trail/hand_butterfly.hpp"
#include "trail/hints.hpp"
#include "trail/regions.hpp"

namespace trail {

namespace {

using shell::Op;

constexpr const char* kPicture = "TrailImages/PathA.jpg";
constexpr const char* kNessa = "TrailImages/NessaPathA.png";
constexpr const char* kChainA = "pathConversation1";
constexpr const char* kCloseUp = "PathAHandButteryfly";
constexpr const char* kNessaPlace = "Nessa";

// A flight lasts 1 to 3 seconds and ends somewhere low over the path.
constexpr int kShortestFlightMs = 1000, kLongestFlightMs = 3000;
constexpr int kFlightLeft = 100, kFlightRight = 1000, kFlightTop = 400, kFlightBottom = 600;

}  // namespace

const std::vector<HeadRow>& headRows() {
    static const std::vector<HeadRow> rows = {
        {.room = {.scene = "PathANessa",
                  .picture = kPicture,
                  .hotspots = {},
                  .onEnter = {{Op::Music, "PlayMyMusicC"}, {Op::PlaySound, "droneSFX"}}},
         .butterflies = {{kMonarch, 600, 532}, {kMonarch, 200, 332}, {kMonarch, 500, 432}},
         .nessa = NessaTouch::OpensChain},
        {.room = {.scene = "PathAMoney", .picture = kPicture, .hotspots = {}},
         .butterflies = {{kMoneyButterfly, 600, 532}, {kMonarch, 200, 332}, {kMonarch, 500, 432}},
         .nessa = NessaTouch::Nothing},
        // The hub: every touch on the picture closes the briefcase; the path leads on.
        {.room = {.scene = "PathA",
                  .picture = kPicture,
                  .hotspots = {{"the path ahead", kHubPath, "PathB"}},
                  .onEnter = {{Op::ShutInventory}},
                  .onTouch = {{Op::ShutInventory}}},
         .butterflies = {{kMonarch, 600, 532}, {kMonarch, 200, 332}},
         .nessa = NessaTouch::GivesHints},
    };
    return rows;
}

std::vector<std::string> headTargets(const HeadRow& head) {
    std::vector<std::string> targets;
    if (head.nessa == NessaTouch::OpensChain) targets.push_back(kChainA);
    if (head.nessa == NessaTouch::GivesHints) targets = hintSlides();
    for (const Butterfly& butterfly : head.butterflies) {
        if (butterfly.kind == kMoneyButterfly) targets.push_back(kCloseUp);
    }
    return targets;
}

std::vector<std::string> headPlaces(const HeadRow& head) {
    std::vector<std::string> places;
    if (head.nessa != NessaTouch::Nothing) places.push_back(kNessaPlace);
    for (const Butterfly& butterfly : head.butterflies) {
        if (butterfly.kind == kMoneyButterfly) places.push_back(kButterflyPlace);
    }
    return places;
}

shell::Uses headUses(const HeadRow& head) {
    if (head.nessa == NessaTouch::GivesHints) return {.reads = hintReads()};
    return {};
}

std::vector<std::string> headAssets(const HeadRow& head) {
    std::vector<std::string> assets = {kNessa};
    for (const Butterfly& butterfly : head.butterflies) {
        for (const std::string& frame : butterflyFrames(butterfly.kind, kButterflyFrames))
            assets.push_back(frame);
    }
    return assets;
}

void TrailHead::create(const engine::Params& params) {
    Room::create(params);
    engine::Image& nessa = image(kNessa, kNessaLeft, kNessaTop);
    nessa.placeName = kNessaPlace;
    if (head_.nessa != NessaTouch::Nothing) {
        bind(nessa,
             [this](const engine::TouchEvent& event) { return began(event) && nessaTouched(); });
    }
    for (const Butterfly& butterfly : head_.butterflies) {
        engine::FrameAnimation& flyer = engine().newFrameAnimation(
            layer(), butterflyFrames(butterfly.kind, kButterflyFrames), {butterfly.x, butterfly.y});
        // Only the money butterfly takes a touch; the others let it through to what lies beneath.
        if (butterfly.kind == kMoneyButterfly) {
            flyer.placeName = kButterflyPlace;
            bind(flyer, [this](const engine::TouchEvent& event) {
                return began(event) && moneyTouched();
            });
        }
        butterflies_.push_back(&flyer);
    }
}

void TrailHead::enter(const engine::Params& params) {
    Room::enter(params);
    for (engine::FrameAnimation* butterfly : butterflies_) {
        butterfly->play();
        after(0, [this, butterfly] { wander(*butterfly); });
    }
}

bool TrailHead::nessaTouched() {
    if (head_.nessa == NessaTouch::OpensChain) {
        act({Op::ShutInventory});
        go(kChainA);
    } else {
        act({Op::HideInventory});
        go(hintFor({.recorded = [this](const std::string& v) { return recorded(v); },
                    .mapCount = [this] { return getMapCount(); }}));
    }
    return true;
}

int TrailHead::getMapCount() const {
    return countRecorded(kMapVariables);
}

bool TrailHead::moneyTouched() {
    act({Op::ShutInventory});
    go(kCloseUp);
    return true;
}

void TrailHead::wander(engine::FrameAnimation& butterfly) {
    engine::Random& random = engine().random();
    const int ms = random.random(kShortestFlightMs, kLongestFlightMs);
    const int x = random.random(kFlightLeft, kFlightRight);
    const int y = random.random(kFlightTop, kFlightBottom);
    // The frames face left; one flying right is mirrored.
    butterfly.xScale = butterfly.x < x ? -1 : 1;
    tween(butterfly, {.x = x, .y = y}, {.time = static_cast<double>(ms)});
    after(ms, [this, &butterfly, x, y] {
        // The flight and its timer end in one frame; the next flight starts where this one lands,
        // not from the frame before.
        butterfly.x = x;
        butterfly.y = y;
        wander(butterfly);
    });
}

}  // namespace trail
