// The map jigsaw: where a piece let go is laid, the silent restore of the pieces laid before,
// the finished map, and the ways out.

#include <functional>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "overlay/items.hpp"
#include "trail/map_jigsaw.hpp"

namespace {

using trail::kPieceSpots;

constexpr const char* kZing = "zingMix.wav";

class MapJigsawTest : public trail_test::TrailTest {
  public:
    // The jigsaw as the briefcase opens it from `back`.
    void open(const std::string& back = "PathB") {
        game.engine().director().gotoScene(trail::kMapJigsaw, engine::Transition::Instant,
                                           {{"returnVar", back}});
    }
    engine::FrameAnimation& piece(int n) {
        return static_cast<engine::FrameAnimation&>(game.node(trail::pieceImage(n)));
    }
    engine::Vec2 start(int n) { return {kPieceSpots[n - 1].startX, trail::kTrayY}; }
    engine::Vec2 target(int n) { return {kPieceSpots[n - 1].targetX, kPieceSpots[n - 1].targetY}; }
    bool onBoard(int n) {
        // The board is the first group of the scene, beneath the tray.
        const engine::Group* board = piece(n).parent();
        return board == game.engine().director().current()->layer().children().front().get();
    }
    void findAll() {
        for (int n = 1; n <= trail::kPieces; ++n) record({"MapAPiece" + std::to_string(n)});
    }
    void layAllBut(int last) {
        for (int n = 1; n <= trail::kPieces; ++n) {
            if (n != last) record({"MapAPieceF" + std::to_string(n)});
        }
    }
};

TEST(MapJigsawRelease, SnapsOnlyStrictlyWithinReachAndNeverFromTheTrayStripUnlessLaidBefore) {
    // A place in reach of the tray strip, so that the strip's test is seen to come first.
    const trail::PieceSpot low{0, 457, 466};
    const struct {
        double x, y;
        bool laidBefore, snaps;
    } cases[] = {
        {457, 466, false, true},
        {507, 466, false, false},  // exactly 50 away in x
        {407, 466, false, false},
        {457, 416, false, false},  // exactly 50 away in y
        {506.9, 416.1, false, true},
        {457, 500, false, true},   // on the tray strip's edge: still the map
        {457, 510, false, false},  // in the tray strip, though within reach
        {457, 510, true, true},    // the restore lays it from the tray
        {100, 532, true, true},
        {100, 300, true, false},  // off the strip, the target window decides
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trail::snaps(low, c.x, c.y, c.laidBefore), c.snaps)
            << c.x << ", " << c.y << (c.laidBefore ? " laid before" : "");
    }
}

// Where the pieces lie at half size in the tray and at full size on the board, as boxes.
struct Box {
    double left, top, right, bottom;
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};
Box boxAround(double x, double y, double scale) {
    const double w = trail::kPieceWidth * scale / 2, h = trail::kPieceHeight * scale / 2;
    return {x - w, y - h, x + w, y + h};
}

TEST(MapJigsawLayout, NoPlaceOrTrayPieceOverlapsAnotherTheTrayOrTheExit) {
    std::vector<std::pair<std::string, Box>> boxes;
    for (int n = 1; n <= trail::kPieces; ++n) {
        const trail::PieceSpot& spot = kPieceSpots[n - 1];
        boxes.push_back({"place " + std::to_string(n), boxAround(spot.targetX, spot.targetY, 1)});
        boxes.push_back({"tray " + std::to_string(n),
                         boxAround(spot.startX, trail::kTrayY, trail::kTrayScale)});
        // A place reaches no further down than the tray's top, and its reach no further than
        // the tray strip.
        EXPECT_LE(boxes[boxes.size() - 2].second.bottom, boxes.back().second.top) << n;
        EXPECT_LE(spot.targetY + trail::kSnapReach, trail::kTrayStripTop) << n;
    }
    boxes.push_back({"exit", {trail::kExitLeft, trail::kExitTop, 1024, 600}});
    boxes.push_back({"stage's edge", {-1e9, -1e9, 0, 1e9}});
    boxes.push_back({"stage's right edge", {1024, -1e9, 1e9, 1e9}});
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(boxes[i].second.overlaps(boxes[j].second))
                << boxes[i].first << " and " << boxes[j].first;
        }
    }
}

