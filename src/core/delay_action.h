// A wait of a random number of frames.
#pragma once

#include "engine/base/random.h"

namespace ember {

struct DelayAction {
  int minFrame = 0, maxFrame = 0;

  int delay() const { return Random::Rules().Range(minFrame, maxFrame); }
};

}  // namespace ember
