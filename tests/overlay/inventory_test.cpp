// The briefcase: building the strip, the first item, paging, choosing a slot, closing, and what
// reaches the save files.

#include <fstream>
#include <set>

#include "fixture.hpp"
#include "overlay/items.hpp"

namespace overlay_test {
namespace {

// Plays a whole game in a harness, taps the briefcase and its strip, lets a set number of
// milliseconds pass, and compares the overlay's nodes, the inventory's answers and the saved list
// with what a player should get. The fixture class finds nodes by picture and place, so a test
// that uses them also checks the layout. A test usually saves a list, displays the inventory,
// opens it by touch and then acts. Time matters throughout: touches change the state at once,
// while the pictures follow in delayed fades, so many checks come in pairs, one straight after a
// touch and one after an advance.
constexpr const char* kBox = "Images/InventoryBox.png";
constexpr const char* kSelectedBox = "Images/InventoryBoxSelected.png";
constexpr const char* kLeftArrow = "Images/ArrowLeft.png";
constexpr const char* kRightArrow = "Images/ArrowRight.png";
constexpr const char* kClosedCase = "Images/BriefCase.png";
constexpr const char* kOpenCase = "Images/BriefCaseOpen.png";

// Slots count from 1 and stand 93 points apart: slot 1 starts at 190 and slot 5 at 190 + 93 * 4 =
// 562. The item's picture starts 30 points further right than its box, so slot 2's item is at 220
// + 93 = 313.
double boxLeft(int slot) {
    return 190 + 93 * (slot - 1);
}
double itemLeft(int slot) {
    return 220 + 93 * (slot - 1);
}

class InventoryTest : public OverlayTest {
  protected:
    // A game continued with these items saved. The game has six items: stand-ins beyond them
    // (which a save file could not bring in) page the strip further.
    void continueWith(const std::vector<std::string>& items) {
        store().setItemValidator(nullptr);
        store().saveInventory(items);
        inventory().displayInventory();
    }

    // Each of these looks the node up afresh by picture and top left corner. The plain and the
    // selected box of a slot share one place and differ only in their picture, so both parts of
    // the key are needed.
    engine::Node& box(int slot) { return must(kBox, boxLeft(slot), 450); }
    engine::Node& selectedBox(int slot) { return must(kSelectedBox, boxLeft(slot), 450); }
    engine::Node& leftArrow() { return must(kLeftArrow, 140, 457); }
    engine::Node& rightArrow() { return must(kRightArrow, 660, 457); }
    engine::Node& closedCase() { return must(kClosedCase, 60, 490); }
    engine::Node& openCase() { return must(kOpenCase, 60, 460); }

    // The picture of the item shown in a slot, or null when the slot is empty.
    engine::Node* itemIn(int slot) {
        // The search goes by name prefix and place and ignores alpha, so it also returns a picture
        // that is invisible or still fading. A test that means "the player sees it" has to check
        // alpha as well.
        for (const auto& child : engine().stage().overlay().children()) {
            if (child->name.rfind("Objects/", 0) == 0 && isAt(*child, itemLeft(slot), 470)) {
                return child.get();
            }
        }
        return nullptr;
    }
    // An empty slot gives an empty name, so a comparison fails with a readable message where
    // reading through a null node would crash the run.
    std::string itemNameIn(int slot) {
        engine::Node* n = itemIn(slot);
        return n != nullptr ? n->name : "";
    }

    void tapCentre(engine::Node& node) { game.tap(node.x, node.y); }
    // One second outlasts the whole opening: the last part to come up is the right arrow, which
    // starts at 550 ms and is full at 750. Tests that look at the opening itself tap the closed
    // briefcase and advance in smaller steps.
    void openByTouch() {
        tapCentre(closedCase());
        advance(1000);
    }

    // The selection line as the player reads it: the newest white text at its place.
    std::string selectionLine() {
        const auto& layer = engine().stage().overlay().children();
        for (auto it = layer.rbegin(); it != layer.rend(); ++it) {
            if ((*it)->kind() == engine::NodeKind::Text && isAt(**it, 20, 550)) return (*it)->name;
        }
        return "<none>";
    }

