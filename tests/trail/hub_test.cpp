// The trail head and the hub: Nessa's hint rule, the hub's path, the wandering butterflies and
// the money butterfly.

#include "fixture.hpp"
#include "trail/hints.hpp"
#include "trail/regions.hpp"

namespace trail_test {
namespace {

constexpr const char* kNessa = "TrailImages/NessaPathA.png";
constexpr const char* kMonarch = "Butterflies/Monarch_00000.png";
constexpr const char* kMoney = "Butterflies/MoneyButterfly_00000.png";

std::vector<std::string> mapMarks(int count) {
    std::vector<std::string> marks;
    for (int n = 1; n <= count; ++n) {
        marks.push_back(n <= 9 ? "MapAPiece" + std::to_string(n)
                               : "MapAPieceF" + std::to_string(n - 9));
    }
    return marks;
}

TEST_F(TrailTest, NessaGivesTheFirstHintOfTheRuleThatMatches) {
    const std::vector<std::string> all = {"ianTalkA", "shovel", "wheelPathF", "ianTalkB"};
    const struct {
        int mapCount;
        std::vector<std::string> recorded;
        const char* hint;
    } cases[] = {
        {1, {}, "pathConversationHint1"},  // before the side paths are even asked about
        {1, all, "pathConversationHint1"},
        {0, {}, "pathConversationHint2"},
        {2, {}, "pathConversationHint2"},  // the first piece laid
        {5, {"ianTalkA"}, "pathConversationHint3"},
        {5, {"ianTalkA", "shovel"}, "pathConversationHint7"},
        // The wheel is asked about before Ian's second talk.
        {5, {"ianTalkA", "shovel", "ianTalkB"}, "pathConversationHint7"},
        {5, {"ianTalkA", "shovel", "wheelPathF"}, "pathConversationHint4"},
        {18, all, "pathConversationHint5"},
        {17, all, "pathConversationHint6"},
        {0, all, "pathConversationHint6"},
    };
    for (const auto& c : cases) {
        forget();
        record(mapMarks(c.mapCount));
        record(c.recorded);
        ASSERT_EQ(store().countVariablesStartingWith("MapA"), c.mapCount);
        enter("PathA");
        services().inventory.showInventory();
        tapOn(kNessa);
        EXPECT_EQ(game.scene(), c.hint) << c.mapCount << " map marks, " << c.recorded.size();
        EXPECT_FALSE(services().inventory.isOpen());
    }
}

TEST_F(TrailTest, TheHubsPathLeadsOnOnlyStrictlyInsideItsBoundsAndEveryTouchShutsTheBriefcase) {
    const struct {
        double x, y;
        bool leadsOn;
    } cases[] = {{207, 329, true},  {566, 0, true},    {206, 100, false}, {567, 100, false},
                 {400, 330, false}, {100, 100, false}, {600, 500, false}};
    for (const auto& c : cases) {
        enter("PathA");
        services().inventory.displayInventory();
        const int steps = played("FootstepGraveA.wav");
        game.tap(c.x, c.y);
        EXPECT_EQ(game.scene(), c.leadsOn ? "PathB" : "PathA") << c.x << ", " << c.y;
        EXPECT_EQ(played("FootstepGraveA.wav") - steps, c.leadsOn ? 1 : 0) << c.x << ", " << c.y;
        EXPECT_FALSE(services().inventory.isOpen()) << c.x << ", " << c.y;
    }
}

TEST_F(TrailTest, AButterflyFacesTheWayItFliesAndFliesOnWhenItLands) {
    engine::Random& random = game.engine().random();
    // The first monarch, from (600, 532): right to (700, 450) over 1000 ms, then straight up to
    // (700, 400), where it stays a while; the second anywhere. Each flight draws its time, x, y,
    // in the order the flights start.
    for (int draw :
         {1000, 700, 450, 2000, 150, 500, 1500, 700, 400, 3000, 150, 500, 3000, 700, 400})
        random.force(draw);
    enter("PathA");  // the first flights start a frame after enter
    std::vector<engine::Node*> monarchs = game.harness().findAll(kMonarch);
    ASSERT_EQ(monarchs.size(), 2u);
    engine::Node& first = *monarchs.back();  // findAll lists the topmost first
    EXPECT_EQ(first.xScale, -1);
    game.advance(1060);  // landed a frame or two ago, and off again
    EXPECT_EQ(first.x, 700);
    EXPECT_NEAR(first.y, 450, 3);
    EXPECT_EQ(first.xScale, 1);  // the same x: not mirrored
    game.advance(1500);
    EXPECT_EQ(first.y, 400);
    EXPECT_EQ(random.forceError(), "");
}

TEST_F(TrailTest, TheMoneyButterflyLeadsOnWhereverItHasFlownAndAMonarchLetsTheTouchThrough) {
    engine::Random& random = game.engine().random();
    // The money butterfly flies to (150, 420); a monarch settles on Nessa.
    for (int draw : {1000, 150, 420, 1000, 810, 450, 3000, 100, 600}) random.force(draw);
    enter("PathAMoney");
    game.advance(1000);
    game.tap(810, 450);  // the monarch over Nessa, who takes no touch here
    EXPECT_EQ(game.scene(), "PathAMoney");
    services().inventory.displayInventory();
    game.tap(150, 420);
    EXPECT_EQ(game.scene(), "PathAHandButteryfly");
    EXPECT_FALSE(services().inventory.isOpen());

    // At the hub a monarch over Nessa lets her give her hint.
    for (int draw : {1000, 810, 450, 1000, 100, 600}) random.force(draw);
    enter("PathA");
    game.advance(1000);
    game.tap(810, 450);
    EXPECT_EQ(game.scene(),
              trail::hintFor(
                  {.recorded = [&](const std::string& v) { return store().findVariable(v); },
                   .mapCount =
                       [&] { return store().countVariablesStartingWith(trail::kMapVariables); }}));
    EXPECT_EQ(random.forceError(), "");
}

TEST_F(TrailTest, TheFirstArrivalStartsTheTrailMusicAndNessaOpensTheFirstChain) {
    std::vector<std::string> events;
    const engine::Life listening;  // goes before `events` does
    game.engine().events().on(
        "PlayMyMusicC", [&] { events.push_back("PlayMyMusicC"); }, listening.token());
    enter("PathANessa");
    EXPECT_EQ(events, (std::vector<std::string>{"PlayMyMusicC"}));
    EXPECT_EQ(played("Drone01.mp3"), 1);
    EXPECT_EQ(game.harness().findAll(kMonarch).size(), 3u);
    game.tap(100, 100);  // the picture takes no touch
    EXPECT_EQ(game.scene(), "PathANessa");
    tapOn(kNessa);
    EXPECT_EQ(game.scene(), "pathConversation1");
}

}  // namespace
}  // namespace trail_test
