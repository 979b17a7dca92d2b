/*
 * Answers questions about axes and buttons from the controls that enter themselves in the run's
 * ControlRig when they become active. No answer is stored here: the controls are asked at each
 * call.
 */
#include "engine/ui/control_rig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/run.h"
#include "engine/ui/rig_button.h"
#include "engine/ui/rig_pad.h"

namespace ember {
namespace {

bool Any(const std::vector<Ref<RigButton>>& buttons, std::string_view name, bool (RigButton::*is)() const) {
  return std::any_of(buttons.begin(), buttons.end(), [&](const RigButton* button) {
    return button && button->ButtonName() == name && (button->*is)();
  });
}

}  // namespace

float ControlRig::Axis(std::string_view name) {
  if (name != "Horizontal" && name != "Vertical")
    throw std::invalid_argument(fmt::format("the control rig has no axis '{}'", name));
  const RigPad* pad = RunState<ControlRig>().pad;
  // The comparison serves as the index: 0 is x and 1 is y.
  return pad && pad->IsActive() ? pad->Push()[name == "Vertical"] : 0;
}

bool ControlRig::Pressed(std::string_view name) {
  return Any(RunState<ControlRig>().buttons, name, &RigButton::IsPressed);
}

bool ControlRig::Held(std::string_view name) { return Any(RunState<ControlRig>().buttons, name, &RigButton::IsHeld); }

}  // namespace ember
