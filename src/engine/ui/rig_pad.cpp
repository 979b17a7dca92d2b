/*
 * One finger at a time owns the pad, and its distance from `centre` becomes the push; without a
 * finger the keys supply it. OnTouchDown fixes the centre, OnTouchMove measures from it, and
 * Release sends the base home.
 */
#include "engine/ui/rig_pad.h"

#include "engine/scene/binder.h"
#include "engine/ui/control_rig.h"
#include "engine/ui/input.h"

namespace ember {
namespace {

constexpr float kDeadZone = 0.25f;
// Two keys at once lean towards the vertical, so that a sideways key does not undo a push upwards.
constexpr Vec2 kKeyWeights{0.75f, 1};

float Down(char letter, Key arrow) { return Input::Held(Key{letter}) || Input::Held(arrow) ? 1 : 0; }

}  // namespace

void RigPad::Bind(Binder& fields) {
  fields.Value("reach", reach);
  fields.Child("Base", base);
  fields.Child("Knob", knob);
  fields.OptionalChild("KeyHint", keyHint);
  home = base->position;
}

Vec2 RigPad::Push() const {
  if (finger) return glm::length(touchPush) < kDeadZone ? Vec2{0} : touchPush;
  // Up and right together give (0.75, 1), which is 1.25 long and becomes (0.6, 0.8). A single key
  // still gives a full push.
  return Normalized(Vec2{Down('d', Key::Right) - Down('a', Key::Left), Down('w', Key::Up) - Down('s', Key::Down)} *
                    kKeyWeights);
}

void RigPad::OnTouchDown(const Touch& touch) {
  if (finger) return;
  finger = touch.finger;
  if (!base->WorldRect().Contains(touch.position)) base->SetWorldPosition(touch.position);
  // Read after the base may have moved, so a finger that lands off the ring starts without a push.
  centre = base->WorldPosition();
  OnTouchMove(touch);
}

void RigPad::OnTouchMove(const Touch& touch) {
  if (finger != touch.finger) return;
  touchPush = (touch.position - centre) / reach;
  if (glm::length(touchPush) > 1) touchPush = Normalized(touchPush);
}

void RigPad::OnTouchCancel(const Touch& touch) {
  if (finger == touch.finger) Release();
}

void RigPad::Release() {
  finger.reset();
  base->position = home;
}

void RigPad::OnActivate() { RunState<ControlRig>().pad = this; }

void RigPad::OnAnimate() {
  // Uses the raw touch, so the knob follows the finger inside the dead zone too, where Push gives
  // zero.
  knob->position = (finger ? touchPush : Push()) * reach;
  if (keyHint) keyHint->SetActive(CurrentHost().HasKeyboard());
}

}  // namespace ember
