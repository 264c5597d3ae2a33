#include "trail/wheel_puzzle.hpp"

#include <cmath>
#include <numbers>

#include "engine/engine.hpp"
#include "trail/puzzle_layout.hpp"

namespace trail {

namespace {

constexpr const char* kGate = "PathF";
constexpr const char* kScrewdriver = "screwDriver";
constexpr const char* kShovel = "shovel";
constexpr double kLinedUpWithin = 10;
constexpr int kLeastSpin = 1000, kMostSpin = 1400;  // degrees
constexpr double kOuterSpinMs = 3400, kInnerSpinMs = 3000;
constexpr double kOpenDialMs = 500;

constexpr const char* kShovelText = "No...I don't think the shovel would help here.";
constexpr const char* kCoupledRemark =
    "The numbers now spin the same direction but they are not lined up.";
constexpr const char* kRandomRemark = "I think the numbers need to match up but this seems random.";
constexpr const char* kScrewsRemark =
    "I see some screws on the dial....maybe I have something for that.";
constexpr const char* kLineUpRemark = "Hmmmm....maybe I can line up the numbers first.";
constexpr const char* kDamnRemark =
    "Damn!  This is just random and a waste of time.  Maybe someone\nknows how to beat this.";
constexpr const char* kAllDayRemark =
    "Seriously...I could do this all day. Maybe someone else knows\nhow to get this to work.";

// The angle in degrees of a point seen from the wheels' centre.
double angleOf(engine::Vec2 point) {
    return std::atan2(point.y - kWheelCentreY, point.x - kWheelCentreX) * 180 / std::numbers::pi;
}

// Where the keys' finger goes down on the outer wheel: the top of its ring.
engine::Vec2 ringTop() {
    return {kWheelCentreX, kWheelCentreY - (kOuterRingOut + kOuterRingIn) / 2};
}

}  // namespace

double keyTurn(double outerRotation, double innerRotation, engine::Direction direction) {
    // A hair of slack, so that numbers already facing each other count as facing.
    constexpr double kSlack = 1e-6;
    const double numberApart = 360.0 / kWheelNumbers;
    const double apart = (outerRotation - innerRotation) / numberApart;
    const double to = direction == engine::Direction::Right ? std::floor(apart + kSlack) + 1
                                                            : std::ceil(apart - kSlack) - 1;
    return (to - apart) * numberApart;
}

std::string facingWords(double outerRotation, double innerRotation) {
    const double numberApart = 360.0 / kWheelNumbers;
    const long apart = std::lround((outerRotation - innerRotation) / numberApart);
    const long facing = ((apart % kWheelNumbers) + kWheelNumbers) % kWheelNumbers + 1;
    return "outer 1 faces inner " + std::to_string(facing);
}

bool linedUp(double outerRotation, double innerRotation) {
    const double o = std::fmod(outerRotation, 360);
    double i = std::fmod(innerRotation, 360);
    if (i < 0) i += 360;
    return std::abs(i - o) <= kLinedUpWithin;
}

Remark remarkAfter(int failedSpins, bool coupled, bool holdsScrewdriver) {
    switch (failedSpins) {
        case 2:
            return {coupled ? kCoupledRemark : kRandomRemark, 2};
        case 3:
            // Until the screwdriver is used, the hint about the screws comes back every time.
            if (holdsScrewdriver && !coupled) return {kScrewsRemark, 2};
            return {"", 3};
        case 4:
            return {kLineUpRemark, coupled ? 1 : 4};
        case 5:
            return {kDamnRemark, 5};
        case 6:
            return {kAllDayRemark, 6};
        default:
            return {"", failedSpins};
    }
}

void WheelPuzzle::create(const engine::Params&) {
    record("wheelPathF");
    spinSound_ = loadSound(kSpinSound);
    dial_ = &image(kDial, 0, 0);
    openedDial_ = &image(kOpenedDial, 0, 0);
    openedDial_->alpha = 0;
    outer_ = &image(kOuterWheel, kWheelLeft, 0);
    inner_ = &image(kInnerWheel, kWheelLeft, 0);
    outer_->rotation = 0;
    inner_->rotation = kInnerStartRotation;
    // Only the visible dial picture takes a touch; the inner wheel takes none.
    for (engine::Image* dial : {dial_, openedDial_}) {
        bind(*dial, [this](const engine::TouchEvent& event) { return dialTouched(event); });
        // The spin button first: a point in both is the button's.
        dial->setHitShape(
            {.takes = [](engine::Vec2) { return true; },
             .areas =
                 [] {
                     const rooms::Region& b = kSpinButton;
                     return std::vector<engine::Area>{
                         {{b.left, b.top, b.right - b.left, b.bottom - b.top}, kSpinButtonPlace},
                         {{0, 0, engine::kStageWidth, engine::kStageHeight}, kDialPlace}};
                 }});
    }
    outer_->placeName = kOuterRingPlace;
    // The spin button shows through the wheels' hole, where the outer wheel only passes the
    // touch on: the cursor, the reveal and the focus give that place to the dial beneath.
    outer_->setHitShape(
        {.takes = [](engine::Vec2 point) { return !kSpinButton.contains(point.x, point.y); }});
    bind(*outer_, [this](const engine::TouchEvent& event) { return turnOuterWheel(event); });
    // By keys, a finger on the ring's top turns it about the wheels' centre, by one number.
    engine().makeKeyDraggable(
        *outer_, {.grip = ringTop,
                  .step =
                      [this](engine::Vec2 finger, engine::Direction direction) {
                          const double turn =
                              keyTurn(outer_->rotation, inner_->rotation, direction);
                          const double radius =
                              std::hypot(finger.x - kWheelCentreX, finger.y - kWheelCentreY);
                          const double angle = (angleOf(finger) + turn) * std::numbers::pi / 180;
                          return std::optional<engine::Vec2>(
                              engine::Vec2{kWheelCentreX + radius * std::cos(angle),
                                           kWheelCentreY + radius * std::sin(angle)});
                      },
                  .said =
                      [this](engine::Vec2 to) {
                          return facingWords(outer_->rotation + angleOf(to) - angleOf(ringTop()),
                                             inner_->rotation);
                      }});
    engine::Image& exitButton = image(kExitButton, kExitLeft, kExitTop);
    exitButton.placeName = kWheelExitPlace;
    bind(exitButton, [this](const engine::TouchEvent& event) {
        if (!began(event)) return false;
        leave();
        return true;
    });
}

bool WheelPuzzle::turnOuterWheel(const engine::TouchEvent& event) {
    const engine::Vec2 point{event.x, event.y};
    switch (event.phase) {
        case engine::TouchPhase::Began:
            engine().setFocus(outer_);
            lastPoint_ = point;
            // The wheel keeps the rest of this touch, but its beginning is the dial's too: that
            // is how the spin button beneath the wheels is reached.
            dialTouched(event);
            break;
        case engine::TouchPhase::Moved:
            outer_->rotation -= angleOf(lastPoint_) - angleOf(point);
            lastPoint_ = point;
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            engine().setFocus(nullptr);
            break;
    }
    return false;
}

bool WheelPuzzle::dialTouched(const engine::TouchEvent& event) {
    // The text goes when a touch begins, not again as it moves or lifts: the shovel's answer,
    // shown as the finger goes down, must still be there to read when it comes up.
    if (!began(event)) return false;
    services.text.fadeOutText();
    const std::string selected = services.inventory.getSelectedItem();
    if (selected == kScrewdriver && !coupled_) {
        tween(*dial_, {.alpha = 0}, {.time = kOpenDialMs});
        tween(*openedDial_, {.alpha = 1}, {.time = kOpenDialMs});
        coupled_ = true;
    } else if (selected == kShovel) {
        services.text.displayTextFadeOn(kShovelText, kRemarkGround);
    } else if (kSpinButton.contains(event.x, event.y) && !spinning_) {
        spin();
        return true;
    }
    return false;
}

void WheelPuzzle::spin() {
    spinning_ = true;
    engine::Random& random = engine().random();
    const int r1 = random.random(kLeastSpin, kMostSpin);
    const int r2 = random.random(kLeastSpin, kMostSpin);
    // The result is decided now: turning the wheel by hand during the spin changes nothing.
    win_ = coupled_ && linedUp(outer_->rotation, inner_->rotation);
    const double outerTarget = outer_->rotation + r1;
    const double innerTarget = coupled_ ? inner_->rotation + r1 : inner_->rotation - r2;
    playSound(spinSound_);
    tween(*outer_, {.rotation = outerTarget},
          {.time = kOuterSpinMs, .ease = engine::Ease::InOutBack, .onComplete = [this] {
               spinEnded();
           }});
    tween(*inner_, {.rotation = innerTarget},
          {.time = kInnerSpinMs, .ease = engine::Ease::InOutBack});
}

void WheelPuzzle::spinEnded() {
    if (win_) {
        spinning_ = false;
        playSound(services.sounds.zingSFX);
        record("openGateF");
        leave();
        return;
    }
    const Remark remark =
        remarkAfter(failedSpins_ + 1, coupled_, services.inventory.checkForObject(kScrewdriver));
    failedSpins_ = remark.failedSpins;
    if (!remark.text.empty()) services.text.displayTextFadeOn(remark.text, kRemarkGround);
    spinning_ = false;
    playSound(services.sounds.buzzerSFX);
}

void WheelPuzzle::leave() {
    services.inventory.shutInventory();
    services.text.fadeOutText();
    go(kGate);
}

}  // namespace trail
