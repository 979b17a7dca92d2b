// The on-screen controls of a game, read by name. A control that is not on an active node reads as untouched. Each
// takes its own fingers, so several work at once; with a keyboard, keys drive the same controls.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace ember {

class RigButton;
class RigPad;

class ControlRig {
 public:
  static float Axis(std::string_view name);    // "Horizontal" or "Vertical", from -1 to 1.
  static bool Pressed(std::string_view name);  // In this step.
  static bool Held(std::string_view name);     // A press and release within one step counts for that step.

 private:
  friend class RigButton;
  friend class RigPad;

  std::vector<Ref<RigButton>> buttons;
  Ref<RigPad> pad;
};

}  // namespace ember
