#pragma once
// The cut-scene films, one function each, writing the finished films `out` names.

#include <cstdint>
#include <functional>

#include "tools/assetgen/film/movie.hpp"
#include "tools/assetgen/paint/canvas.hpp"
#include "tools/assetgen/paint/filters.hpp"
#include "tools/assetgen/synth/dsp.hpp"

namespace assetgen::videos {

using Out = const film::FilmFiles&;

void morningShot(Out out);         // dawn over the house, then the breakfast table
void williamDies(Out out);         // the study: the clock stops, and so does William
void diggingFall(Out out);         // digging at the marked spot until the ground gives way
void williamHitSpikes(Out out);    // the wrong door: spikes from the floor
void ladderFall(Out out);          // a rung snaps on the way down
void walkingPlankA(Out out);       // across the plank to the far side
void walkingPlankB(Out out);       // the plank breaks halfway
void intoPool(Out out);            // the jump into the dark pool
void snakeAttack(Out out);         // what lives in the pool
void mazeIntro(Out out);           // into the fog of the labyrinth
void williamOpensDoorAB(Out out);  // the right door opens on a lit hallway
void ending(Out out);              // William walks into the light; the closing title card

// Films one cut-scene: `draw` paints each frame at `t` seconds; the film look (grade, the mist
// drifting `drift` pixels a second, grain) goes over it.
void shoot(Out out, double seconds, const paint::Mist& mist, double drift, std::uint32_t seed,
           const std::function<void(cairo_t* cr, double t)>& draw, const synth::Stereo& sound);

}  // namespace assetgen::videos
