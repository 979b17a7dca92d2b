/*
 * Counts the fingers on a button, clicks when the last one lifts inside the touch area, and
 * derives the drawn scale from that count and the time of release.
 */
#include "engine/ui/button.h"

#include "engine/base/ease.h"
#include "engine/base/time.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kSpringBackSeconds = 0.18f;

}  // namespace

void Button::Bind(Binder& fields) {
  fields.Value("interactable", interactable);
  fields.Value("pressedScale", pressedScale);
  std::string call;
  fields.Value("onClick", call);
  handlerName = call;
  if (!call.empty()) fields.ResolveHandler(call, onClick);
}

void Button::SetUsable(bool usable) {
  interactable = usable;
  GetNode().grey = !usable;
}

void Button::OnTouchDown(const Touch&) {
  // A finger that lands while the button is off is not counted, so lifting it cannot click.
  if (interactable) ++fingers;
}

// Of several fingers on one button, the last to lift clicks.
void Button::OnTouchUp(const Touch& touch) {
  // Read before OnTouchCancel lowers the count.
  const bool last = fingers == 1;
  OnTouchCancel(touch);
  if (last && interactable && TouchArea().Contains(touch.position)) Click();
}

void Button::OnTouchCancel(const Touch&) {
  // The count may already be 0, as OnDeactivate clears it under resting fingers.
  if (fingers > 0 && --fingers == 0) releasedAt = Time::UnscaledNow();
}

void Button::Click() {
  if (const Action handler = onClick) handler();  // A copy: the handler may set another.
}

float Button::DrawScale() const {
  if (fingers > 0) return pressedScale;
  const auto since = static_cast<float>(Time::UnscaledNow() - releasedAt);
  // OutBack swings a little past 1 before it settles.
  return since >= kSpringBackSeconds ? 1 : Lerp(pressedScale, 1.f, Eased(Ease::OutBack, since / kSpringBackSeconds));
}

}  // namespace ember
