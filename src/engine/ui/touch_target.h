// A component that takes the touches on its node's rectangle. A touch goes to the front-most target and stays with it
// until the finger lifts. Plain pictures take none: put a Blocker behind what must shield the things below it.
#pragma once

#include "engine/scene/component.h"

namespace ember {

struct Touch {
  int finger = 0;
  Vec2 position{0};  // Canvas units.
  Vec2 start{0};
  Vec2 delta{0};  // Since the last call.
};

class TouchTarget : public Component {
 public:
  static constexpr float kMinControlSize = 88;

  virtual void OnTouchDown(const Touch&) {}
  virtual void OnTouchMove(const Touch&) {}
  virtual void OnTouchUp(const Touch&) {}
  virtual void OnTouchCancel(const Touch&) {}  // The finger was lost, or a list above took the drag over.
  virtual bool OnWheel(float /*notches*/) { return false; }

  // A control also takes near misses, up to kMinControlSize each way.
  virtual bool IsControl() const { return false; }
  // Whether a drag that began on a descendant becomes this target's.
  virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }

  Rect TouchArea() const;  // Canvas units.
};

class Blocker final : public TouchTarget {};

}  // namespace ember