TEST_F(MapJigsawTest, APieceLetGoIsLaidOrReturnsToHalfSizeWhereItWasDropped) {
    record({"MapAPiece3"});
    open();
    game.advance(600);
    const engine::Vec2 t = target(3);
    const struct {
        engine::Vec2 to;
        bool laid;
    } drops[] = {{{t.x, 510}, false},
                 {{t.x + 50, t.y}, false},
                 {{t.x, t.y - 100}, false},
                 {{t.x + 49, t.y - 49}, true}};
    engine::Vec2 at = start(3);
    for (const auto& drop : drops) {
        drag(at, drop.to);
        at = drop.to;
        engine::FrameAnimation& three = piece(3);
        EXPECT_EQ(recorded("MapAPieceF3"), drop.laid) << drop.to.x << ", " << drop.to.y;
        EXPECT_EQ(three.frame(), 1);
        EXPECT_EQ(three.xScale, drop.laid ? 1 : trail::kTrayScale);
        EXPECT_EQ(three.x, drop.laid ? t.x : drop.to.x);
        EXPECT_EQ(three.y, drop.laid ? t.y : drop.to.y);
        EXPECT_EQ(onBoard(3), drop.laid);
    }
    EXPECT_EQ(played(kZing), 1);
    // Laid is final: it no longer follows the finger.
    drag(t, {600, 300});
    EXPECT_EQ(piece(3).x, t.x);
}

// By keys a piece is picked up, walked from place to place and let go, with a finger's rules:
// laid on its own place, small again where it was let go on another, put back by Escape.
TEST_F(MapJigsawTest, ByKeysAPieceIsWalkedBetweenTheBoardsPlacesAndLetGo) {
    findAll();
    open();
    game.advance(600);
    std::vector<std::string> said;
    game.engine().setKeyDragListener([&](const std::string& words) { said.push_back(words); });
    using enum engine::Key;
    const auto walk = [&](int n, std::initializer_list<engine::Key> arrows) {
        ASSERT_TRUE(game.focusOn(piece(n)));
        game.press(Enter);
        EXPECT_EQ(piece(n).frame(), 2);
        for (engine::Key arrow : arrows) game.press(arrow);
    };
    walk(9, {Up, Up, Up});
    EXPECT_EQ(piece(9).x, target(9).x);
    EXPECT_EQ(piece(9).y, target(9).y);
    game.press(Enter);
    EXPECT_TRUE(recorded("MapAPieceF9"));
    EXPECT_TRUE(onBoard(9));
    EXPECT_EQ(played(kZing), 1);
    // Each move says where the piece goes.
    EXPECT_EQ(said, (std::vector<std::string>{"the map's bottom right", "the map's middle right",
                                              "the map's top right"}));
    // Piece 6 let go on the board's middle bottom place, which is piece 3's.
    walk(6, {Up, Left});
    game.press(Space);
    EXPECT_FALSE(recorded("MapAPieceF6"));
    EXPECT_EQ(piece(6).xScale, trail::kTrayScale);
    EXPECT_EQ(piece(6).x, target(3).x);
    EXPECT_EQ(piece(6).y, target(3).y);
    EXPECT_EQ(said.back(), "the map's bottom middle");
    // Picked up there, moved up onto its own place and put back by Escape: still a miss.
    walk(6, {Up, Escape});
    EXPECT_EQ(said.back(), "the map's bottom middle");
    EXPECT_FALSE(recorded("MapAPieceF6"));
    EXPECT_EQ(piece(6).y, target(3).y);
    walk(6, {Up, Enter});
    EXPECT_TRUE(recorded("MapAPieceF6"));
    EXPECT_EQ(played(kZing), 2);
    // A laid piece is no longer a place of the focus, nor the keys' to pick up.
    EXPECT_FALSE(game.focusOn(piece(9)));
}

