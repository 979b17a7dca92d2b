// What the monkey prints at the end of a run, as `name: value` lines: the seeds and events played, the screens seen and
// unseen and, with the list, which screens were not seen and which no player can reach and why; then the failures.
#pragma once

#include <vector>

#include "monkey/outcome.h"

namespace ember::monkey {

// `events` is each seed's. Builds every template to survey the screens, so it runs the engine. Returns the failures:
// each failed seed, and each screen out of reach that a seed saw all the same.
int Report(std::vector<Outcome> outcomes, int events, bool listScreens);

}  // namespace ember::monkey
