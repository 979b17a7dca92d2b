// A named button of the control rig. Unlike a Button it acts as the finger lands, and stays held until it lifts. Its
// child `Body` gives way, and its child `KeyHint` is shown only where there is a keyboard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/touch_target.h"
#include "platform/host.h"

namespace ember {

class RigButton final : public TouchTarget {
 public:
  bool showsPress = true;

  const std::string& ButtonName() const { return button; }
  bool IsPressed() const;
  bool IsHeld() const;

  void Bind(Binder& fields) override;
  bool IsControl() const override { return true; }
  void OnTouchDown(const Touch& touch) override;
  void OnTouchUp(const Touch& touch) override { OnTouchCancel(touch); }
  void OnTouchCancel(const Touch& touch) override { std::erase(fingers, touch.finger); }

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnAnimate() override;

  std::string button;
  std::vector<platform::Key> keys;
  Ref<Node> body, keyHint;
  std::vector<int> fingers;
  std::int64_t touchedInFrame = -1;
};

}  // namespace ember
