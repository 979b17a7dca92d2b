// A named run of whole-body poses, with the events that it raises and the waves that keep it alive between keys.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/skeleton/pose.h"

namespace ember {

// The sine of a number of full cycles.
float Oscillation(double cycles);

struct Animation {
  enum class Curve { Smooth, Linear, In, Out, Back, Hold, Spline };

  struct Key {
    float time = 0;
    Curve curve = Curve::Smooth;  // Of the way to this key.
    Pose pose;
  };

  struct Cue {
    float time = 0;
    std::string name;
  };

  struct Wave {
    std::size_t channel = 0;  // Into Pose::values.
    float amplitude = 0, hertz = 0;
    float phase = 0;  // In cycles.
  };

  std::string name;
  float mix = 0.08f;      // Seconds over which it fades in.
  std::vector<Key> keys;  // In order, the first at 0.
  std::vector<Cue> events;
  std::vector<Wave> waves;

  float Length() const { return keys.back().time; }
  // Past its end an animation that does not loop holds the last key, and its waves go on.
  void Sample(double time, bool loop, Pose& pose) const;
};

}  // namespace ember
