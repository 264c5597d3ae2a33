// The maze's films: into its fog, and out of it at the very end, into the light.

#include <cmath>

#include "tools/assetgen/film/frame.hpp"
#include "tools/assetgen/film/scenery.hpp"
#include "tools/assetgen/film/soundtrack.hpp"
#include "tools/assetgen/paint/figure.hpp"
#include "tools/assetgen/paint/lettering.hpp"
#include "tools/assetgen/paint/settings.hpp"
#include "tools/assetgen/paint/shapes.hpp"
#include "tools/assetgen/synth/effects.hpp"
#include "tools/assetgen/synth/instruments.hpp"
#include "tools/assetgen/synth/parts.hpp"
#include "tools/assetgen/videos.hpp"

namespace assetgen::videos {

using namespace paint;
using film::ease;
using film::ramp;

// The backdrop and the soundtrack are made once, before shoot starts asking for frames. Each frame
// then stacks the maze, Nessa and the two veils, with the film look going over them afterwards.
void mazeIntro(Out out) {
    constexpr double kSeconds = 8;
    const film::Backdrop maze(Setting::Maze, 151);
    film::Soundtrack sound(kSeconds);
    synth::Rng rng(152);
    sound.add(synth::wind(rng, kSeconds, 0.7), 0, 0.5);
    sound.add(synth::drone(), 0.5, 0.6);
    sound.add(synth::bell(45, 0.8), 1.0, 0.4, -0.4);
    // The swoosh enters at 5.5 s, ahead of the fade to dark that begins at 7 s.
    sound.add(synth::echoSwoosh(), kSeconds - 2.5, 0.6);

    shoot(
        out, kSeconds, Mist{.density = 0.55, .top = 0.2, .bottom = 0.9}, 16, 153,
        [&](cairo_t* cr, double t) {
            // We walk in: the walls close round, with a slight sway of the step.
            maze.show(cr, 1 + 0.45 * ease(t, 0.5, kSeconds), 512, 320, 4 * std::sin(t * 3), 0);
            // Nessa waits at the entrance, then she is gone.
            const double nessa = 1 - ease(t, 2.5, 4.5);
            // She is solid until 2.5 s and gone at 4.5 s; from then on the whole group is skipped.
            if (nessa > 0) {
                // The figure is drawn into a group and faded as one picture. Fading its shapes one
                // by one would let those underneath show through where they overlap.
                cairo_push_group(cr);
                drawFigure(cr, Figure{.who = Who::Nessa,
                                      .mood = Mood::Serious,
                                      .x = 300,
                                      .y = 250,
                                      .size = 60,
                                      .turn = 0.4,
                                      .fullLength = true});
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, nessa);
            }
            film::veil(cr, 1 - ramp(t, 0, 1));
            // The fade is complete 0.1 s before the end, so the last frames are fully dark.
            film::veil(cr, ease(t, kSeconds - 1, kSeconds - 0.1));
        },
        sound.mastered(0.5, 0.85));
}

// The closing title card: the game's name and our last words over the dark, fading.
class TitleCard {
  public:
    // The lines are prepared here once, and draw only changes their opacity. ending therefore
    // builds the card before filming and not for each frame.
    TitleCard()
        : lines_{line("Quarn", 72, false, 235),
                 line("A hundred doors were held open for him.", 28, true, 320),
                 line("At the last one, he knew it.", 28, true, 362),
                 line("The End", 22, false, 450)} {}

    void draw(cairo_t* cr, double alpha) const {
        // The card is asked for in every frame, but its opacity is zero for most of the film.
        if (alpha <= 0) return;
        for (const HaloedWords& words : lines_) words.draw(cr, kBone.withAlpha(alpha));
    }

  private:
    static HaloedWords line(const char* text, double size, bool italic, double baseline) {
        // A line is either bold or italic, never both: the name and "The End" are bold, the two
        // sentences italic.
        return {{.text = text, .size = size, .bold = !italic, .italic = italic},
                512,
                baseline,
                900,
                film::kWidth,
                film::kHeight};
    }

