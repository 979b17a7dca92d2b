// A careless player with many hands, and one seed played by it: seeded random touches, double and two-finger taps,
// back keys, pauses, clock jumps, relaunches and kills, adverts and purchases that fail, now and then a fight played
// out or a walk to one, from the seed's start (monkey/saves.h). Every run of a seed is the same, so a failure is
// repeated by its seed and the number of its event.
#pragma once

#include <cstdint>
#include <string>

#include "monkey/outcome.h"

namespace ember::monkey {

// Plays `events` events of a seed, in this process, with a game of its own. A failure ends the seed.
Outcome PlaySeed(std::uint32_t seed, int events);

// The command that plays a seed to the event at which it failed, in the build that runs now.
std::string Repeat(std::uint32_t seed, int event);

// In the sanitized build, a sanitizer that stops the process first prints which seed failed, at which event, and how to
// repeat it. Elsewhere does nothing.
void TellSanitizerStops();

}  // namespace ember::monkey
