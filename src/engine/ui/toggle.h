// A button with two states, which shows its descendants named "On" or those named "Off". Its onClick runs after a flip.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/ui/button.h"

namespace ember {

class Toggle final : public Button {
 public:
  Event<bool> onChanged;  // Raised by the player's touch only.

  bool IsOn() const { return isOn; }
  void SetOn(bool on);

  void Bind(Binder& fields) override;

 private:
  void Click() override;

  bool isOn = false;
  std::vector<Ref<Node>> shownOn, shownOff;
};

}  // namespace ember