    HaloedWords lines_[4];
};

void ending(Out out) {
    // The card starts at 9.2 s, just after the dark veil has closed at 9 s.
    constexpr double kSeconds = 15, kCard = 9.2;
    const film::Backdrop sign(Setting::MazeSign, 161);
    film::Soundtrack sound(kSeconds);
    for (double pitch : {45.0, 57.0, 61.0, 64.0, 69.0}) {
        sound.add(synth::pad(pitch, 6.5, 0.5, 0.3), 0.3, 0.4);
    }
    // The tune is written an octave below what sounds, as 12 is added to each pitch: 69 is played
    // as 81. The loop's count of seven must match this table.
    constexpr double kTune[] = {69, 72, 76, 74, 72, 71, 69};
    for (int i = 0; i < 7; ++i)
        sound.add(synth::musicBox(kTune[i] + 12, 0.6), 1.0 + 0.8 * i, 0.35, 0.2);
    sound.add(synth::bell(57, 0.8), 6.8, 0.35);
    sound.add(synth::zing(), 6.9, 0.2);
    // Under the card: a low chord, and the bell once more.
    for (double pitch : {45.0, 52.0, 57.0}) {
        // The length follows from the two constants: 15 - 9.2 - 0.5 = 5.3 s, which brings the
        // chord to 14.5 s, half a second before the end.
        sound.add(synth::pad(pitch, kSeconds - kCard - 0.5, 0.4, 0.2), kCard, 0.35);
    }
    sound.add(synth::bell(45, 0.8), kCard + 0.4, 0.3);

    const TitleCard card;
    film::HeldGlow wayOut;
    shoot(
        out, kSeconds, Mist{.density = 0.45, .top = 0.3, .bottom = 1}, 10, 163,
        [&](cairo_t* cr, double t) {
            sign.show(cr, 1 + 0.08 * ramp(t, 0, kSeconds));
            // He walks past the sign, the way it points, into the light of the way out; it
            // grows until there is nothing else.
            const double walk = ease(t, 0.5, 7);
            const double light = ease(t, 2, 7.5);
            // The glow grows from 120 by 90 to 1020 by 790 while its opacity rises from a half to
            // full. It is drawn before William, so he stays visible against it.
            wayOut.draw(cr, kMazeWayOut.x, kMazeWayOut.y, 120 + 900 * light, 90 + 700 * light,
                        kBone.withAlpha(0.5 + 0.5 * light));
            // Position and size share `walk`, which keeps the perspective together: at 1 he stands
            // at the way out's x, 20 below its y, and his size has gone from 55 to 16.5.
            drawFigure(cr, Figure{.who = Who::William,
                                  .mood = Mood::Neutral,
                                  .x = 470 + (kMazeWayOut.x - 470) * walk,
                                  .y = 330 - (330 - kMazeWayOut.y - 20) * walk +
                                       3 * std::abs(std::sin(t * 4)),
                                  .size = 55 * (1 - 0.7 * walk),
                                  .turn = 0.9,
                                  .fullLength = true});
            // Squaring holds the whiteness back: at half light the veil is only a quarter opaque,
            // so the walk can still be seen. It is full at 7.5 s.
            film::veil(cr, light * light, kBone);
            // Goes over the white veil and under the card; any other order would hide the words or
            // leave the picture bright.
            film::veil(cr, ease(t, 8, 9));
            // The product of a fade in and a fade out: the card appears from 9.2 to 10.7 s and
            // disappears from 13.8 to 14.9 s.
            card.draw(cr,
                      ease(t, kCard, kCard + 1.5) * (1 - ease(t, kSeconds - 1.2, kSeconds - 0.1)));
        },
        sound.mastered(0.6, 0.9));
}

}  // namespace assetgen::videos
