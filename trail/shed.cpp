#include <array>

#include "trail/obstacle_regions.hpp"
#include "trail/obstacles.hpp"

namespace trail {

namespace {

using engine::animate;
using engine::call;
using engine::delay;
using engine::sequence;
using engine::together;

constexpr int kBlowsToBreak = 5;
constexpr double kJoltMs = 50;

struct Jolt {
    std::size_t hit;  // which of the sounds
    double scale;
};
// Blows 1 to 4, each harder than the last.
constexpr std::array<Jolt, kBlowsToBreak - 1> kJolts = {
    {{0, 1.02}, {1, 1.05}, {0, 1.07}, {1, 1.1}}};

// Each break picture flashes in and out as the door gives way, one after another; each fade-out
// starts before its fade-in has ended, on purpose. The delays count from the fifth blow.
struct Flash {
    double inMs, inDelay, outMs, outDelay;
};
constexpr std::array<Flash, 3> kFlashes = {{
    {500, 0, 1500, 500},
    {750, 400, 1500, 700},
    {750, 850, 1500, 1100},
}};
constexpr double kBrokenShowsMs = 750, kBrokenShowsDelay = 1200;
constexpr double kShovelGoesMs = 750, kShovelGoesDelay = 1000;

}  // namespace

void Shed::create(const engine::Params& params) {
    // Before the shovel is found, a touch in the door is a blow, and the touch goes on.
    addSpot({.region = kShedDoor,
             .holds = [this] { return closed(); },
             .act =
                 [this] {
                     blow();
                     return false;
                 },
             .name = kShedDoorPlace},
            rooms::Asked::BeforeTheRow);
    Room::create(params);
    for (std::size_t i = 0; i < breaking_.size(); ++i) {
        breaking_[i] = &image(kShedBreakPictures[i], 0, 0);
        breaking_[i]->alpha = 0;
    }
    broken_ = &image(kShedBrokenPicture, 0, 0);
    broken_->alpha = 0;
    bindLikeThePicture(*broken_);
    shovel_ = &image(kBigShovel, kShovelLeft, kShovelTop);
    shovel_->xScale = shovel_->yScale = kShovelScale;
    shovel_->alpha = 0;
    if (recorded("shovel")) {
        broken_->alpha = 1;
        picture().alpha = 0;
    }
    for (std::size_t i = 0; i < hits_.size(); ++i) hits_[i] = loadSound(kHitSounds[i]);
    brokeOpen_ = loadSound(kBrokeOpenSound);
}

bool Shed::closed() const {
    return !recorded("shovel");
}

void Shed::blow() {
    ++blows_;
    if (blows_ < kBlowsToBreak) {
        const Jolt& jolt = kJolts[static_cast<std::size_t>(blows_ - 1)];
        playSound(hits_[jolt.hit]);
        this->jolt(jolt.scale);
    } else if (blows_ == kBlowsToBreak) {
        breakOpen();
    }
}

void Shed::jolt(double scale) {
    // A blow that lands while the last one still shakes the door starts the shake afresh.
    jolt_.cancel();
    engine::Image& door = picture();
    // Back once the jolt is out, so that the way back starts from the full jolt.
    jolt_ = play(sequence({animate(door, {.xScale = scale, .yScale = scale}, {.time = kJoltMs}),
                           animate(door, {.xScale = 1, .yScale = 1}, {.time = kJoltMs})}));
}

void Shed::breakOpen() {
    std::vector<engine::Step> flashes;
    for (std::size_t i = 0; i < breaking_.size(); ++i) {
        const Flash& flash = kFlashes[i];
        engine::Image& flashed = *breaking_[i];
        flashes.push_back(together(
            {sequence({delay(flash.inDelay), animate(flashed, {.alpha = 1}, {.time = flash.inMs})}),
             sequence(
                 {delay(flash.outDelay), animate(flashed, {.alpha = 0}, {.time = flash.outMs})})}));
    }
    // The broken door and the shovel show together; once the shovel is in full view it is found,
    // and a moment later it goes into the briefcase.
    play(together({together(std::move(flashes)),
                   sequence({delay(kBrokenShowsDelay),
                             together({animate(*broken_, {.alpha = 1}, {.time = kBrokenShowsMs}),
                                       animate(*shovel_, {.alpha = 1, .xScale = 1, .yScale = 1},
                                               {.time = kBrokenShowsMs})}),
                             call([this] { findShovel(); }), delay(kShovelGoesDelay),
                             animate(*shovel_, {.alpha = 0, .xScale = 0.1, .yScale = 0.1},
                                     {.time = kShovelGoesMs})})}));
    playSound(brokeOpen_);
}

void Shed::findShovel() {
    services.text.displayTextFadeTextMiddle("Yeah...I broke a door and found a shovel!");
    give("shovel");
    record("shovel");
}

}  // namespace trail
