#pragma once
// The five songs, each a finished seamless loop; songs.cpp writes them as MP3.

#include "tools/assetgen/synth/dsp.hpp"

namespace assetgen::songs {

synth::Stereo hidingAttic();  // the title theme: a music box in the attic
synth::Stereo graveRobber();  // breakfast and Ian: sneaking, plucked
synth::Stereo forestTrail();  // the trail: harp, flute and wind
synth::Stereo dramaHorror();  // the pit: drones, bells and a heartbeat
synth::Stereo demons();       // the demons: drums, low strings and voices

}  // namespace assetgen::songs