TEST_F(MapJigsawTest, APressedPieceShowsItsHeldFrameAtFullSize) {
    findAll();
    open();
    game.advance(600);
    game.touch(engine::TouchPhase::Began, start(9).x, start(9).y);
    EXPECT_EQ(piece(9).frame(), 2);
    EXPECT_EQ(piece(9).xScale, 1);
    EXPECT_EQ(piece(6).xScale, trail::kTrayScale);
    game.touch(engine::TouchPhase::Ended, start(9).x, start(9).y);
    EXPECT_EQ(piece(9).frame(), 1);
    EXPECT_EQ(piece(9).xScale, trail::kTrayScale);
}

TEST_F(MapJigsawTest, AllNinePiecesShowInTheTrayAndEachIsPickedUpWhereItLies) {
    findAll();
    open();
    game.advance(600);
    for (int n = 1; n <= trail::kPieces; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(piece(n).alpha, 1);
        drag(start(n), {start(n).x, 300});
        EXPECT_EQ(piece(n).y, 300);
    }
}

// However far off the stage a piece is dragged, it stays whole on the stage, and never lies
// under the exit button.
TEST_F(MapJigsawTest, APieceDraggedOffTheStageStaysOnItClearOfTheExit) {
    findAll();
    open();
    game.advance(600);
    const double halfWidth = trail::kPieceWidth / 2, halfHeight = trail::kPieceHeight / 2;
    const struct {
        engine::Vec2 to;
        engine::Vec2 heldAt;  // where its centre is kept while held at full size
    } cases[] = {
        {{-300, 200}, {halfWidth, 200}},
        {{500, -300}, {500, halfHeight}},
        {{1400, 300}, {1024 - halfWidth, 300}},
        {{1400, 900}, {1024 - halfWidth, 600 - halfHeight}},
    };
    for (int n = 1; n <= 4; ++n) {
        const auto& c = cases[n - 1];
        SCOPED_TRACE(n);
        game.touch(engine::TouchPhase::Began, start(n).x, start(n).y);
        game.touch(engine::TouchPhase::Moved, c.to.x, c.to.y);
        EXPECT_EQ(piece(n).x, c.heldAt.x);
        EXPECT_EQ(piece(n).y, c.heldAt.y);
        game.touch(engine::TouchPhase::Ended, c.to.x, c.to.y);
        const Box lies = boxAround(piece(n).x, piece(n).y, trail::kTrayScale);
        EXPECT_GE(lies.left, 0);
        EXPECT_GE(lies.top, 0);
        EXPECT_LE(lies.right, 1024);
        EXPECT_LE(lies.bottom, 600);
        EXPECT_FALSE(lies.overlaps({trail::kExitLeft, trail::kExitTop, 1024, 600}));
    }
    // Still there to be picked up again, and the exit still the exit's.
    drag({piece(1).x, piece(1).y}, target(1));
    EXPECT_TRUE(recorded("MapAPieceF1"));
    game.tap(trail::kExitLeft + 30, trail::kExitTop + 30);
    EXPECT_EQ(game.scene(), "PathB");
}

TEST_F(MapJigsawTest, OnlyTheFoundPiecesShowAndOneAloneIsToldToWaitForMore) {
    record({"MapAPiece4"});
    open();
    game.advance(600);
    EXPECT_EQ(piece(4).alpha, 1);
    EXPECT_EQ(piece(4).x, start(4).x);
    EXPECT_EQ(piece(4).y, trail::kTrayY);
    EXPECT_EQ(piece(8).alpha, 0);
    EXPECT_EQ(text(), "(If you had more pieces, you could arrange them to make a map.)");
    // An unseen piece takes no touch.
    drag(start(8), {800, 300});
    EXPECT_EQ(piece(8).x, start(8).x);

    record({"MapAPiece8"});
    open();
    game.advance(600);
    EXPECT_EQ(text(), "");
}

