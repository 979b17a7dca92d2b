// The player's keys, and the routing of touches to their targets. A press is seen by exactly one step.
#pragma once

#include <vector>

#include "engine/base/run.h"
#include "engine/scene/draw_list.h"
#include "engine/ui/touch_target.h"
#include "platform/host.h"

namespace ember {

using platform::Key;

class Input {
 public:
  static Input& I() { return RunState<Input>(); }

  static bool Pressed(Key key);  // In this step.
  static bool Held(Key key);
  static bool BackPressed() { return Pressed(Key::Back); }
  // True once for a press of the back key, so that only one of those who poll it acts.
  static bool TakeBack();

  // Who would get a touch at this point of the canvas.
  TouchTarget* TargetAt(Vec2 point);

 private:
  friend class Engine;

  struct Finger {
    Touch touch;
    Ref<TouchTarget> target;
    bool dragging = false;
  };

  void BeginStep();
  void Handle(const platform::InputEvent& event);
  void Move(Finger& finger, Vec2 point);
  void Lift(std::vector<Finger>::iterator place, bool cancelled);
  void ReleaseAll();

  std::vector<Key> pressed, held;
  std::vector<Finger> fingers;
  DrawList targets;
};

}  // namespace ember
