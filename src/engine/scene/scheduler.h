// Runs the routines and delayed calls of all components, in the order in which they were started.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

// A started routine, or a delayed call.
struct Task {
  void Begin(Routine routine);
  void BeginWait(Wait::Kind waitKind, float seconds);
  bool WaitIsOver();
  void Resume();
  void Stop();
  bool IsOver() const { return stopped || !owner; }

  Ref<Component> owner;
  Action call;
  std::optional<Routine> root;
  std::vector<Routine::Handle> stack;  // The root and the routines that it awaits, innermost last.

  Wait::Kind kind = Wait::Kind::Seconds;
  double remaining = 0;
  std::function<bool()> condition;
  std::int64_t waitFrame = 0;
  bool isRoutine = false, waiting = false, running = false, stopped = false;
};

class Scheduler {
 public:
  TaskHandle Start(Component& owner, Routine routine);
  TaskHandle Delay(Component& owner, Wait::Kind clock, float seconds, Action call);
  void StopRoutines(const Component& owner) { Stop(owner, true); }
  void CancelCalls(const Component& owner) { Stop(owner, false); }

  void Step();
  void EndFrame();
  void Clear();

 private:
  void Stop(const Component& owner, bool routines);

  std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace ember
