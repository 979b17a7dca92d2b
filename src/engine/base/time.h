// The frame clock, in seconds. A step is always 1/60 s of real time; the time scale stretches it for the game.
#pragma once

#include <cstdint>

#include "engine/base/run.h"

namespace ember {

class Time {
 public:
  static constexpr float kStep = 1.f / 60;

  static float Delta() { return RunState<Time>().delta; }
  // Includes, once, the time lost while the application was suspended.
  static float UnscaledDelta() { return RunState<Time>().unscaledDelta; }
  static double Now() { return RunState<Time>().now; }
  static double UnscaledNow() { return RunState<Time>().unscaledNow; }
  static std::int64_t Frame() { return RunState<Time>().frame; }

  static float Scale() { return RunState<Time>().scale; }
  static void SetScale(float scale) { RunState<Time>().scale = scale; }  // Holds from the next step on.

 private:
  friend class Engine;
  float scale = 1, delta = kStep, unscaledDelta = kStep;
  double now = 0, unscaledNow = 0;
  std::int64_t frame = 0;
};

}  // namespace ember
