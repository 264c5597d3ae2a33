// The ring of trail rooms: the edges of their regions, the pieces lying in them, Ian's talks and
// the piece the wind blows through PathG.

#include "fixture.hpp"
#include "trail/regions.hpp"

namespace trail_test {
namespace {

TEST_F(TrailTest, EachRoomLeadsWhereItsFirstRegionHoldingThePointSays) {
    const struct {
        const char* room;
        double x, y;
        const char* to;  // the room itself: the touch does nothing
    } cases[] = {
        {"PathB", 655, 100, "PathC"},  // on the way on and by the dunes: the way on is first
        {"PathB", 700, 399, "PathBA"},
        {"PathB", 650, 350, "PathB"},
        {"PathB", 300, 500, "PathA"},
        {"PathC", 421, 100, "PathC"},  // between the side path and the way on
        {"PathC", 420, 318, "PathCA"},
        {"PathC", 422, 100, "PathD"},
        {"PathC", 763, 100, "PathC"},
        {"PathC", 500, 319, "PathC"},
        {"PathC", 500, 412, "PathB"},
        {"PathE", 553, 100, "PathE"},  // the gate's path and the side path do not meet
        {"PathE", 554, 100, "PathE"},
        {"PathE", 552, 429, "PathF"},
        {"PathE", 555, 429, "PathEA"},
        {"PathE", 300, 430, "PathE"},
        {"PathE", 300, 471, "PathD"},
        {"PathCA", 100, 365, "PathCB"},
        {"PathCA", 900, 495, "PathC"},
        {"PathCB", 400, 300, "PathCC"},
        {"PathCB", 300, 500, "PathCA"},
        {"PathD", 400, 300, "PathE"},
        {"PathD", 900, 480, "PathC"},
        {"PathEA", 900, 100, "PathEB"},
        {"PathEA", 300, 400, "PathE"},
        {"PathH", 400, 300, "PathA"},
        {"PathH", 300, 500, "PathG"},
    };
    for (const auto& c : cases) {
        enter(c.room);
        const int steps = played("FootstepGraveA.wav");
        game.tap(c.x, c.y);
        EXPECT_EQ(game.scene(), c.to) << c.room << " at " << c.x << ", " << c.y;
        EXPECT_EQ(played("FootstepGraveA.wav") - steps, c.to == std::string(c.room) ? 0 : 1)
            << c.room << " at " << c.x << ", " << c.y;
    }
}

TEST_F(TrailTest, APieceIsTakenWithoutLeavingTheRoomAndIsGoneOnTheNextVisit) {
    const trail::PieceLie& lie = trail::kPiece7;
    const double x = lie.centreX(), y = lie.shown().bottom - 5;  // also on the way back
    ASSERT_TRUE(trail::kPathCBack.contains(x, y));
    services().inventory.addObject("PuzzleA");
    enter("PathC");
    game.tap(x, y);
    game.tap(x, y);  // again while it fades
    EXPECT_EQ(game.scene(), "PathC");
    EXPECT_EQ(text(), "One more map piece.");
    EXPECT_TRUE(store().findVariable("MapAPiece7"));
    // The pieces together take the first piece's place.
    EXPECT_EQ(services().inventory.items(), (std::vector<std::string>{"PuzzleAs"}));
    game.advance(200);
    EXPECT_EQ(game.node("TrailImages/Piece7Ground.png").alpha, 0);

    enter("PathC");
    EXPECT_EQ(game.node("TrailImages/Piece7Ground.png").alpha, 0);
    game.tap(x, y);
    EXPECT_EQ(game.scene(), "PathB");
}

TEST_F(TrailTest, EveryPieceOfTheRingIsFoundWhereItLies) {
    const struct {
        const char* room;
        const char* image;
        trail::PieceLie lie;
        const char* variable;
    } cases[] = {
        {"PathCC", "TrailImages/Piece1Table.png", trail::kPiece1, "MapAPiece1"},
        {"PathEA", "TrailImages/MoneyFlower.png", trail::kPiece2, "MapAPiece2"},
        {"PathCA", "TrailImages/MapPuzzleA/Piece3.png", trail::kPiece3, "MapAPiece3"},
        {"PathD", "TrailImages/MoneyFlower.png", trail::kPiece6, "MapAPiece6"},
        {"PathE", "TrailImages/Piece8Ground.png", trail::kPiece8, "MapAPiece8"},
    };
    for (const auto& c : cases) {
        enter(c.room);
        const engine::Node& piece = game.node(c.image);
        EXPECT_EQ(piece.x, c.lie.centreX()) << c.room;
        EXPECT_EQ(piece.y, c.lie.centreY()) << c.room;
        EXPECT_EQ(piece.xScale, c.lie.scale) << c.room;
        game.tap(c.lie.centreX(), c.lie.centreY());
        EXPECT_EQ(game.scene(), c.room);
        EXPECT_TRUE(store().findVariable(c.variable)) << c.room;
    }
    EXPECT_EQ(store().countVariablesStartingWith("MapA"), 5);
}

TEST_F(TrailTest, IanTalksByWhatHasBeenHeardAndTried) {
    const struct {
        std::vector<std::string> recorded;
        const char* talk;
    } cases[] = {
        {{}, "ianConversation1"},
        {{"wheelPathF", "ianTalkB"}, "ianConversation1"},
        {{"ianTalkA"}, "ianConversationNo"},
        {{"ianTalkA", "wheelPathF"}, "ianConversation30"},
        {{"ianTalkA", "ianTalkB"}, "ianConversationNoB"},
        {{"ianTalkA", "wheelPathF", "ianTalkB"}, "ianConversationNoB"},
    };
    for (const auto& c : cases) {
        forget();
        record(c.recorded);
        enter("PathCC");
        services().text.displayTextFadeOn("Ian waits.");
        services().inventory.displayInventory();
        game.tap(400, 300);
        EXPECT_EQ(game.scene(), c.talk) << c.recorded.size();
        EXPECT_NE(text(), "Ian waits.");  // the talk's own line may follow at once
        EXPECT_FALSE(services().inventory.isOpen());
    }
    // Every talk ends at Ian's cabin, where the briefcase comes back.
    enter("PathCB");
    game.advance(1000);
    EXPECT_TRUE(game.harness().isShown("Images/BriefCase.png"));
}

class WindTest : public TrailTest {
  protected:
    static constexpr const char* kPiece = "TrailImages/MapPuzzleA/Piece5.png";
    engine::Node& piece() { return game.node(kPiece); }
    void tapTheWayOn() { game.tap(300, 200); }
};

TEST_F(WindTest, TheWaysStayShutWhileTheUnfoundPieceIsInTheAir) {
    game.engine().random().force(300);
    enter("PathG");
    EXPECT_EQ(played("windA.wav"), 1);
    EXPECT_EQ(piece().alpha, 1);
    EXPECT_EQ(piece().y, 300);
    EXPECT_EQ(piece().xScale, trail::kWindPieceScale);
    tapTheWayOn();
    EXPECT_EQ(game.scene(), "PathG");
    // It crosses the room spinning and leaves beyond the right edge, then vanishes.
    game.advance(2500);
    EXPECT_GT(piece().x, 0);
    EXPECT_LT(piece().x, 1024);
    EXPECT_GT(piece().rotation, 0);
    game.advance(2170);  // 4690 ms after enter
    EXPECT_GT(piece().x, 1024);
    EXPECT_GT(piece().alpha, 0);
    tapTheWayOn();
    EXPECT_EQ(game.scene(), "PathG");
    game.advance(40);  // past 4700 + 10 ms
    EXPECT_EQ(piece().alpha, 0);
    tapTheWayOn();
    EXPECT_EQ(game.scene(), "PathH");
    EXPECT_FALSE(store().findVariable("MapAPiece5"));
}

TEST_F(WindTest, CatchingThePieceOpensTheWays50MsLaterAndItDoesNotComeAgain) {
    enter("PathG");
    game.advance(1500);
    tapOn(kPiece);
    EXPECT_EQ(text(), "Got it!");
    EXPECT_TRUE(store().findVariable("MapAPiece5"));
    tapTheWayOn();
    EXPECT_EQ(game.scene(), "PathG");
    game.advance(50);
    tapTheWayOn();
    EXPECT_EQ(game.scene(), "PathH");
    EXPECT_EQ(text(), "Got it!");  // PathG leaves the text be

    // Found: no wind, nothing seen, and the ways open at once.
    const int winds = played("windA.wav");
    enter("PathG");
    EXPECT_EQ(played("windA.wav"), winds);
    EXPECT_EQ(piece().alpha, 0);
    game.tap(512, 500);
    EXPECT_EQ(game.scene(), "PathF");
}

}  // namespace
}  // namespace trail_test
