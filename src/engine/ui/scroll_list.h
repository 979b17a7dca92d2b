// A window on its first child, which a finger drags along one axis, with inertia and a soft stop at both ends.
#pragma once

#include "engine/ui/touch_target.h"

namespace ember {

class ScrollList : public TouchTarget {
 public:
  Node& Content() const { return GetNode().Child(0); }

  // Canvas units from the start, which is the left or the top.
  float Offset() const { return offset; }
  float MaxOffset() const;
  void SetOffset(float value);
  // Brings a descendant of the content as near the middle as the ends allow.
  void Reveal(const Node& item);
  bool IsMoving() const;
  bool IsHorizontal() const { return horizontal; }

  void Bind(Binder& fields) override;
  bool TakesDrag(Vec2 travel) const override;
  void OnTouchDown(const Touch& touch) override;
  void OnTouchMove(const Touch& touch) override;
  void OnTouchUp(const Touch& touch) override;
  void OnTouchCancel(const Touch& touch) override { OnTouchUp(touch); }
  bool OnWheel(float notches) override;

 protected:
  struct Limits {
    float min, max;
  };

  virtual Limits GetLimits() const { return {0, MaxOffset()}; }
  virtual void Coast();  // One frame without a finger.
  virtual void OnRelease() {}
  virtual void Place();
  void OnDeactivate() override;

  float CentringOffset(const Node& item) const;
  void ArrangeContent() const;

  bool horizontal = false;
  float offset = 0, velocity = 0;

 private:
  void OnLateFrame() override;
  float Along(Vec2 travel) const { return horizontal ? -travel.x : travel.y; }

  bool dragging = false;
  float dragged = 0;  // In this frame.
};

}  // namespace ember
