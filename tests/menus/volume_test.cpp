// The music volume slider: the knob follows the finger along its line, and Back keeps a
// changed volume.

#include <fstream>
#include <sstream>

#include "fixture.hpp"

namespace menus_test {
namespace {

class VolumeTest : public MenuTest {
  protected:
    // The slider, shown from the second level of a menu opened with this stored volume.
    void openSlider(double stored) {
        store().saveVolume(stored);
        openSecondLevel();
        advance(2400);  // the whole second level has faded in
        tapOn(kMusicVolume);
        advance(700);
    }

    // Presses the knob and slides the finger to `x` in small steps, a display frame each, the
    // way a finger moves; the touch stays open.
    void slideKnobTo(double x) {
        double at = node(kKnob).x;
        const double y = node(kKnob).y;
        game.touch(engine::TouchPhase::Began, at, y);
        while (at != x) {
            at = at < x ? std::min(at + 2, x) : std::max(at - 2, x);
            advance(kFrameMs);
            game.touch(engine::TouchPhase::Moved, at, y);
        }
    }
    void lift() { game.touch(engine::TouchPhase::Ended, node(kKnob).x, node(kKnob).y); }

    std::string volumeFile() {
        store().flush();
        std::ifstream in(game.saveDir() / "volumeData.txt");
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }
};

TEST_F(VolumeTest, TheSliderReplacesTheOtherButtons) {
    openSlider(1);
    EXPECT_EQ(played(kBeep4), 1);
    for (const char* on : {kVolumeLine, kKnob, kMusicVolume, kBack}) EXPECT_TRUE(shown(on)) << on;
    for (const char* off : {kCredits, kOtherGames, kResetGame}) EXPECT_FALSE(shown(off)) << off;
}

TEST_F(VolumeTest, TheButtonsItReplacesTakeNoTouchWhileTheyFadeOut) {
    store().saveVolume(1);
    openSecondLevel();
    advance(2400);
    tapOn(kMusicVolume);
    advance(100);  // Reset Game, Credits and Other Games are still fading out
    for (const char* gone : {kResetGame, kCredits, kOtherGames}) tapOn(gone);
    advance(1000);
    EXPECT_EQ(game.scene(), "StartMenu");
    EXPECT_FALSE(shown(kEraseData));
    EXPECT_TRUE(shown(kKnob));
}

TEST_F(VolumeTest, KnobSetsTheMusicVolumeAlongItsLine) {
    struct Case {
        double stored, x, volume;
    };
    const Case cases[] = {{1, 240, 0}, {1, 490, 0.5}, {0.5, 740, 1}, {0, 365, 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        openSlider(c.stored);
        EXPECT_DOUBLE_EQ(node(kKnob).x, 240 + 500 * c.stored);
        slideKnobTo(c.x);
        // The channel follows at once, before the finger is lifted.
        EXPECT_DOUBLE_EQ(node(kKnob).x, c.x);
        EXPECT_DOUBLE_EQ(musicVolume(), c.volume);
        lift();
        EXPECT_DOUBLE_EQ(node(kKnob).x, c.x);
        EXPECT_DOUBLE_EQ(musicVolume(), c.volume);
    }
}

TEST_F(VolumeTest, BeyondEitherEndOfTheLineTheKnobStays) {
    struct Case {
        double end, beyond, volume;
    };
    for (const Case& c : {Case{240, 239, 0}, Case{740, 741, 1}}) {
        SCOPED_TRACE(c.beyond);
        openSlider(0.5);
        slideKnobTo(c.end);
        game.touch(engine::TouchPhase::Moved, c.beyond, node(kKnob).y);
        game.touch(engine::TouchPhase::Ended, c.beyond, node(kKnob).y);
        game.touch(engine::TouchPhase::Began, c.beyond, node(kKnob).y);
        game.touch(engine::TouchPhase::Ended, c.beyond, node(kKnob).y);
        EXPECT_DOUBLE_EQ(node(kKnob).x, c.end);
        EXPECT_DOUBLE_EQ(musicVolume(), c.volume);
    }
}

TEST_F(VolumeTest, BackStoresOnlyAChangedVolume) {
    // The same half as the slider would give it, written another way: a rewrite would show.
    std::ofstream(game.saveDir() / "volumeData.txt") << "0.50\n";
    openSecondLevel();
    advance(1100);
    tapOn(kMusicVolume);
    advance(1000);
    tapOn(kBack);
    EXPECT_EQ(game.scene(), "returnGame");
    EXPECT_EQ(volumeFile(), "0.50\n");

    advance(600);
    openSlider(0.5);
    slideKnobTo(365);
    lift();
    tapOn(kBack);
    EXPECT_EQ(volumeFile(), "0.25\n");
    advance(600);
    EXPECT_EQ(game.scene(), "StartMenu");
    EXPECT_DOUBLE_EQ(node(kKnob).x, 365);
}

TEST_F(VolumeTest, AVolumeLeftWithoutBackIsNotStored) {
    openSlider(1);
    slideKnobTo(240);
    lift();
    EXPECT_DOUBLE_EQ(musicVolume(), 0);
    openMenu();
    advance(1100);  // the title music's fade to the stored volume
    EXPECT_DOUBLE_EQ(store().getVolumeSong(), 1);
    EXPECT_DOUBLE_EQ(musicVolume(), 1);
}

}  // namespace
}  // namespace menus_test
