// The close-up of the hand butterfly: the butterfly turns out to be the first map piece, which
// is taken into the briefcase and shown there; the briefcase alone leads on.

#include "fixture.hpp"
#include "overlay/layout.hpp"
#include "trail/regions.hpp"

namespace trail_test {
namespace {

constexpr const char* kButterfly = "Butterflies/HandButterfly_00000.png";
constexpr const char* kPiece = "MapPuzzleA/Piece4.png";
constexpr const char* kPlaced = "(You placed the map piece into your inventory)";
constexpr const char* kTouchIt = "(Touch the map piece to see what you can do with it.)";

class HandTest : public TrailTest {
  protected:
    engine::Node& piece() { return game.node(kPiece); }
    engine::Node& butterfly() { return game.node(kButterfly); }
};

TEST_F(HandTest, TheButterflyTurnsIntoThePieceWhichIsTakenOnceIntoTheBriefcase) {
    enter("PathAHandButteryfly");
    EXPECT_EQ(text(), "Huh?  What the hell...this is not a butteryfly at all.");
    EXPECT_EQ(piece().alpha, 0);
    EXPECT_EQ(piece().xScale, trail::kPiece4.scale);

    // The piece lies over the butterfly, but takes no touch while unseen.
    tapOn(kButterfly);
    EXPECT_FALSE(store().findVariable("MapAPiece4"));
    EXPECT_EQ(text(), "Whoah..now it looks like a piece to a map.");
    game.advance(1000);
    EXPECT_EQ(piece().alpha, 1);
    EXPECT_EQ(butterfly().alpha, 0);

    tapOn(kPiece);
    EXPECT_EQ(services().inventory.items(), (std::vector<std::string>{"PuzzleA"}));
    EXPECT_TRUE(store().findVariable("MapAPiece4"));
    EXPECT_EQ(text(), kPlaced);
    game.advance(200);
    EXPECT_EQ(piece().alpha, 0);
    EXPECT_EQ(piece().x, trail::kPiece4TakenX);
    EXPECT_EQ(piece().y, trail::kPiece4TakenY);
    EXPECT_EQ(piece().rotation, 360);
    EXPECT_EQ(game.scene(), "PathAHandButteryfly");
    game.advance(3800);
    EXPECT_EQ(text(), kTouchIt);
}

TEST_F(HandTest, AnImpatientPlayerCannotUndoThePiecesFlightIntoTheBriefcase) {
    enter("PathAHandButteryfly");
    tapOn(kButterfly);
    game.advance(100);  // the piece is still fading in
    tapOn(kPiece);
    game.advance(50);
    game.tap(trail::kHandButterflyX, trail::kHandButterflyY);  // the butterfly, still fading out
    game.advance(2000);
    EXPECT_EQ(piece().alpha, 0);
    EXPECT_EQ(piece().x, trail::kPiece4TakenX);
    EXPECT_EQ(services().inventory.items(), (std::vector<std::string>{"PuzzleA"}));
}

TEST_F(HandTest, ChoosingThePieceInTheBriefcaseOpensTheJigsawAndEndsTheSecondHint) {
    enter("PathAHandButteryfly");
    tapOn(kButterfly);
    game.advance(1000);
    tapOn(kPiece);
    game.advance(1000);  // the briefcase has opened with the new piece
    ASSERT_TRUE(services().inventory.isOpen());
    const engine::Vec2 box = overlay::layout::boxAt(1);
    game.tap(box.x + 30, box.y + 30);
    EXPECT_EQ(game.scene(), "MapForPit");
    // The jigsaw says what it says; the close-up's second hint never comes over it.
    game.advance(4000);
    EXPECT_NE(text(), kTouchIt);
}

}  // namespace
}  // namespace trail_test
