/*
 * Tracks the fingers resting on the button and combines them with the keys bound to it. The button
 * enters itself in the run's ControlRig when activated and leaves it when deactivated, which is
 * how the rig finds it by name.
 */
#include "engine/ui/rig_button.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/control_rig.h"
#include "engine/ui/input.h"

namespace ember {
namespace {

constexpr float kPressedScale = 0.86f;
constexpr float kSpringBack = 0.3f;  // Of the way left, each step.

}  // namespace

void RigButton::Bind(Binder& fields) {
  fields.Required("button", button);
  std::vector<std::string> names;
  fields.Value("keys", names);
  for (const std::string& name : names) {
    if (name != "space" && name.size() != 1) fields.Fail(fmt::format("'{}' is neither a letter nor 'space'", name));
    keys.push_back(name == "space" ? Key::Space : Key{name.front()});
  }
  fields.OptionalChild("Body", body);
  fields.OptionalChild("KeyHint", keyHint);
}

bool RigButton::IsPressed() const {
  return touchedInFrame == Time::Frame() || std::any_of(keys.begin(), keys.end(), Input::Pressed);
}

bool RigButton::IsHeld() const {
  return !fingers.empty() || IsPressed() || std::any_of(keys.begin(), keys.end(), Input::Held);
}

void RigButton::OnTouchDown(const Touch& touch) {
  fingers.push_back(touch.finger);
  touchedInFrame = Time::Frame();
}

void RigButton::OnActivate() { RunState<ControlRig>().buttons.emplace_back(this); }

void RigButton::OnDeactivate() {
  // Input does not tell an inactive target that a finger has lifted, so one kept here would still
  // hold the button down when it became active again.
  fingers.clear();
  std::erase_if(RunState<ControlRig>().buttons, [this](const RigButton* other) { return !other || other == this; });
}

void RigButton::OnAnimate() {
  if (keyHint) keyHint->SetActive(CurrentHost().HasKeyboard());
  // From 0.86 the scale springs back to 0.902 after one step and to about 0.931 after two.
  if (body) body->SetScale(showsPress && IsHeld() ? kPressedScale : Lerp(body->scale.x, 1.f, kSpringBack));
}

}  // namespace ember
