#pragma once
// The game's sound effects, each a mono sound at full quality before it is written. The films
// mix some of them into their soundtracks.

#include <cstdint>

#include "tools/assetgen/synth/dsp.hpp"

namespace assetgen::synth {

Mono footstepGrave(std::uint64_t seed = 1);  // a boot coming down on loose grave soil
Mono caseOpen();                             // two latches flick, the lid lifts on its hinge
Mono caseClosed();                           // the lid drops shut, the latches snap
Mono arcadeBeep03();                         // one short square blip
Mono arcadeBeep04();                         // a rising two-note blip
Mono zing();                                 // a bright shimmering ring, rising
Mono buzzer();                               // the harsh wrong-answer buzz
Mono drone();                                // a dark low swell
Mono zingySwish();                           // a rushing swish with a ring in it
Mono echoSwoosh();                           // a swoosh that echoes away
Mono waterSplash();                          // something heavy dropping into water
Mono softClick();                            // a short soft click
Mono windGust();                             // a gust that carries something away
Mono spinWheel();                            // a stone wheel ratcheting round and slowing
Mono doorHit(int blow);                      // a shoulder against a wooden door (1 or 2)
Mono doorBreak();                            // the blow that splits the door open

}  // namespace assetgen::synth