TEST_F(MapJigsawTest, PiecesLaidBeforeLieInPlaceAtOnceWithoutASound) {
    findAll();
    record({"MapAPieceF2", "MapAPieceF5"});
    arrive("PathB");
    choose("PuzzleAs");
    // From the first frame of the cross-fade on, not only once it is over.
    game.advance(20);
    ASSERT_EQ(game.scene(), trail::kMapJigsaw);
    ASSERT_TRUE(game.engine().director().inTransition());
    for (const int n : {2, 5}) {
        EXPECT_EQ(piece(n).x, target(n).x) << n;
        EXPECT_EQ(piece(n).y, target(n).y) << n;
    }
    const int zings = played(kZing);  // the pieces' own, handed over
    game.advance(600);
    for (const int n : {2, 5}) {
        EXPECT_EQ(piece(n).x, target(n).x) << n;
        EXPECT_EQ(piece(n).y, target(n).y) << n;
        EXPECT_EQ(piece(n).xScale, 1) << n;
        EXPECT_TRUE(onBoard(n)) << n;
    }
    EXPECT_EQ(piece(6).y, trail::kTrayY);
    EXPECT_EQ(played(kZing), zings);
    drag(start(9), target(9));
    EXPECT_EQ(played(kZing), zings + 1);
}

TEST_F(MapJigsawTest, TheNinthPieceShowsTheFinishedMapAndTradesThePiecesForIt) {
    findAll();
    layAllBut(9);
    arrive("PathB");
    choose("PuzzleAs");
    game.advance(600);
    ASSERT_EQ(game.scene(), trail::kMapJigsaw);
    engine::Node& map = game.node(trail::kFinishedMap);
    EXPECT_EQ(map.alpha, 0);
    drag(start(9), target(9));
    EXPECT_TRUE(services().inventory.checkForObject("MapComplete"));
    EXPECT_FALSE(services().inventory.checkForObject("PuzzleAs"));
    game.advance(1150);
    EXPECT_NEAR(map.alpha, 0.5, 0.02);
    game.advance(1150);
    EXPECT_EQ(map.alpha, 1);
    // Nothing of the briefcase lies over the finished map; the way out brings it back, closed.
    std::vector<std::string> over;
    const std::function<void(const engine::Node&)> collect = [&](const engine::Node& node) {
        const engine::Size size = node.size();
        if (node.worldAlpha() > 0 && size.width > 0 && size.height > 0) over.push_back(node.name);
        if (node.kind() != engine::NodeKind::Group) return;
        for (const auto& child : static_cast<const engine::Group&>(node).children()) {
            collect(*child);
        }
    };
    collect(game.engine().stage().overlay());
    EXPECT_TRUE(over.empty()) << over.front();
    game.tap(trail::kExitLeft + 30, trail::kExitTop + 30);
    EXPECT_TRUE(game.harness().isShown(overlay::layout::kClosedCaseImage));
}

TEST_F(MapJigsawTest, APieceHeldAndLetGoInTheTrayNeverCountsAsLaid) {
    // All found, all laid but 1 and 9.
    findAll();
    for (int n = 2; n <= 8; ++n) record({"MapAPieceF" + std::to_string(n)});
    open();
    game.advance(600);
    drag(start(1), {600, 560});
    EXPECT_EQ(piece(1).xScale, trail::kTrayScale);
    EXPECT_EQ(piece(1).frame(), 1);
    drag(start(9), target(9));
    EXPECT_FALSE(recorded("MapAPieceF1"));
    EXPECT_FALSE(services().inventory.checkForObject("MapComplete"));
    EXPECT_EQ(game.node(trail::kFinishedMap).alpha, 0);
}

TEST_F(MapJigsawTest, TheExitLeadsBackToWhereTheJigsawWasOpened) {
    findAll();
    const struct {
        std::string openedIn, back;
    } cases[] = {
        {"PathB", "PathB"},
        {"PathAHandButteryfly", "pathConversation22"},
    };
    game.standIn("PathAHandButteryfly");
    for (const auto& c : cases) {
        arrive(c.openedIn);
        choose("PuzzleAs");
        game.advance(600);
        ASSERT_EQ(game.scene(), trail::kMapJigsaw);
        services().text.displayTextFadeOn("Where does this go?");
        game.tap(trail::kExitLeft + 30, trail::kExitTop + 30);
        EXPECT_EQ(game.scene(), c.back);
        EXPECT_NE(text(), "Where does this go?");
        EXPECT_FALSE(services().inventory.isOpen());
    }
}

