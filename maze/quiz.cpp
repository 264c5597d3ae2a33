/*
 * Places three cards on two sides, then judges them one by one. Each drop goes through released(),
 * which keeps placed_, side_ and the lights in step and sets ready_ once no card is left in the
 * middle. From the first touch on the plate step_ leads: plate() and a timer take turns calling
 * reveal(), which judges the card in step_ and moves it on. ready_ then means that a touch may go
 * on to the next card. The count in wrong_ chooses between passTarget() and the row's fail scene.
 */
#include "maze/quiz.hpp"

#include <algorithm>
#include <optional>

#include "maze/lines.hpp"

namespace maze {

using namespace quiz;

namespace {

// Where a card moved by keys goes, in words for the voice.
std::string sideWords(engine::Vec2 to) {
    // The same limit as in released(), so the spoken side is the one the card is counted on.
    return to.x <= kLeftFrom ? "the skill side" : "the chance side";
}

constexpr const char* kPlatePicture = "Maze/Plate.jpg";
// What the keyboard focus and the voice call the plate and the cards, from the top.
constexpr const char* kPlatePlace = "the answer plate";
std::string cardPlace(std::size_t card) {
    return "card " + std::to_string(card + 1);
}
constexpr const char* kSkillLightPicture = "Maze/flareA.png";
constexpr const char* kChanceLightPicture = "Maze/flareB.png";
constexpr const char* kGlowPicture = "Maze/CompleteGlow.png";
constexpr const char* kRightPicture = "Maze/correctPuzzle.png";
constexpr const char* kWrongPicture = "Maze/wrongPuzzle.png";

}  // namespace

shell::SceneInfo declarationOf(const QuizRow& row) {
    shell::SceneInfo info{.name = row.scene, .kind = "quiz", .briefcaseHidden = true};
    for (const PassRoute& route : row.routes) {
        info.targets.push_back(route.target);
        // passTarget() looks these variables up when the quiz is left.
        info.uses.reads.push_back(route.recorded);
    }
    info.targets.push_back(row.pass);
    info.targets.push_back(row.fail);
    info.assets.push_back(kPlatePicture);
    info.places.push_back(kPlatePlace);
    for (std::size_t i = 0; i < quiz::kCards; ++i) info.places.push_back(cardPlace(i));
    for (const Card& card : row.cards) info.assets.push_back(card.picture);
    for (const char* picture :
         {kSkillLightPicture, kChanceLightPicture, kGlowPicture, kRightPicture, kWrongPicture}) {
        info.assets.push_back(picture);
    }
    return info;
}

std::string explanationKey(const QuizRow& row, int card) {
    return row.scene + "." + std::to_string(card);
}

void Quiz::create(const engine::Params&) {
    // The explanations come just above the first row of cards.
    services.text.keepCaptionsAbove(kRowY[0] - kCardHeight / 2);
    engine::Image& plateImage = image(kPlatePicture, 0, 0);
    plateImage.placeName = kPlatePlace;
    bind(plateImage, [this](const engine::TouchEvent& event) { return plate(event); });
    for (std::size_t i = 0; i < kCards; ++i) {
        engine::Image& card = image(row_.cards[i].picture, 0, 0);
        card.x = kHomeX;
        card.y = kRowY[i];
        card.placeName = cardPlace(i);
        // With no height in its bounds a card can only slide along its own row, between the ends
        // of the track.
        draggable(card, {.bounds = {kTrackLeft, kRowY[i], kTrackRight - kTrackLeft, 0},
                         .horizontalOnly = true,
                         .onRelease = [this, i](engine::Node&) { released(i); }});
        // By keys, left or right takes the card to that end of its track, onto a side.
        engine().makeKeyDraggable(
            card, {.step =
                       [](engine::Vec2 finger, engine::Direction to) {
                           return std::optional<engine::Vec2>(engine::Vec2{
                               to == engine::Direction::Left ? kTrackLeft : kTrackRight, finger.y});
                       },
                   .said = sideWords});
        cards_[i] = &card;
    }
    for (auto* lights : {&skillLights_, &chanceLights_}) {
        const char* picture = lights == &skillLights_ ? kSkillLightPicture : kChanceLightPicture;
        for (std::size_t i = 0; i < kCards; ++i) {
            engine::Image& light = image(picture, 0, kHighlightShift[i]);
            light.alpha = 0;
            (*lights)[i].node = &light;
        }
    }
    glow_.node = &image(kGlowPicture, 0, 0);
    glow_.node->alpha = 0;
    for (auto* marks : {&rightMarks_, &wrongMarks_}) {
        const char* picture = marks == &rightMarks_ ? kRightPicture : kWrongPicture;
        for (std::size_t i = 0; i < kCards; ++i) {
            (*marks)[i] = &image(picture, kMarkLeft, kMarkTop[i]);
            (*marks)[i]->alpha = 0;
        }
    }
}

// Runs after each drop, so a card can be moved again and again until judging starts. Between the
// two limits it belongs to no side: placed_ is cleared, both its lights go out and the plate stops
// being ready. side_ then keeps its old value, which counts only while placed_ is true.
void Quiz::released(std::size_t i) {
    const double x = cards_[i]->x;
    const bool onSide = x <= kLeftFrom || x >= kRightFrom;
    placed_[i] = onSide;
    if (onSide) {
        side_[i] = x <= kLeftFrom ? Side::Skill : Side::Chance;
        playSound(services.sounds.beep4SFX);
    }
    fadeTo(skillLights_[i], onSide && side_[i] == Side::Skill ? 1 : 0, kHighlightMs);
    fadeTo(chanceLights_[i], onSide && side_[i] == Side::Chance ? 1 : 0, kHighlightMs);
    ready_ = std::all_of(placed_.begin(), placed_.end(), [](bool placed) { return placed; });
    if (ready_) playSound(services.sounds.zingSFX);
    fadeTo(glow_, ready_ ? 1 : 0, kHighlightMs);
}

// Right, wrong, right goes like this: the first touch judges card 1, card 2 follows a second later
// and waits, the second touch judges card 3 and congratulates, and the third leaves by
// passTarget().
bool Quiz::plate(const engine::TouchEvent& event) {
    if (!began(event)) return false;
    if (ready_ && step_ <= kCards) {
        // Until reveal() sets it again, touches do nothing, so none can judge a card ahead of the
        // timer.
        ready_ = false;
        // From now on a touch on a card reaches the plate like any other.
        for (engine::Image* card : cards_) engine().stopDragging(*card);
        reveal();
    } else if (step_ == kCards + 1) {
        step_ = kCards + 2;
        if (wrong_ >= 2) {
            playSound(services.sounds.buzzerSFX);
            services.text.displayTextFadeOn(kApology);
        }
    } else if (step_ == kCards + 2) {
        services.text.fadeOutText();
        go(wrong_ >= 2 ? row_.fail : passTarget());
    }
    return true;
}

void Quiz::reveal() {
    services.text.fadeOutText();
    // The glow stands for a complete plate and goes out once, with the first card.
    if (step_ == 1) fadeTo(glow_, 0, kGlowOutMs);
    const int card = step_;
    const std::size_t i = static_cast<std::size_t>(card - 1);
    if (side_[i] == row_.cards[i].side) {
        playSound(services.sounds.beep3SFX);
        tween(*rightMarks_[i], {.alpha = 1}, {.time = kHighlightMs});
        // A right card before the last books the next one itself and leaves ready_ false.
        if (card < kCards) {
            step_ = card + 1;
            after(kNextCardAfterMs, [this] { reveal(); });
            return;
        }
        // With at most one wrong the verdict is shown at once and the next touch leaves. With two
        // wrong before a right third card, step_ drops back to 4, so that a touch brings the
        // apology first.
        step_ = kCards + 2;
        playSound(services.sounds.zingSFX);
        if (wrong_ <= 1) {
            services.text.displayTextFadeOn(kCongratulation);
        } else {
            step_ = kCards + 1;
        }
        return;
    }
    tween(*wrongMarks_[i], {.alpha = 1}, {.time = kHighlightMs});
    // After the third card this makes 4, which sends the next touch to plate()'s verdict branch.
    step_ = card + 1;
    ++wrong_;
    playSound(services.sounds.buzzerSFX);
    services.text.displayTextFadeOn(lineFor(explanationKey(row_, card)));
    // After the first two a touch goes on; after the third, the next touch gives the verdict.
    if (card < kCards) ready_ = true;
}

// The first route whose variable is recorded wins, so the order of the routes matters. The result
// refers into the row, which must outlive the quiz.
const std::string& Quiz::passTarget() const {
    for (const PassRoute& route : row_.routes) {
        if (recorded(route.recorded)) return route.target;
    }
    return row_.pass;
}

}  // namespace maze
