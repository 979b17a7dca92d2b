/*
 * Turns changes of the enabled flag or of the node's activity into hooks, and hands routines and
 * delayed calls to the Scheduler under this component's name. SetEnabled and the node both end in
 * RefreshActivity, which compares the wanted state with awake, so a repeated call without a change
 * runs no hook.
 */
#include "engine/scene/component.h"

#include "engine/base/run.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scheduler.h"

namespace ember {

void Component::SetEnabled(bool on) {
  enabled = on;
  RefreshActivity();
}

// Any hook may change the node's state again, so each step looks afresh.
void Component::RefreshActivity() {
  if (!ownNode->IsActive()) {
    StopRoutines();
  } else if (serial == 0) {
    // Set before the hook, so that a refresh from inside OnCreate does not create the component
    // twice.
    serial = RunState<FrameLoop>().NextSerial();
    Guarded([&] { OnCreate(); });
  }

  const bool shouldWake = enabled && ownNode->IsActive();
  if (shouldWake == awake) return;
  // Also set ahead of the hook: a nested change then compares against the new state.
  awake = shouldWake;
  if (awake) RunState<FrameLoop>().Enlist(*this);
  Guarded([&] { shouldWake ? OnActivate() : OnDeactivate(); });
}

TaskHandle Component::Start(Routine routine) {
  if (!ownNode->IsActive()) return {};
  hasRoutines = true;
  return RunState<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(hasRoutines, false)) RunState<Scheduler>().StopRoutines(*this);
}

TaskHandle Component::After(float seconds, Action call) {
  return RunState<Scheduler>().Delay(*this, Wait::Kind::Seconds, seconds, std::move(call));
}

TaskHandle Component::AfterRealSeconds(float seconds, Action call) {
  return RunState<Scheduler>().Delay(*this, Wait::Kind::RealSeconds, seconds, std::move(call));
}

void Component::CancelDelayedCalls() { RunState<Scheduler>().CancelCalls(*this); }

}  // namespace ember
