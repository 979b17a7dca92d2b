/*
 * Keeps the tweens of the run in one list and advances each by the frame's time in StepTweens. A
 * Tween handle refers weakly to its state: the setters change that state and return another
 * handle, so they can be chained, and do nothing once the tween is gone. The first step past the
 * delay runs `begin`, which reads the start value, and then `apply` gets an eased fraction on each
 * step. Killing only sets a flag; StepTweens takes finished tweens out at its end.
 */
#include "engine/scene/tween.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace ember {

struct TweenState {
  void Step();
  bool IsOver() const { return over || !owner; }

  Ref<const Object> owner;
  std::function<void(float)> apply;
  Action begin, onComplete;
  float seconds = 0;
  double elapsed = 0;  // Negative during the delay.
  Ease ease = Ease::OutQuad;
  int passes = 1;
  bool unscaled = false, over = false;
};

namespace {

// Keeps rounding from costing an extra frame: a sum of 0.499995 counts as half a second.
constexpr double kEndTolerance = 1e-5;

struct Tweens {
  std::vector<std::shared_ptr<TweenState>> all;
};

template <class Change>
Tween Changed(const std::weak_ptr<TweenState>& state, Change change) {
  if (const auto held = state.lock()) change(*held);
  return Tween(state);
}

}  // namespace

void TweenState::Step() {
  elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
  // The delay counts up to zero and the excess is kept: a delay of 0.1 with steps of 0.04 goes
  // -0.06, -0.02, 0.02, so the tween starts 0.02 seconds in.
  if (elapsed < 0) return;
  // Emptied as it is called, so it runs once, and before the first `apply`, which needs the start
  // value.
  if (begin) std::exchange(begin, nullptr)();

  // A length of zero or less ends on its first step, even when set to loop forever, which also
  // keeps the division below from dividing by zero.
  over = seconds <= 0 || (passes != Tween::kForever && elapsed + kEndTolerance >= double{seconds} * passes);
  const double done = over ? passes : elapsed / seconds;
  // With a length of 0.5, 0.7 seconds make 1.4 passes and a fraction of 0.4. On the last step
  // floor would give a fraction of 0, so one pass less is taken off and the fraction is exactly 1.
  const double pass = over ? passes - 1 : std::floor(done);
  const auto fraction = static_cast<float>(done - pass);
  // Copied before `apply`, which may kill the tween: that sets `over` too, but must not count as
  // completion.
  const bool completed = over;
  apply(Eased(ease, fraction));
  if (completed && onComplete) onComplete();
}

Tween Tween::With(Ease ease) const {
  return Changed(state, [&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
  // Overwrites the elapsed time, so a second Delay replaces the first, and one on a running tween
  // starts its timing again.
  return Changed(state, [&](TweenState& tween) { tween.elapsed = -seconds; });
}

Tween Tween::Unscaled() const {
  return Changed(state, [](TweenState& tween) { tween.unscaled = true; });
}

Tween Tween::Loops(int count) const {
  // Each pass goes from the start value again, which is not read anew.
  return Changed(state, [&](TweenState& tween) { tween.passes = count; });
}

Tween Tween::OnComplete(Action action) const {
  return Changed(state, [&](TweenState& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsRunning() const {
  const auto held = state.lock();
  return held && !held->IsOver();
}

void Tween::Kill() const {
  Changed(state, [](TweenState& tween) { tween.over = true; });
}

Tween StartTween(const Object& owner, float seconds, std::function<void(float)> apply, Action begin) {
  const auto& tween = RunState<Tweens>().all.emplace_back(std::make_shared<TweenState>());
  tween->owner = &owner;
  tween->seconds = seconds;
  tween->apply = std::move(apply);
  tween->begin = std::move(begin);
  return Tween(tween);
}

Tween TweenValue(const Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
  // At exactly 1 the target itself is passed on, free of the rounding that Lerp might add.
  return StartTween(owner, seconds,
                    [from, to, set = std::move(set)](float t) { set(t == 1 ? to : Lerp(from, to, t)); });
}

Tween MoveTo(Node& node, Vec2 position, float seconds) { return TweenTo(node, node.position, position, seconds); }

Tween MoveToWorld(Node& node, Vec2 world, float seconds) {
  // Shared by both functions below: `begin` fills it when the delay is over and `apply` reads it.
  // The position is set in world space on each step, so a moving parent does not shift the target.
  auto from = std::make_shared<Vec2>();
  return StartTween(
      node, seconds, [&node, from, world](float t) { node.SetWorldPosition(Lerp(*from, world, t)); },
      [&node, from] { *from = node.WorldPosition(); });
}

Tween ScaleTo(Node& node, float scale, float seconds) { return ScaleTo(node, Vec2{scale}, seconds); }
Tween ScaleTo(Node& node, Vec2 scale, float seconds) { return TweenTo(node, node.scale, scale, seconds); }
Tween RotateTo(Node& node, float degrees, float seconds) { return TweenTo(node, node.rotation, degrees, seconds); }
Tween FadeTo(Node& node, float alpha, float seconds) { return TweenTo(node, node.alpha, alpha, seconds); }

void KillTweens(const Object& owner) {
  for (const auto& tween : RunState<Tweens>().all)
    if (tween->owner.Get() == &owner) tween->over = true;
}

void StepTweens() {
  auto& all = RunState<Tweens>().all;
  // Callbacks may start tweens and so grow the list. The fixed count leaves those for the next
  // step, and the reference stays valid because the list holds pointers.
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    TweenState& tween = *all[i];
    if (!tween.IsOver()) Guarded([&] { tween.Step(); });
  }
  // What a finished tween's callbacks hold may start tweens as it is destroyed, so they go before the list is changed.
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i]->IsOver()) all[i]->onComplete = nullptr;
  std::erase_if(all, [](const auto& tween) { return tween->IsOver(); });
}

}  // namespace ember
