// Values that change over time: MoveTo(node, target, 0.5f).With(Ease::OutBack).Delay(0.1f).OnComplete(...).
// A tween reads its start value when its delay is over, runs in scaled time with Ease::OutQuad unless told otherwise,
// outlives deactivation and ends with the object that it changes.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/ease.h"
#include "engine/scene/node.h"

namespace ember {

struct TweenState;

// A handle; dropping it lets the tween run on.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  Tween With(Ease ease) const;
  Tween Delay(float seconds) const;
  Tween Unscaled() const;
  Tween Loops(int count) const;
  Tween OnComplete(Action action) const;

  bool IsRunning() const;
  void Kill() const;  // Leaves the value where it is; the completion action does not run.

 private:
  std::weak_ptr<TweenState> state;
};

// `apply` gets the eased fraction. `begin`, if any, runs when the delay is over.
Tween StartTween(const Object& owner, float seconds, std::function<void(float)> apply, Action begin = {});

// Tweens a member of `owner`.
template <class T>
Tween TweenTo(const Object& owner, T& value, T to, float seconds) {
  auto from = std::make_shared<T>();
  return StartTween(
      owner, seconds, [&value, from, to](float t) { value = t == 1 ? to : Lerp(*from, to, t); },
      [&value, from] { *from = value; });
}

Tween TweenValue(const Object& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween MoveTo(Node& node, Vec2 position, float seconds);
Tween MoveToWorld(Node& node, Vec2 world, float seconds);
Tween ScaleTo(Node& node, float scale, float seconds);
Tween ScaleTo(Node& node, Vec2 scale, float seconds);
Tween RotateTo(Node& node, float degrees, float seconds);
Tween FadeTo(Node& node, float alpha, float seconds);

void KillTweens(const Object& owner);
void StepTweens();

}  // namespace ember