    // Every strip object (arrows, boxes, items) is invisible.
    bool stripHidden() {
        // The two briefcases and the selection line are not part of the strip and are left out.
        // Any alpha above zero counts as showing, so a fade that has not quite ended makes this
        // false.
        for (const auto& child : engine().stage().overlay().children()) {
            const std::string& n = child->name;
            const bool strip = n == kBox || n == kSelectedBox || n == kLeftArrow ||
                               n == kRightArrow || n.rfind("Objects/", 0) == 0;
            if (strip && child->alpha > 0) return false;
        }
        return true;
    }
};

TEST_F(InventoryTest, TheStripIsBuiltOnceInItsOrderAndPlaces) {
    continueWith({"shovel", "screwDriver"});
    ASSERT_TRUE(inventory().isBuilt());
    EXPECT_FALSE(inventory().isOpen());
    EXPECT_EQ(inventory().items(), (std::vector<std::string>{"shovel", "screwDriver"}));

    // The nodes are compared as pointers in child order, which checks three things at once: the
    // drawing order, that no node is built twice, and that nothing else is on the layer. With two
    // items the total is 1 + 5 + 1 + 5 + 2 + 2 = 16. The selected boxes come after the plain ones
    // and the items after both, so each covers what it should.
    std::vector<engine::Node*> expected = {&leftArrow()};
    for (int k = 1; k <= 5; ++k) expected.push_back(&box(k));
    expected.push_back(&rightArrow());
    for (int k = 1; k <= 5; ++k) expected.push_back(&selectedBox(k));
    expected.push_back(&must("Objects/shovel.png", 220, 470));
    expected.push_back(&must("Objects/screwDriver.png", 313, 470));
    expected.push_back(&closedCase());
    expected.push_back(&openCase());
    std::vector<engine::Node*> drawn;
    for (const auto& child : engine().stage().overlay().children()) drawn.push_back(child.get());
    EXPECT_EQ(drawn, expected);

    // Closed: only the closed briefcase shows.
    EXPECT_EQ(closedCase().alpha, 1);
    EXPECT_EQ(openCase().alpha, 0);
    EXPECT_TRUE(stripHidden());

    // A second display does not build again.
    inventory().displayInventory();
    EXPECT_EQ(engine().stage().overlay().count(), expected.size());
}

TEST_F(InventoryTest, TheFirstItemOfANewGameOpensTheHiddenBriefcaseAndGrowsIntoSlot1) {
    inventory().displayInventory();
    EXPECT_EQ(closedCase().alpha, 0);  // nothing held: hidden
    EXPECT_EQ(openCase().alpha, 0);

    inventory().addObject("shovel");
    EXPECT_EQ(played("zingSFX"), 1);
    EXPECT_TRUE(inventory().isOpen());
    EXPECT_EQ(closedCase().alpha, 0);
    EXPECT_EQ(openCase().alpha, 1);
    engine::Node* item = itemIn(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, "Objects/shovel.png");
    EXPECT_EQ(item->xScale, 0.1);
    EXPECT_EQ(item->alpha, 0);
    advance(50);
    EXPECT_EQ(item->xScale, 0.1);
    // The item waits 50 ms and then grows for 400. At 250 ms it is halfway, so its scale is 0.1 +
    // 0.9 * 0.5 = 0.55 and its alpha 0.5; at 450 ms it is complete. The small tolerance allows for
    // frames that do not land exactly on the halfway point.
    advance(200);
    EXPECT_NEAR(item->xScale, 0.55, 0.01);
    EXPECT_NEAR(item->alpha, 0.5, 0.01);
    advance(200);
    EXPECT_EQ(item->xScale, 1);
    EXPECT_EQ(item->yScale, 1);
    EXPECT_EQ(item->alpha, 1);
    // The boxes came up one after another.
    EXPECT_EQ(box(1).alpha, 1);
    EXPECT_EQ(box(3).alpha, 1);
    advance(200);
    EXPECT_EQ(box(5).alpha, 1);
    EXPECT_EQ(leftArrow().alpha, 0);
    EXPECT_EQ(rightArrow().alpha, 0);
    EXPECT_EQ(saved(), (std::vector<std::string>{"shovel"}));
}

TEST_F(InventoryTest, TheFifthItemGrowsIntoSlot5After450Ms) {
    continueWith({"PuzzleAs", "MapComplete", "shovel", "screwDriver"});
    inventory().addObject("I_PitKeyA");
    engine::Node* item = itemIn(5);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, "Objects/I_PitKeyA.png");
    // Slot 1's item starts after 50 ms and slot 5's only after 450, since the boxes before it come
    // up first. The growth itself takes the same 400 ms, so it is complete at 850.
    advance(450);
    EXPECT_EQ(item->alpha, 0);
    advance(400);
    EXPECT_EQ(item->alpha, 1);
    EXPECT_EQ(item->xScale, 1);
}

TEST_F(InventoryTest, AddingTheMapPiecesTakesTheFirstPieceOut) {
    continueWith({"shovel", "PuzzleA"});
    openByTouch();
    // The strip is open and shows the first piece in slot 2 when its successor arrives. The old
    // picture must leave the layer at once and the new one take the same slot, because the list
    // has closed up before the new item is placed.
    inventory().addObject("PuzzleAs");
    EXPECT_EQ(inventory().items(), (std::vector<std::string>{"shovel", "PuzzleAs"}));
    EXPECT_FALSE(inventory().checkForObject("PuzzleA"));
    EXPECT_EQ(h().find("Objects/PuzzleA.png"), nullptr);
    EXPECT_TRUE(inventory().isOpen());
    EXPECT_EQ(openCase().alpha, 1);
    advance(1000);
    EXPECT_EQ(itemNameIn(2), "Objects/PuzzleAs.png");
    EXPECT_EQ(itemIn(2)->alpha, 1);
    EXPECT_EQ(box(2).alpha, 1);
    EXPECT_EQ(saved(), (std::vector<std::string>{"shovel", "PuzzleAs"}));

    // Held already: only the sound.
    const int zings = played("zingSFX");
    inventory().addObject("PuzzleAs");
    EXPECT_EQ(played("zingSFX"), zings + 1);
    EXPECT_EQ(inventory().items().size(), 2u);
}

// Seven items over five slots give three windows, starting at items 1, 2 and 3, so two touches of
// the right arrow reach the end. The order matters to the tests that use it: the key is fifth,
// which puts it in slot 4 after one step.
const std::vector<std::string> kSeven = {"PuzzleAs",  "MapComplete", "shovel", "screwDriver",
                                         "I_PitKeyA", "extraA",      "extraB"};

TEST_F(InventoryTest, TheRightArrowComesUp550MsIntoTheOpeningOnlyWithSixItemsOrMore) {
    for (int count : {5, 6}) {
        SCOPED_TRACE(count);
        // The strip is built only once in a game, so each count needs a harness of its own to
        // start from its own saved list.
        shell::testing::GameHarness fresh(unbooted());
        fresh.services().store.setItemValidator(nullptr);  // "extraA", a stand-in
        fresh.services().store.saveInventory(
            std::vector<std::string>(kSeven.begin(), kSeven.begin() + count));
        fresh.services().inventory.displayInventory();
        auto& h2 = fresh.harness();
        engine::Node* arrow = nullptr;
        for (engine::Node* n : h2.findAll(kRightArrow)) arrow = n;
        engine::Node* closed = h2.find(kClosedCase);
        ASSERT_NE(arrow, nullptr);
        fresh.tap(closed->x, closed->y);
        fresh.advance(550);
        EXPECT_EQ(arrow->alpha, 0);
        fresh.advance(100);
        // The arrow's fade starts at 550 ms and lasts 200, so at 650 it is half done. With five
        // items everything fits in one window and the arrow must stay at zero throughout.
        EXPECT_NEAR(arrow->alpha, count == 6 ? 0.5 : 0, 1e-9);
        fresh.advance(1000);
        EXPECT_EQ(arrow->alpha, count == 6 ? 1 : 0);
        engine::Node* left = h2.find(kLeftArrow);
        EXPECT_EQ(left->alpha, 0);
    }
}

TEST_F(InventoryTest, PagingStopsAtTheLastFullWindowAndAtTheFirst) {
    continueWith(kSeven);
    openByTouch();
    EXPECT_EQ(itemNameIn(1), "Objects/PuzzleAs.png");

    tapCentre(rightArrow());
    advance(1000);
    EXPECT_EQ(itemNameIn(1), "Objects/MapComplete.png");
    EXPECT_EQ(itemIn(1)->alpha, 1);
    EXPECT_EQ(leftArrow().alpha, 1);
    EXPECT_EQ(rightArrow().alpha, 1);

    tapCentre(rightArrow());
    // Checked without an advance: the items take their new slots in the touch itself, and only the
    // fades need time.
    EXPECT_EQ(itemNameIn(5), "Objects/extraB.png");
    // Still fading out, so still touchable: the window goes no further.
    advance(50);
    // This third touch would move the window to item 4 and leave slot 5 empty if the position were
    // not held at its limit.
    tapCentre(rightArrow());
    advance(1000);
    EXPECT_EQ(itemNameIn(1), "Objects/shovel.png");
    EXPECT_EQ(itemNameIn(5), "Objects/extraB.png");
    EXPECT_EQ(rightArrow().alpha, 0);

    // Two touches are enough only if the touch past the end was not counted in secret. Had the
    // position gone on to item 4, two steps back would stop at MapComplete and the left arrow
    // would still show.
    for (int i = 0; i < 2; ++i) {
        tapCentre(leftArrow());
        advance(1000);
    }
    EXPECT_EQ(itemNameIn(1), "Objects/PuzzleAs.png");
    EXPECT_EQ(leftArrow().alpha, 0);
    // One click a paging touch, the three to the right and the two to the left.
    EXPECT_EQ(played("clickSFX"), 5);
    // Paging leaves the boxes alone.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(box(k).alpha, 1);
}

TEST_F(InventoryTest, TouchingSlot5SelectsItsItemAndHighlightsSlot5Only) {
    continueWith({"PuzzleAs", "MapComplete", "shovel", "screwDriver", "I_PitKeyA", "extraA"});
    openByTouch();
    tapCentre(*itemIn(5));  // the picture passes the touch to its box
    EXPECT_EQ(played("clickSFX"), 1);
    EXPECT_EQ(inventory().getSelectedItem(), "I_PitKeyA");
    EXPECT_EQ(selectionLine(), "Key selected");
    advance(250);
    EXPECT_EQ(selectedBox(5).alpha, 1);
    EXPECT_NEAR(itemIn(5)->xScale, 1.1, 1e-9);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(selectedBox(k).alpha, 0) << k;
        EXPECT_EQ(itemIn(k)->xScale, 1) << k;
    }

