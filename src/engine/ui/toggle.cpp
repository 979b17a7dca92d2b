/*
 * Keeps a flag and two sets of nodes in step, and flips them on a click.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/binder.h"

namespace ember {

void Toggle::Bind(Binder& fields) {
  Button::Bind(fields);
  fields.Children("On", shownOn);
  fields.Children("Off", shownOff);
  fields.Value("isOn", isOn);
  // Puts the nodes in the bound or default state without raising onChanged.
  SetOn(isOn);
}

void Toggle::SetOn(bool on) {
  isOn = on;
  for (const auto& node : shownOn) node->SetActive(on);
  for (const auto& node : shownOff) node->SetActive(!on);
}

void Toggle::Click() {
  SetOn(!isOn);
  // Listeners run after the nodes have switched and before onClick.
  onChanged.Raise(isOn);
  Button::Click();
}

}  // namespace ember
