// Plays a run of seeds, several at once, each in a process of its own that tells its outcome in a file
// (monkey/outcome.h) of a temporary folder, named at the start so that a run which is stopped can still be reported on.
// A process that stops before its file is whole is a failure of its seed.
#pragma once

#include <cstdint>
#include <vector>

#include "monkey/outcome.h"

namespace ember::monkey {

// Plays `seeds` seeds from `first`, up to `jobs` at once; with one job, in this process and without a folder. Prints
// each failure when its seed has ended, and returns the outcomes in that order. Throws when a process cannot be
// started or its end not awaited.
std::vector<Outcome> PlaySeeds(std::uint32_t first, int seeds, int events, int jobs);

}  // namespace ember::monkey