    tapCentre(box(3));
    advance(250);
    EXPECT_EQ(inventory().getSelectedItem(), "shovel");
    EXPECT_EQ(selectionLine(), "Shovel selected");
    EXPECT_EQ(selectedBox(5).alpha, 0);
    EXPECT_EQ(itemIn(5)->xScale, 1);
    EXPECT_EQ(selectedBox(3).alpha, 1);
    EXPECT_EQ(box(5).alpha, 1);  // the plain boxes stay
}

TEST_F(InventoryTest, EachItemHasItsMessageAndAnEmptySlotSelectsNothing) {
    const std::pair<const char*, const char*> messages[] = {
        {"MapComplete", "Map selected"},
        {"shovel", "Shovel selected"},
        {"screwDriver", "Screwdriver selected"},
        {"I_PitKeyA", "Key selected"},
    };
    continueWith({"MapComplete", "shovel", "screwDriver", "I_PitKeyA"});
    openByTouch();
    for (int k = 1; k <= 4; ++k) {
        tapCentre(box(k));
        EXPECT_EQ(inventory().getSelectedItem(), messages[k - 1].first);
        EXPECT_EQ(selectionLine(), messages[k - 1].second);
    }
    // With four items held, slot 5 is empty. A touch there still highlights the box, but it
    // replaces the earlier choice with no selection and the message with an empty line.
    tapCentre(box(5));
    EXPECT_EQ(inventory().getSelectedItem(), overlay::kNoSelection);
    EXPECT_EQ(selectionLine(), "");
    advance(250);
    EXPECT_EQ(selectedBox(5).alpha, 1);
    // The old lines fade out and leave; only the newest stays.
    advance(1000);
    int lines = 0;
    for (const auto& child : engine().stage().overlay().children()) {
        if (child->kind() == engine::NodeKind::Text) ++lines;
    }
    EXPECT_EQ(lines, 2);
}

