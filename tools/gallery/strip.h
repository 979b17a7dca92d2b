// A strip of pictures of a move, for the entries of the gallery.
#pragma once

#include <fmt/core.h>

#include "gallery/gallery.h"

namespace ember {

inline constexpr int kStripLength = 12;

// `act` runs before each step, with the step's number.
template <class Act>
void Strip(Gallery& game, int stepsPerPicture, Act act) {
  for (int step = 0; step < kStripLength * stepsPerPicture; ++step) {
    act(step);
    game.Step();
    if (step % stepsPerPicture == stepsPerPicture - 1) game.Snap(fmt::format("{:03}", step + 1));
  }
}

inline void Strip(Gallery& game, int stepsPerPicture) {
  Strip(game, stepsPerPicture, [](int) {});
}

}  // namespace ember
