// The room kind: the region edges, and a small room made here from a row, played as a player
// would play it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overlay/layout.hpp"
#include "program/testing/game_harness.hpp"
#include "rooms/registration.hpp"

namespace {

using rooms::ClearsText;
using rooms::Region;
using shell::Op;

TEST(Region, BoundsAreStrictAndUnnamedSidesAreOpen) {
    const Region ahead{.left = 278, .right = 663, .bottom = 331};  // 278 < x < 663 and y < 331
    const Region side{.left = 650, .bottom = 400};                 // x > 650 and y < 400
    const Region door{.left = 327, .top = 294, .right = 430, .bottom = 418};
    const struct {
        Region region;
        double x, y;
        bool inside;
    } cases[] = {
        {ahead, 279, 0, true},
        {ahead, 278, 100, false},
        {ahead, 663, 100, false},
        {ahead, 662.5, 330.5, true},
        {ahead, 500, 331, false},
        {ahead, 500, -5000, true},
        {side, 650, 100, false},
        {side, 1e9, -1e9, true},
        {side, 651, 400, false},
        {door, 328, 295, true},
        {door, 327, 300, false},
        {door, 400, 294, false},
        {door, 429.9, 417.9, true},
        {door, 430, 300, false},
        {door, 400, 418, false},
        {rooms::kWholeStage, 0, 0, true},
        {rooms::kWholeStage, 1024, 600, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.region.contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
}

constexpr const char* kPiece = "Objects/PuzzleAs.png";
constexpr double kPieceX = 800, kPieceY = 150;  // its centre; it lies in the side region

rooms::RoomRow testRoom(const std::string& scene, ClearsText clears) {
    return {
        .scene = scene,
        .picture = "Images/BlackFrame.jpg",
        .hotspots =
            {
                // Tested in this order: (655, 100) lies in the first two and leads ahead.
                {"the path ahead", {.left = 278, .right = 663, .bottom = 331}, "Ahead"},
                {"the side path", {.left = 650, .bottom = 400}, "Side"},
                // Only with the shovel in hand, and before the hole is dug.
                {"the hole",
                 {.top = 500},
                 "Hole",
                 rooms::kWalk,
                 {.selected = "shovel", .notRecorded = {"dug"}}},
                // A region that talks instead of leading on, and lets the touch go on.
                {"the mud", {.top = 450}, "", {{Op::DisplayTextFadeOn, "Mud."}}, {}, false},
            },
        .clearsText = clears,
        .pickups = {{.name = "the map piece",
                     .image = kPiece,
                     .placed = rooms::Placed::Centre,
                     .x = kPieceX,
                     .y = kPieceY,
                     .scale = 0.5,
                     .item = "PuzzleAs",
                     .variable = "MapAPiece7",
                     .text = "One more map piece."}},
    };
}

// The rows outlive every scene built from them.
const std::vector<rooms::RoomRow>& rows() {
    static const std::vector<rooms::RoomRow> table = {
        testRoom("FirstClears", ClearsText::First),
        testRoom("LeavingClears", ClearsText::OnLeaving),
        testRoom("NeverClears", ClearsText::No),
    };
    return table;
}

class RoomTest : public ::testing::Test {
  protected:
    RoomTest() {
        rooms::registerRooms(game.registry(), game.services(), rows());
        for (const char* target : {"Ahead", "Side", "Hole"}) game.standIn(target);
    }

    void enter(const std::string& room) {
        game.gotoScene(room);
        game.advance(600);
    }
    // Shows `text` as a scene before this one would have left it.
    void showText(const std::string& text) { game.services().text.displayTextFadeOn(text); }
    std::string text() { return game.services().text.currentText(); }
    int footsteps() {
        int n = 0;
        for (const std::string& file : game.harness().audio().effectsPlayed())
            n += file == "FootstepGraveA.wav";
        return n;
    }
    void selectTheShovel() {
        overlay::Inventory& inventory = game.services().inventory;
        game.services().store.saveInventory({"shovel"});
        inventory.displayInventory();
        engine::Node* closed = game.harness().find(overlay::layout::kClosedCaseImage);
        game.tap(closed->x, closed->y);
        game.advance(1000);
        const engine::Vec2 box = overlay::layout::boxAt(1);
        game.tap(box.x + 30, box.y + 30);
        ASSERT_EQ(inventory.getSelectedItem(), "shovel");
    }

    shell::testing::GameHarness game{{.boot = false}};
};

TEST_F(RoomTest, RegisteringTheRowDeclaresItsTargetsAndPictures) {
    const shell::SceneInfo* info = game.registry().find("FirstClears");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->targets, (std::vector<std::string>{"Ahead", "Side", "Hole"}));
    EXPECT_EQ(info->assets, (std::vector<std::string>{"Images/BlackFrame.jpg", kPiece}));
}

TEST_F(RoomTest, TheFirstRegionHoldingThePointLeadsOnWithAStep) {
    const struct {
        double x, y;
        std::string to;
    } cases[] = {{655, 100, "Ahead"},
                 {700, 350, "Side"},
                 {278, 100, "NeverClears"},
                 {100, 100, "NeverClears"}};
    for (const auto& c : cases) {
        enter("NeverClears");
        const int steps = footsteps();
        game.tap(c.x, c.y);
        EXPECT_EQ(game.scene(), c.to) << c.x << ", " << c.y;
        EXPECT_EQ(footsteps() - steps, c.to == "NeverClears" ? 0 : 1) << c.x << ", " << c.y;
    }
}

TEST_F(RoomTest, ARegionActsOnlyWhileItsConditionsHold) {
    enter("NeverClears");
    game.tap(500, 550);  // no shovel: the next region talks instead
    EXPECT_EQ(game.scene(), "NeverClears");
    EXPECT_EQ(text(), "Mud.");

    selectTheShovel();
    game.tap(500, 550);
    EXPECT_EQ(game.scene(), "Hole");

    enter("NeverClears");
    selectTheShovel();
    game.services().store.addVariable("dug");
    game.tap(500, 550);
    EXPECT_EQ(game.scene(), "NeverClears");
}

TEST_F(RoomTest, APickupStaysInTheRoomAndIsNotFoundTwice) {
    enter("NeverClears");
    engine::Node& piece = game.node(kPiece);
    EXPECT_EQ(piece.alpha, 1);
    EXPECT_EQ(piece.x, kPieceX);
    EXPECT_EQ(piece.xScale, 0.5);

    // The piece lies in the side region; the touch is the piece's and the room stays.
    game.tap(kPieceX, kPieceY);
    game.tap(kPieceX, kPieceY);  // again while it fades: nothing is added twice
    EXPECT_EQ(game.scene(), "NeverClears");
    EXPECT_EQ(text(), "One more map piece.");
    EXPECT_TRUE(game.services().store.findVariable("MapAPiece7"));
    EXPECT_EQ(game.services().inventory.items(), (std::vector<std::string>{"PuzzleAs"}));
    game.advance(200);
    EXPECT_EQ(piece.alpha, 0);

    // The next visit neither shows it nor lets it take the touch: the region beneath does.
    enter("LeavingClears");
    EXPECT_EQ(game.node(kPiece).alpha, 0);
    game.tap(kPieceX, kPieceY);
    EXPECT_EQ(game.scene(), "Side");
}

TEST_F(RoomTest, TheTextGoesByTheRowsRule) {
    const struct {
        const char* room;
        bool clearedByAnyTouch, clearedOnLeaving;
    } cases[] = {
        {"FirstClears", true, true}, {"LeavingClears", false, true}, {"NeverClears", false, false}};
    for (const auto& c : cases) {
        enter(c.room);
        showText("Where am I?");
        game.tap(100, 100);  // in no region
        EXPECT_EQ(text().empty(), c.clearedByAnyTouch) << c.room;

        enter(c.room);
        showText("Where am I?");
        game.tap(500, 100);
        EXPECT_EQ(game.scene(), "Ahead");
        EXPECT_EQ(text().empty(), c.clearedOnLeaving) << c.room;
        game.services().text.fadeOutText();
    }
}

namespace hints {

// The outlines the reveal draws for the room's picture, as stage rectangles.
std::vector<engine::Rect> pictureAreas(shell::testing::GameHarness& game) {
    std::vector<engine::Rect> areas;
    for (const engine::Quad& q : game.node("Images/BlackFrame.jpg").touchOutlines()) {
        areas.push_back({q.corners[0].x, q.corners[0].y, q.corners[2].x - q.corners[0].x,
                         q.corners[2].y - q.corners[0].y});
    }
    return areas;
}

}  // namespace hints

TEST_F(RoomTest, TheCursorsQuestionIsAnsweredByTheRegionsAsATouchWouldBe) {
    // Where a touch would act (lead on, or talk), the picture is named; elsewhere nothing.
    const struct {
        double x, y;
        bool acts;
    } cases[] = {{655, 100, true},  {700, 350, true}, {100, 100, false},
                 {278, 100, false}, {100, 460, true}, {100, 449, false}};
    for (const auto& c : cases) {
        enter("NeverClears");
        const engine::Node* taker = game.engine().takerAt({c.x, c.y});
        EXPECT_EQ(taker != nullptr, c.acts) << c.x << ", " << c.y;
        if (taker != nullptr) {
            EXPECT_EQ(taker->name, "Images/BlackFrame.jpg");
        }
        game.tap(c.x, c.y);
        const bool acted = game.scene() != "NeverClears" || text() == "Mud.";
        EXPECT_EQ(acted, c.acts) << c.x << ", " << c.y;
        game.services().text.fadeOutText();
    }
}

TEST_F(RoomTest, TheRevealOutlinesTheRegionsWhoseConditionsHoldAndThePieces) {
    enter("NeverClears");
    const std::vector<engine::Rect> areas = hints::pictureAreas(game);
    ASSERT_EQ(areas.size(), 3u);  // the hole wants the shovel
    // Open sides stop at the stage's edges.
    EXPECT_DOUBLE_EQ(areas[0].left, 278);
    EXPECT_DOUBLE_EQ(areas[0].top, 0);
    EXPECT_DOUBLE_EQ(areas[0].width, 663 - 278);
    EXPECT_DOUBLE_EQ(areas[0].height, 331);
    EXPECT_DOUBLE_EQ(areas[1].right(), 1024);
    EXPECT_DOUBLE_EQ(areas[2].bottom(), 600);
    // The piece lies above the side region and takes the touch there.
    EXPECT_EQ(game.engine().takerAt({kPieceX, kPieceY}), &game.node(kPiece));
    EXPECT_EQ(game.engine().touchOutlines().size(), 4u);

    selectTheShovel();
    EXPECT_EQ(hints::pictureAreas(game).size(), 4u);
}

}  // namespace
