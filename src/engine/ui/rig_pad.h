// The movement pad of the control rig. A finger may land anywhere in its rectangle: off the ring, the ring (the child
// `Base`) comes to the finger. The arrow keys and W, A, S, D push it too.
#pragma once

#include <optional>

#include "engine/ui/touch_target.h"

namespace ember {

class RigPad final : public TouchTarget {
 public:
  Vec2 Push() const;  // No longer than 1.

  void Bind(Binder& fields) override;
  bool IsControl() const override { return true; }
  void OnTouchDown(const Touch& touch) override;
  void OnTouchMove(const Touch& touch) override;
  void OnTouchUp(const Touch& touch) override { OnTouchCancel(touch); }
  void OnTouchCancel(const Touch& touch) override;

 private:
  void OnActivate() override;
  void OnDeactivate() override { Release(); }
  void OnAnimate() override;
  void Release();

  Ref<Node> base, knob, keyHint;
  float reach = 60;  // How far the knob travels.
  Vec2 home{0};
  std::optional<int> finger;
  Vec2 centre{0}, touchPush{0};
};

}  // namespace ember