TEST_F(InventoryTest, ClosingByTouchKeepsTheSelectionWhileTheOperationsClearIt) {
    continueWith({"shovel", "screwDriver"});
    openByTouch();
    EXPECT_EQ(played("caseOpenSFX"), 1);
    tapCentre(box(1));
    tapCentre(openCase());
    EXPECT_EQ(played("caseClosedSFX"), 1);
    EXPECT_FALSE(inventory().isOpen());
    EXPECT_EQ(inventory().getSelectedItem(), "shovel");
    EXPECT_EQ(closedCase().alpha, 1);
    EXPECT_EQ(openCase().alpha, 0);
    EXPECT_EQ(selectionLine(), "");
    advance(1000);
    EXPECT_TRUE(stripHidden());

    // shutInventory on a closed briefcase changes nothing.
    inventory().shutInventory();
    EXPECT_EQ(inventory().getSelectedItem(), "shovel");

    // Each case is one operation that closes an open briefcase, called through a member pointer,
    // with the alpha the closed briefcase should have once everything has settled. Only
    // hideInventory leaves it at 0.
    struct Case {
        const char* name;
        void (overlay::Inventory::*call)();
        double closedAfter;
    };
    const Case cases[] = {
        {"shutInventory", &overlay::Inventory::shutInventory, 1},
        {"hideInventory", &overlay::Inventory::hideInventory, 0},
        {"showInventory", &overlay::Inventory::showInventory, 1},
        {"showSmooth", &overlay::Inventory::showSmooth, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The round after hideInventory starts with no closed briefcase to touch, so it is shown
        // first. Box 2 is then chosen anew, so that the cleared selection below can only come from
        // the operation under test.
        inventory().showInventory();
        openByTouch();
        tapCentre(box(2));
        (inventory().*c.call)();
        EXPECT_EQ(inventory().getSelectedItem(), "NA");
        EXPECT_EQ(selectionLine(), "");
        EXPECT_FALSE(inventory().isOpen());
        EXPECT_EQ(openCase().alpha, 0);
        advance(1000);
        EXPECT_EQ(closedCase().alpha, c.closedAfter);
        EXPECT_TRUE(stripHidden());
    }
}

TEST_F(InventoryTest, ShowSmoothFadesTheHiddenBriefcaseIn) {
    continueWith({"shovel"});
    inventory().hideInventory();
    EXPECT_EQ(closedCase().alpha, 0);
    inventory().showSmooth();
    // At 250 ms the fade is half done, so as much of it is still to come when the touch lands. If
    // opening did not stop it, the closed briefcase would climb to 1 on top of the open one.
    advance(250);
    EXPECT_NEAR(closedCase().alpha, 0.5, 0.01);
    // Touchable as soon as it shows; the fade does not bring it back once opened.
    tapCentre(closedCase());
    advance(1000);
    EXPECT_TRUE(inventory().isOpen());
    EXPECT_EQ(closedCase().alpha, 0);
    EXPECT_EQ(openCase().alpha, 1);
}

TEST_F(InventoryTest, AQuickCloseLeavesNothingOfTheStripBehind) {
    // Six items bring the right arrow into play. Its fade-in is not due until 550 ms, so it is
    // still waiting when the briefcase shuts at 100, and so are the later boxes; none of them may
    // appear afterwards.
    continueWith({"shovel", "screwDriver", "MapComplete", "I_PitKeyA", "PuzzleAs", "extraA"});
    tapCentre(closedCase());
    advance(100);
    tapCentre(openCase());
    advance(1500);
    EXPECT_TRUE(stripHidden());

    // Nor while it goes: slot 5's box, still to fade in when the briefcase shut, stays out.
    tapCentre(closedCase());
    advance(1000.0 / 60);
    tapCentre(openCase());
    advance(420);
    EXPECT_EQ(box(5).alpha, 0);
    advance(1500);

    // An item still growing when the briefcase is shut shows at full size next time.
    inventory().reset();
    inventory().addObject("shovel");
    advance(100);
    engine::Node* growing = itemIn(1);
    ASSERT_NE(growing, nullptr);
    // Guards the test itself: the shut has to come during the growth, here 50 ms into its 400, or
    // the checks on full size would prove nothing. The same node is followed through the closing
    // and the next opening.
    ASSERT_LT(growing->xScale, 0.5);
    inventory().shutInventory();
    advance(1000);
    EXPECT_TRUE(stripHidden());
    EXPECT_EQ(growing->xScale, 1);
    openByTouch();
    EXPECT_EQ(growing->alpha, 1);
    EXPECT_EQ(growing->yScale, 1);
}

TEST_F(InventoryTest, ABoxTouchedWhileTheStripGoesChoosesNothing) {
    continueWith({"shovel", "screwDriver", "MapComplete", "I_PitKeyA", "PuzzleAs"});
    // The first box to go, and the last, which holds a map piece: no jigsaw opens either.
    for (int slot : {1, 5}) {
        SCOPED_TRACE(slot);
        openByTouch();
        tapCentre(openCase());
        advance(50);
        // A node that is still visible can still take a touch. The check makes sure the box has
        // not yet gone, as otherwise the tap would miss it and the test would pass for the wrong
        // reason.
        ASSERT_GT(box(slot).alpha, 0);
        tapCentre(box(slot));
        advance(1500);
        EXPECT_TRUE(stripHidden());
        EXPECT_EQ(inventory().getSelectedItem(), overlay::kNoSelection);
    }
}

TEST_F(InventoryTest, ATouchOnAVisibleSlotDoesNotReachTheSceneBeneath) {
    // The picture fills the whole stage and counts each touch that begins on it, so any touch the
    // overlay lets through shows up. The count lives in the test and is reached by pointer,
    // because the director owns the scene.
    struct Room : engine::Scene {
        int* touches;
        explicit Room(int* t) : touches(t) {}
        void create(const engine::Params&) override {
            auto& picture = engine().newImageRect(layer(), "Room.jpg", 0, 0, {1024, 600});
            bind(picture, [this](const engine::TouchEvent& e) {
                if (e.phase == engine::TouchPhase::Began) ++*touches;
                return e.phase == engine::TouchPhase::Began;
            });
        }
    };
    int touches = 0;
    engine().director().registerScene("Room", [&] { return std::make_unique<Room>(&touches); });
    continueWith({"shovel", "screwDriver"});
    game.gotoScene("Room");
    advance(600);

    game.tap(closedCase().x, closedCase().y);
    advance(1000);
    // Slot 3 is empty with two items held, and it must stop the touch just as the filled slot 1
    // does. The later tap at (800, 100), clear of the strip, shows that the room does hear
    // touches.
    game.tap(box(3).x, box(3).y);
    game.tap(itemIn(1)->x, itemIn(1)->y);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(inventory().getSelectedItem(), "shovel");
    game.tap(800, 100);
    EXPECT_EQ(touches, 1);

    // Once the strip has gone, the same place is the room's.
    inventory().shutInventory();
    advance(1000);
    game.tap(box(3).x, box(3).y);
    EXPECT_EQ(touches, 2);
}

struct Jigsaw : engine::Scene {
    std::string* returnVar;
    explicit Jigsaw(std::string* r) : returnVar(r) {}
    void create(const engine::Params& params) override {
        auto it = params.find("returnVar");
        *returnVar = it != params.end() ? it->second : "<none>";
    }
};

TEST_F(InventoryTest, ChoosingAMapPieceOpensTheJigsawWithTheSceneToReturnTo) {
    struct Plain : engine::Scene {};
    const std::pair<const char*, const char*> cases[] = {
        {"PathAHandButteryfly", "pathConversation22"},
        {"PathC", "PathC"},
    };
    std::string returnVar;
    engine().director().registerScene("MapForPit",
                                      [&] { return std::make_unique<Jigsaw>(&returnVar); });
    continueWith({"shovel", "PuzzleA"});
    for (auto [from, expected] : cases) {
        SCOPED_TRACE(from);
        engine().director().registerScene(from, [] { return std::make_unique<Plain>(); });
        game.gotoScene(from);
        // The jigsaw hides both briefcases, so the second round has to show the closed one again
        // before it can be touched. This also closes the inventory, which still counts as open
        // after the first round.
        inventory().showInventory();
        openByTouch();
        tapCentre(box(2));
        EXPECT_EQ(game.scene(), "MapForPit");
        EXPECT_EQ(returnVar, expected);
        // Opening the jigsaw does not close the inventory: it stays open and keeps the piece
        // selected, and only the pictures go. The open briefcase is still full at 50 ms and gone
        // by 250, with the strip following.
        EXPECT_TRUE(inventory().isOpen());
        EXPECT_EQ(inventory().getSelectedItem(), "PuzzleA");
        EXPECT_EQ(selectionLine(), "");
        advance(50);
        EXPECT_EQ(openCase().alpha, 1);
        advance(200);
        EXPECT_EQ(openCase().alpha, 0);
        EXPECT_EQ(closedCase().alpha, 0);
        advance(1000);
        EXPECT_TRUE(stripHidden());
        EXPECT_EQ(selectedBox(2).alpha, 0);
    }
}

TEST_F(InventoryTest, OverTheJigsawItselfAMapPieceIsOnlyChosen) {
    std::string returnVar;
    engine().director().registerScene("MapForPit",
                                      [&] { return std::make_unique<Jigsaw>(&returnVar); });
    continueWith({"shovel", "PuzzleAs"});
    game.gotoScene("MapForPit");
    inventory().showInventory();
    openByTouch();
    tapCentre(box(2));
    EXPECT_EQ(inventory().getSelectedItem(), "PuzzleAs");
    EXPECT_FALSE(engine().director().inTransition());
    EXPECT_EQ(returnVar, "<none>");  // entered once, by the go-to above
}

TEST_F(InventoryTest, FinishingTheJigsawSwapsThePiecesForTheMapAndClosesTheStrip) {
    continueWith({"shovel", "PuzzleAs"});
    openByTouch();
    std::string returnVar;
    engine().director().registerScene("MapForPit",
                                      [&] { return std::make_unique<Jigsaw>(&returnVar); });
    tapCentre(box(2));
    // No time passes between the touch, the finish and the new item, so the strip's fade-outs are
    // still running when addObject opens it again. The map must end at full alpha in the pieces'
    // old slot, so those fades may not win.
    inventory().puzzleAFinished();
    EXPECT_FALSE(inventory().isOpen());
    EXPECT_EQ(inventory().getSelectedItem(), "NA");
    inventory().addObject("MapComplete");
    EXPECT_EQ(inventory().items(), (std::vector<std::string>{"shovel", "MapComplete"}));
    EXPECT_EQ(saved(), (std::vector<std::string>{"shovel", "MapComplete"}));
    EXPECT_TRUE(inventory().isOpen());
    advance(1000);
    EXPECT_EQ(itemNameIn(2), "Objects/MapComplete.png");
    EXPECT_EQ(itemIn(2)->alpha, 1);
}

TEST_F(InventoryTest, RemovingFromAClosedBriefcaseKeepsTheStripHidden) {
    continueWith(kSeven);
    openByTouch();
    tapCentre(rightArrow());
    advance(1000);
    tapCentre(box(4));  // the key
    ASSERT_EQ(inventory().getSelectedItem(), "I_PitKeyA");
    tapCentre(openCase());
    advance(1000);
    inventory().removeObject("I_PitKeyA");
    advance(1000);
    EXPECT_FALSE(inventory().checkForObject("I_PitKeyA"));
    EXPECT_TRUE(stripHidden());
    EXPECT_EQ(closedCase().alpha, 1);
    // The key is gone, and so is the choice of it.
    EXPECT_EQ(inventory().getSelectedItem(), "NA");
    // The window was refreshed: the items after the key moved up one place.
    openByTouch();
    // The window keeps its position through the removal. Six items remain and it still starts at
    // the second, so slot 4 shows the fifth, extraA; had it gone back to the start, slot 4 would
    // show screwDriver.
    EXPECT_EQ(itemNameIn(4), "Objects/extraA.png");

    // Removing what is not held still refreshes and closes an open briefcase.
    inventory().removeObject("nothing");
    EXPECT_FALSE(inventory().isOpen());
    advance(1000);
    EXPECT_TRUE(stripHidden());
}

TEST_F(InventoryTest, TheSavedListFollowsAddsButNotRemovalsAndSurvivesARestart) {
    inventory().displayInventory();
    inventory().addObject("shovel");
    inventory().addObject("screwDriver");
    EXPECT_EQ(saved(), (std::vector<std::string>{"shovel", "screwDriver"}));
    inventory().removeObject("shovel");
    EXPECT_EQ(inventory().items(), (std::vector<std::string>{"screwDriver"}));
    EXPECT_EQ(saved(), (std::vector<std::string>{"shovel", "screwDriver"}));

    {
        // Continued before another item was added: the removed item is back.
        shell::testing::GameHarness again(unbooted(game.saveDir()));
        overlay::Inventory& restarted = again.services().inventory;
        EXPECT_FALSE(restarted.isBuilt());
        restarted.displayInventory();
        EXPECT_EQ(restarted.items(), (std::vector<std::string>{"shovel", "screwDriver"}));
        EXPECT_EQ(again.harness().find(kClosedCase)->alpha, 1);
        EXPECT_FALSE(restarted.isOpen());
    }

    // An add writes the whole list as it stands in memory, so the earlier removal of the shovel
    // reaches the file together with the key.
    inventory().addObject("I_PitKeyA");
    EXPECT_EQ(saved(), (std::vector<std::string>{"screwDriver", "I_PitKeyA"}));
}

TEST_F(InventoryTest, ADamagedSaveGivesEachItemOnce) {
    {
        // The block closes the file, and so flushes it, before the inventory reads it. The blank
        // line is passed over and the repeated shovel dropped, with the order of first appearance
        // kept.
        std::ofstream file(game.saveDir() / "inventorydata.txt", std::ios::binary);
        file << "shovel\n\nshovel\nscrewDriver\n";
    }
    inventory().displayInventory();
    EXPECT_EQ(inventory().items(), (std::vector<std::string>{"shovel", "screwDriver"}));
}

TEST_F(InventoryTest, ResetEmptiesAndHidesTheBriefcaseAndStartsAgainAtTheFirstSlot) {
    continueWith(kSeven);
    openByTouch();
    tapCentre(rightArrow());
    tapCentre(box(1));
    // The strip has been paged and a slot chosen, so the reset has a position, a selection and
    // pictures to clear. If the position stayed at the second item, the single item added below
    // would fall outside the window instead of landing in slot 1.
    store().resetVariables();  // as a new game does; it resets the inventory
    EXPECT_TRUE(saved().empty());
    EXPECT_TRUE(inventory().items().empty());
    EXPECT_FALSE(inventory().isOpen());
    EXPECT_EQ(inventory().getSelectedItem(), "NA");
    advance(1000);
    EXPECT_EQ(closedCase().alpha, 0);
    EXPECT_EQ(openCase().alpha, 0);
    EXPECT_TRUE(stripHidden());
    EXPECT_EQ(itemIn(1), nullptr);

    inventory().addObject("screwDriver");
    advance(1000);
    EXPECT_EQ(itemNameIn(1), "Objects/screwDriver.png");
    EXPECT_EQ(itemIn(1)->alpha, 1);
    EXPECT_EQ(leftArrow().alpha, 0);
}

TEST_F(InventoryTest, EveryPictureTheStripShowsIsListedForTheAssetChecks) {
    std::vector<std::string> items;
    for (const auto& info : overlay::knownItems()) items.push_back(info.name);
    items.push_back("extraA");  // to page through all of them
    continueWith(items);
    openByTouch();
    std::set<std::string> shown;
    for (int page = 0; page < 3; ++page) {
        for (const auto& child : engine().stage().overlay().children()) {
            if (child->kind() == engine::NodeKind::Image && child->name != "Objects/extraA.png") {
                shown.insert(child->name);
            }
        }
        tapCentre(rightArrow());
    }
    const auto names = overlay::assetNames();
    const std::set<std::string> listed(names.begin(), names.end());
    EXPECT_EQ(shown, listed);
}

TEST_F(InventoryTest, ItemPicturesSitInsideTheirBoxes) {
    std::vector<std::string> items;
    for (const auto& info : overlay::knownItems()) items.push_back(info.name);
    items.resize(5);
    continueWith(items);
    const auto& picture = static_cast<const engine::Image&>(box(1));
    // Without the real picture its size says nothing about the fit, so the test is skipped rather
    // than failed.
    if (picture.texture().missing) GTEST_SKIP() << "the generated pictures are not there";
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(items[k - 1]);
        engine::Node* item = itemIn(k);
        ASSERT_NE(item, nullptr);
        // The strip stays closed here, since places and sizes are already set when it is built and
        // do not depend on alpha.
        const engine::Vec2 corner = topLeft(*item);
        const engine::Vec2 boxCorner = topLeft(box(k));
        EXPECT_GT(corner.x, boxCorner.x);
        EXPECT_LT(corner.x + item->size().width, boxCorner.x + box(k).size().width);
        // The box's frame may start after a margin of its picture, but it is as high as it.
        EXPECT_NEAR(item->y, box(k).y, 1);
        // Even when chosen (scale 1.1) it stays within the box.
        EXPECT_LT(item->size().height * 1.1, box(k).size().height);
    }
}

}  // namespace
}  // namespace overlay_test
