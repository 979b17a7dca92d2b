// Turns the control rig into the flags that the player's states read, once a step. It refuses locked and cooling
// buttons, and says why. While no fight runs, what was held stays as it was last read, but a press does not repeat.
#pragma once

#include "engine/base/run.h"

namespace ember {

class BaseCharacter;

// Which controls the tutorial has released. While it runs, only these count.
struct TutorialControls {
  static TutorialControls& I() { return RunState<TutorialControls>(); }

  bool move = false, attack = false, block = false, ki = false, teleport = false, charge = false, kame = false,
       ultra = false;
};

class InputManager {
 public:
  float moveX = 0, moveY = 0;  // A unit vector, or zero.
  bool attack = false, charge = false, blockPress = false, blockHold = false;
  bool ki = false;    // The energy blast.
  bool kame = false;  // The beam.
  bool ultra = false, teleport = false, screenTab = false;
  bool unlockUltra = false;

  void UpdateInput(const BaseCharacter& fighter);

 private:
  void ReadLesson();
  void ReadFight(bool onGround);
  void ReadPad();
};

}  // namespace ember
