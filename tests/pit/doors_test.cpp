// The doors and the key: which door opens, to what, and what each touch on a door says.

#include "tests/pit/fixture.hpp"

namespace {

using pit::kDoorA;
using pit::kDoorB;
using pit::Region;

// A keyhole gives this answer when the key is in hand but that door's own plaque is unread.
// Without the key it gives kLocked, even after the plaque has been read.
constexpr const char* kReadThePlaque = "You should read the plaque before you open the door.";
constexpr const char* kLocked =
    "Door is locked and there is a keyhole.\nThe door has a brass plaque in the center of the "
    "frame.";
constexpr const char* kDoorAWords =
    "Door A - There is a plaque on this door.  You need to read what is says.";
constexpr const char* kDoorBWords =
    "Door B - There is a plaque on this door.  You need to read what is says.";

// A point of a door away from its plaque and its keyhole.
constexpr Region kDoorAPlanks{.left = 150, .top = 400, .right = 200, .bottom = 470};
constexpr Region kDoorBPlanks{.left = 660, .top = 160, .right = 720, .bottom = 250};

class Doors : public pit::testing::PitTest {};

// A door opens when the key is selected and its own plaque has been read since the room was
// entered; the touch may then land on planks, plaque or keyhole alike. The first eight rows each
// lack at least one of the two conditions and stay in PitAB.
TEST_F(Doors, EachDoorOpensOnlyToTheKeyInHandOnceItsOwnPlaqueIsRead) {
    const std::string stays = "PitAB";
    const struct Case {
        const char* what;
        std::vector<Region> readFirst;
        bool keySelected;
        Region touched;
        std::string scene;  // where the touch leads
        std::string text;   // what it shows, when it stays
    } cases[] = {
        {"nothing read, no key", {}, false, kDoorA.door, stays, kDoorAWords},
        {"keyhole, no key", {}, false, kDoorA.keyhole, stays, kLocked},
        {"keyhole, key, plaque unread", {}, true, kDoorA.keyhole, stays, kReadThePlaque},
        {"keyhole B, key, plaque unread", {}, true, kDoorB.keyhole, stays, kReadThePlaque},
        {"the other plaque read", {kDoorB.plaque}, true, kDoorAPlanks, stays, kDoorAWords},
        {"door B, plaque A read", {kDoorA.plaque}, true, kDoorBPlanks, stays, kDoorBWords},
        {"plaque read, no key", {kDoorA.plaque}, false, kDoorAPlanks, stays, kDoorAWords},
        {"plaque read, keyhole, no key", {kDoorA.plaque}, false, kDoorA.keyhole, stays, kLocked},
        {"door A, on its planks", {kDoorA.plaque}, true, kDoorAPlanks, "PitACGood", ""},
        {"door A, on its plaque", {kDoorA.plaque}, true, kDoorA.plaque, "PitACGood", ""},
        {"door A, on its keyhole", {kDoorA.plaque}, true, kDoorA.keyhole, "PitACGood", ""},
        {"door B", {kDoorB.plaque}, true, kDoorBPlanks, "PitACBad", ""},
        {"door B, on its keyhole", {kDoorB.plaque}, true, kDoorB.keyhole, "PitACBad", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One game serves all the rows, so the key a previous row left in the briefcase must go
        // before the room is entered again. Entering also forgets the plaques: the row that reads
        // plaque B is followed by one that touches door B with only plaque A read, and that door
        // must stay shut.
        game.services().inventory.removeObject(pit::kKeyItem);
        enter("PitAB");
        if (c.keySelected) takeAndSelectTheKey();
        // The plaques are tapped with the key already in hand. In the row "door A, on its plaque"
        // the same spot is therefore touched twice: the first tap only reads it, the second opens
        // the door.
        for (const Region& plaque : c.readFirst) tapIn(plaque);
        tapIn(c.touched);
        EXPECT_EQ(game.scene(), c.scene);
        // Text is compared only when the touch stays in the room; the rows that lead away carry an
        // empty text that stands for no expectation of their own.
        if (c.scene == stays) {
            EXPECT_EQ(text(), c.text);
        } else {
            // At once, and with nothing left on screen.
            EXPECT_FALSE(inTransition());
            EXPECT_EQ(text(), "");
            EXPECT_EQ(song(), "");
        }
    }
}

TEST_F(Doors, APlaqueSaysWhatItSays) {
    enter("PitAB");
    tapIn(kDoorA.plaque);
    EXPECT_EQ(text(),
              "The plaque says:\n  \"Your father was a liar and a cheat. His fortune was built on "
              "a\n    mountain of dishonesty\"");
    tapIn(kDoorB.plaque);
    EXPECT_EQ(text(),
              "The plaque says:\n  \"Your father was an honest and diligent man. He was admired "
              "by many\n    for these traits.\"");
}

TEST_F(Doors, TheKeyIsFoundOnceAndItsNailStaysEmptyWhileItIsHeld) {
    enter("PitAB");
    EXPECT_EQ(alpha("Pit/PitABOff.jpg"), 0);
    // The count covers the effects played since the game began, including those of entering the
    // room, so only the difference from here on belongs to the two taps.
    const int zings = played("zingMix.wav");
    tapIn(pit::kKey);
    tapIn(pit::kKey);  // again while the nail empties: nothing more
    EXPECT_TRUE(holdsKey());
    EXPECT_EQ(text(), "You found a key.");
    EXPECT_EQ(played("zingMix.wav") - zings, 2);  // the room's, and the briefcase's own
    EXPECT_EQ(game.services().inventory.items(), (std::vector<std::string>{pit::kKeyItem}));
    // The empty nail has to be fully up by now; the second tap above must neither restart nor hold
    // back that change.
    game.advance(550);
    EXPECT_EQ(alpha("Pit/PitABOff.jpg"), 1);

    // Coming back with it: the nail is empty from the start.
    enter("PitA");
    enter("PitAB");
    EXPECT_EQ(alpha("Pit/PitABOn.jpg"), 0);
    EXPECT_EQ(alpha("Pit/PitABOff.jpg"), 1);
}

TEST_F(Doors, TheWrongDoorTakesTheKeyBackAndTheRetryStartsOver) {
    enter("PitAB");
    takeAndSelectTheKey();
    tapIn(kDoorA.plaque);
    tapIn(kDoorB.plaque);
    // Both plaques have been read, so either door would open here; the choice of door B alone is
    // what leads to the bad end.
    tapIn(kDoorBPlanks);
    EXPECT_EQ(game.scene(), "PitACBad");
    EXPECT_FALSE(holdsKey());
    // The briefcase stays at hand for the next try: shut, not hidden.
    EXPECT_FALSE(game.services().inventory.isOpen());
    // PitACBad moves on to PitDeadA without a touch. The two taps after that belong to the death
    // scene: the first brings its second text, the second goes back to PitAB.
    game.advance(2100);
    // This is fatal on failure because the taps below would otherwise land in some other scene and
    // report misleading faults.
    ASSERT_EQ(game.scene(), "PitDeadA");
    tap(512, 300);
    game.advance(2500);
    tap(512, 300);
    EXPECT_EQ(game.scene(), "PitAB");
    EXPECT_TRUE(inTransition());
    // The way back is a transition, unlike the opening of a door, so the pictures are read only
    // after it has had time to end. The key must then hang on its nail again, or it could not be
    // taken below.
    game.advance(600);
    EXPECT_EQ(alpha("Pit/PitABOn.jpg"), 1);
    EXPECT_EQ(alpha("Pit/PitABOff.jpg"), 0);

    // Both plaques unread again: the key in hand opens neither door.
    takeAndSelectTheKey();
    tapIn(kDoorAPlanks);
    EXPECT_EQ(text(), kDoorAWords);
    tapIn(kDoorBPlanks);
    EXPECT_EQ(text(), kDoorBWords);
    EXPECT_EQ(game.scene(), "PitAB");
}

TEST_F(Doors, TheRightDoorPutsTheBriefcaseAwayWithTheKeyInIt) {
    enter("PitAB");
    takeAndSelectTheKey();
    tapIn(kDoorA.plaque);
    tapIn(kDoorA.door);
    EXPECT_EQ(game.scene(), "PitACGood");
    // Unlike the wrong door, the right one leaves the key among the player's things; only the
    // closed case disappears from the screen.
    EXPECT_TRUE(holdsKey());
    game.advance(100);
    EXPECT_FALSE(game.harness().isShown(overlay::layout::kClosedCaseImage));
}

}  // namespace

namespace {

// The corners of a region as the reveal outlines it.
engine::Quad outlineOf(const Region& r) {
    // The last two values are width and height, hence the differences. The limits 1024 and 600 are
    // the ones tapIn passes, so outlines and taps work from the same edges.
    return engine::Quad::of({r.leftOnStage(), r.topOnStage(),
                             r.rightOnStage(1024) - r.leftOnStage(),
                             r.bottomOnStage(600) - r.topOnStage()});
}

// Corners are compared exactly and in order, with no tolerance, so a region counts as outlined
// only if the engine derives the same four points. An empty list outlines nothing.
bool outlines(const std::vector<engine::Quad>& shown, const Region& region) {
    const engine::Quad wanted = outlineOf(region);
    return std::any_of(shown.begin(), shown.end(), [&](const engine::Quad& quad) {
        for (std::size_t i = 0; i < 4; ++i) {
            if (quad.corners[i].x != wanted.corners[i].x ||
                quad.corners[i].y != wanted.corners[i].y)
                return false;
        }
        return true;
    });
}

TEST_F(Doors, TheRevealAndTheCursorShowTheKeyTheDoorsTheirPlaquesAndKeyholes) {
    enter("PitAB");
    engine::Engine& engine = game.engine();
    for (const Region& region : {pit::kKey, kDoorA.door, kDoorA.plaque, kDoorA.keyhole, kDoorB.door,
                                 kDoorB.plaque, kDoorB.keyhole}) {
        // The region's left edge is printed on failure to tell which of the seven is missing.
        EXPECT_TRUE(outlines(engine.touchOutlines(), region)) << region.left;
    }
    // One step inside the planks is away from plaque and keyhole, so the door itself must take the
    // touch there.
    EXPECT_NE(engine.takerAt({kDoorAPlanks.left + 1, kDoorAPlanks.top + 1}), nullptr);
    EXPECT_EQ(engine.takerAt({512, 550}), nullptr) << "the floor between the doors";
    // Taken, the key is no longer a place to touch; the doors still are.
    takeAndSelectTheKey();
    game.advance(1000);
    // The outlines and the taker at a point are asked separately, because both must drop the key
    // once it is taken.
    EXPECT_FALSE(outlines(engine.touchOutlines(), pit::kKey));
    EXPECT_TRUE(outlines(engine.touchOutlines(), kDoorB.keyhole));
    EXPECT_EQ(engine.takerAt({521, 317}), nullptr);
}

}  // namespace
