// The look of a fighter's energy. All fighters share one set of effects, which are drawn in white and dyed as they are
// spawned.
#pragma once

#include "engine/base/math.h"
#include "engine/resources/record.h"

namespace ember {

class Node;
struct Sprite;

struct Energy {
  Color color;
  const Sprite* motif = nullptr;  // What it scatters: embers, petals, snow.

  // Colours the graphics that are tagged "energy", "pale" or "deep", and keeps their alpha. Particles tagged "motif"
  // are pale and take the motif.
  void Dye(Node& effect) const;
  void Read(const Record& record);
};

}  // namespace ember
