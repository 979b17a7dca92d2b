// A control that acts when a finger lifts on it, and gives way while pressed. Its look is its child nodes.
#pragma once

#include <string>

#include "engine/ui/touch_target.h"

namespace ember {

class Button : public TouchTarget {
 public:
  Action onClick;            // From the template's onClick, or set in code.
  bool interactable = true;  // Off, it swallows touches and does nothing.

  // Sets `interactable` and turns the button grey while it cannot be used.
  void SetUsable(bool usable);
  const std::string& HandlerName() const { return handlerName; }

  void Bind(Binder& fields) override;
  bool IsControl() const override { return true; }
  void OnTouchDown(const Touch& touch) override;
  void OnTouchUp(const Touch& touch) override;
  void OnTouchCancel(const Touch& touch) override;

  // How far the picture has given way. It scales the drawing only, so it never fights a tween of the node's scale.
  float DrawScale() const;

 protected:
  virtual void Click();
  void OnDeactivate() override { fingers = 0; }

 private:
  std::string handlerName;
  float pressedScale = 0.92f;
  int fingers = 0;
  double releasedAt = -1;
};

}  // namespace ember