// The briefcase's piece opens the jigsaw over any scene (the pieces go wherever the player
// carries them) but the jigsaw itself, and no scene's own go-to there is declared by it.
TEST_F(MapJigsawTest, TheBriefcaseDeclaresTheJigsawOverEveryOtherScene) {
    const shell::SceneRegistry& registry = game.registry();
    const engine::Console& console = game.engine().console();
    using Opener = shell::SceneRegistry::Opener;
    EXPECT_NO_THROW(registry.checkGoTo("PathB", trail::kMapJigsaw, console, Opener::Briefcase));
    EXPECT_THROW(
        registry.checkGoTo(trail::kMapJigsaw, trail::kMapJigsaw, console, Opener::Briefcase),
        shell::DeclarationFault);
    EXPECT_THROW(registry.checkGoTo("PathB", trail::kMapJigsaw, console), shell::DeclarationFault);

    open();
    ASSERT_EQ(game.scene(), trail::kMapJigsaw);
    EXPECT_THROW(trail::openJigsaw(services()), shell::DeclarationFault);
}

// Continued into the jigsaw there is no scene to return to: the hub; but while the butterfly's
// piece is the only one found, the talk about it, which the first way out of the jigsaw plays.
TEST_F(MapJigsawTest, ContinuedIntoTheJigsawItsExitLeadsToTheHubOrToTheTalkNotYetHad) {
    const struct {
        std::vector<std::string> found;
        const char* back;
    } cases[] = {
        {{"MapAPiece4"}, "pathConversation22"},
        {{"MapAPiece4", "MapAPiece7"}, "PathA"},
        {{"MapAPiece7"}, "PathA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.back);
        store().resetVariables();
        record(c.found);
        game.gotoScene(trail::kMapJigsaw);
        game.advance(600);
        game.tap(trail::kExitLeft + 30, trail::kExitTop + 30);
        EXPECT_EQ(game.scene(), c.back);
    }
}

// The strip fades out over the jigsaw coming in; an impatient second touch on the piece's slot
// must not open it again, from itself, and lose the way back, nor a touch on the paging arrow
// bring the strip back over the jigsaw.
TEST_F(MapJigsawTest, TouchesOnTheFadingStripWhileTheJigsawComesInChangeNothing) {
    findAll();
    namespace layout = overlay::layout;
    // Six items, the pieces first: the right arrow shows.
    for (const char* item : {"PuzzleAs", "shovel", "screwDriver", "I_PitKeyA", "extraA", "extraB"})
        services().inventory.addObject(item);
    const engine::Vec2 slot{layout::boxAt(1).x + 40, layout::boxAt(1).y + 40};
    const engine::Vec2 arrow{layout::kRightArrow.x + 20, layout::kRightArrow.y + 20};
    for (const engine::Vec2 touched : {slot, arrow}) {
        for (const double later : {0.0, 50.0, 100.0, 400.0}) {
            SCOPED_TRACE(std::to_string(touched.x) + " after " + std::to_string(later));
            arrive("PathB");
            choose("PuzzleAs");
            game.advance(later);
            game.tap(touched.x, touched.y);
            game.advance(1000);
            ASSERT_EQ(game.scene(), trail::kMapJigsaw);
            for (const std::string& part :
                 {std::string(layout::kBoxImage), std::string(layout::kArrowRightImage),
                  overlay::itemPicture("PuzzleAs")}) {
                EXPECT_FALSE(h().isShown(part)) << part;
            }
            game.tap(trail::kExitLeft + 30, trail::kExitTop + 30);
            EXPECT_EQ(game.scene(), "PathB");
        }
    }
}

}  // namespace
