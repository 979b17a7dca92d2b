/*
 * Takes platform events, keeps the keys that are down and the fingers on the screen, and passes
 * touches on to targets. Handle picks a finger's target with TargetAt when it lands, Move may hand
 * the finger to an ancestor that wants the drag, and Lift ends it with OnTouchUp or OnTouchCancel.
 * BeginStep has to come before a step's events, since it forgets all presses noted so far.
 */
#include "engine/ui/input.h"

#include <algorithm>

#include "engine/base/screen.h"

namespace ember {
namespace {

constexpr float kDragThreshold = 14;
constexpr float kLeastControlAlpha = 0.05f;

bool Contains(const std::vector<Key>& keys, Key key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

// The target on `node` or the nearest above it that `accepts`.
template <class Accepts>
TouchTarget* FirstAbove(const Node* node, Accepts accepts) {
  // Inactive targets and those that decline are passed over, so one further up still gets its
  // chance.
  for (; node; node = node->Parent())
    if (auto* target = node->Get<TouchTarget>(); target && target->IsActive() && accepts(*target)) return target;
  return nullptr;
}

}  // namespace

bool Input::Pressed(Key key) { return Contains(I().pressed, key); }
bool Input::Held(Key key) { return Contains(I().held, key); }
bool Input::TakeBack() { return std::erase(I().pressed, Key::Back) > 0; }

// A near miss of a control counts, unless the point is squarely on another control.
TouchTarget* Input::TargetAt(Vec2 point) {
  TouchTarget* nearMiss = nullptr;
  const auto& entries = targets.Collect();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    TouchTarget* target = entry->target;
    if (!target || (entry->clip && !entry->clip->Contains(point)) || !target->TouchArea().Contains(point)) continue;
    // A target that is not a control ends the search, so nothing beneath it is reached, but a near
    // miss met before it still wins.
    if (!target->IsControl()) return nearMiss ? nearMiss : target;
    if (entry->alpha < kLeastControlAlpha) continue;
    if (entry->toCanvas.Bounds(target->GetNode().LocalRect()).Contains(point)) {
      // A small control on top of a large one keeps its whole touch area.
      const bool onTop = nearMiss && target->TouchArea().Contains(nearMiss->TouchArea().Centre());
      return onTop ? nearMiss : target;
    }
    if (!nearMiss) nearMiss = target;
  }
  return nearMiss;
}

void Input::BeginStep() { pressed.clear(); }

void Input::Handle(const platform::InputEvent& event) {
  using Kind = platform::InputEvent::Kind;
  const Vec2 point = Screen::PixelToCanvas({event.x, event.y});
  const auto finger =
      std::find_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.touch.finger == event.finger; });
  switch (event.kind) {
    case Kind::KeyDown:
      // A repeated KeyDown for a key that is already held is not a new press.
      if (Contains(held, event.key)) break;
      held.push_back(event.key);
      pressed.push_back(event.key);
      break;
    // `pressed` is left alone, so a key that goes down and up between two steps is still seen.
    case Kind::KeyUp: std::erase(held, event.key); break;
    case Kind::Wheel:
      if (const TouchTarget* under = TargetAt(point))
        FirstAbove(&under->GetNode(), [&](TouchTarget& target) { return target.OnWheel(event.wheel); });
      break;
    case Kind::TouchDown: {
      if (finger != fingers.end()) Lift(finger, /*cancelled=*/true);
      const Finger& added = fingers.emplace_back(Finger{{event.finger, point, point}, TargetAt(point)});
      if (added.target) added.target->OnTouchDown(added.touch);
      break;
    }
    case Kind::TouchMove:
      if (finger != fingers.end()) Move(*finger, point);
      break;
    case Kind::TouchUp:
    case Kind::TouchCancel:
      if (finger == fingers.end()) break;
      finger->touch.position = point;
      Lift(finger, event.kind == Kind::TouchCancel);
      break;
    default: break;
  }
}

void Input::Move(Finger& finger, Vec2 point) {
  Touch& touch = finger.touch;
  touch.delta = point - touch.position;
  touch.position = point;
  if (!finger.target || !finger.target->IsActive()) return;

  // The drag is offered once per touch, when it first gets more than 14 units from its start: at
  // (10, 0) it has not, at (12, 9) the travel is 15. The search begins at the target itself, so
  // one that takes the drag keeps the finger.
  if (const Vec2 travel = point - touch.start; !finger.dragging && glm::length(travel) > kDragThreshold) {
    finger.dragging = true;
    TouchTarget* taker = FirstAbove(&finger.target->GetNode(), [&](TouchTarget& t) { return t.TakesDrag(travel); });
    if (taker && taker != finger.target) {
      finger.target->OnTouchCancel(touch);
      finger.target = taker;
      taker->OnTouchDown(touch);
    }
  }
  finger.target->OnTouchMove(touch);
}

// A control that something has covered since the finger came down, a dialog or a curtain, does not act.
void Input::Lift(std::vector<Finger>::iterator place, bool cancelled) {
  const Finger finger = *place;
  // Taken out before the target is called, so that the callback finds the finger gone and the loop
  // in ReleaseAll gets shorter even if a callback throws.
  fingers.erase(place);
  if (!finger.target || !finger.target->IsActive()) return;
  if (cancelled || (finger.target->IsControl() && TargetAt(finger.touch.position) != finger.target)) {
    finger.target->OnTouchCancel(finger.touch);
  } else {
    finger.target->OnTouchUp(finger.touch);
  }
}

void Input::ReleaseAll() {
  held.clear();
  while (!fingers.empty()) Guarded([&] { Lift(fingers.begin(), /*cancelled=*/true); });
}

}  // namespace ember
