// Seeded random numbers that are the same on every host. Whatever decides an outcome draws from Rules(); whatever only
// changes how things look draws from Looks(), so that art cannot change a fight.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace ember {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state(seed) {}

  static Random& Rules();
  static Random& Looks();

  int Range(int from, int to);        // In [from, to); `from` when that is empty.
  float Range(float from, float to);  // In [from, to].
  float Value();                      // In [0, 1].
  Vec2 InsideUnitSphere();            // The x and y of a point in the unit sphere.
  std::uint64_t Bits();

 private:
  std::uint64_t state;
};

}  // namespace ember
