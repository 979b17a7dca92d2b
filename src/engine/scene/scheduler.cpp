/*
 * Runs routines and delayed calls as tasks that are polled on every Step until their wait is over.
 * A routine's task holds a stack of coroutine handles: awaiting another routine pushes it, and the
 * loop in Resume runs the innermost one until something waits. Waits write their kind, time and
 * frame into the task. EndFrame resumes the end-of-frame waits and then removes stopped tasks, so
 * Step can use indices while tasks are being added.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/time.h"

namespace ember {
namespace {

// Thirty steps must make half a second, whatever the rounding.
constexpr double kWaitTolerance = 1e-5;

}  // namespace

void Task::Begin(Routine routine) {
  isRoutine = true;
  routine.handle.promise().task = this;
  // The handle is copied before the move below empties `routine`.
  stack.push_back(routine.handle);
  root = std::move(routine);
  Resume();
}

void Task::BeginWait(Wait::Kind waitKind, float seconds) {
  kind = waitKind;
  remaining = seconds;
  waitFrame = Time::Frame();
  waiting = true;
}

bool Task::WaitIsOver() {
  // A wait never ends in the frame it began in, so that frame's delta is not taken off its time
  // either.
  if (kind == Wait::Kind::EndOfFrame || waitFrame == Time::Frame()) return false;
  if (kind == Wait::Kind::Condition) {
    try {
      return condition();
    } catch (const std::exception& error) {
      // A condition that throws ends the whole task; otherwise it would be asked again on the next
      // step.
      Log(LogLevel::Error, error.what());
      Stop();
      return false;
    }
  }
  remaining -= kind == Wait::Kind::Seconds ? Time::Delta() : Time::UnscaledDelta();
  return remaining <= kWaitTolerance;
}

// Awaited routines are resumed from here, not by one another: WebAssembly has no tail calls.
void Task::Resume() {
  if (!isRoutine) {
    // The task is marked and the call moved out first, so that a call which cancels its owner's
    // calls does not destroy itself while it runs.
    stopped = true;
    Guarded(std::exchange(call, nullptr));
    return;
  }
  // Makes a Stop from inside the routine only set the flag. A coroutine's frame must not be
  // destroyed while it executes, so the Stop below frees it afterwards.
  running = true;
  waiting = false;
  // If A awaits B, the stack grows from A to A, B. B is popped when it is done, and the next turn
  // resumes A, which picks up B's failure in await_resume.
  while (!waiting && !stopped && !stack.empty()) {
    Routine::Handle innermost = stack.back();
    innermost.resume();
    if (innermost.done()) stack.pop_back();
  }
  running = false;
  // The root has no awaiting routine to rethrow its failure into, so it is raised here.
  if (stack.empty()) Guarded([&] { root->await_resume(); });
  if (stack.empty() || stopped) Stop();
}

void Task::Stop() {
  stopped = true;
  if (running) return;
  call = nullptr;
  // The stacked handles do not own their frames. The root does, and destroying it also destroys
  // the routines held in its frame. It is moved to a local first, so that a nested Stop finds
  // nothing left to free.
  stack.clear();
  const std::optional<Routine> ended = std::exchange(root, std::nullopt);
}

void Wait::Begin(Task& task) {
  task.BeginWait(kind, seconds);
  task.condition = std::move(condition);
}

void Routine::await_suspend(Handle caller) {
  Task* task = caller.promise().task;
  handle.promise().task = task;
  // Only queues the routine; the loop in Resume starts it once the caller has suspended.
  task->stack.push_back(handle);
}

void Routine::await_resume() const {
  if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

bool TaskHandle::IsRunning() const {
  const auto held = task.lock();
  return held && !held->IsOver();
}

void TaskHandle::Stop() {
  if (const auto held = task.lock()) held->Stop();
}

TaskHandle Scheduler::Start(Component& owner, Routine routine) {
  // A copy, not a reference: Begin runs the routine to its first wait, and a task started in there
  // may reallocate the list.
  const auto task = tasks.emplace_back(std::make_shared<Task>());
  task->owner = &owner;
  task->Begin(std::move(routine));
  return TaskHandle(task);
}

TaskHandle Scheduler::Delay(Component& owner, Wait::Kind clock, float seconds, Action call) {
  const auto& task = tasks.emplace_back(std::make_shared<Task>());
  task->owner = &owner;
  task->call = std::move(call);
  task->BeginWait(clock, seconds);
  return TaskHandle(task);
}

void Scheduler::Stop(const Component& owner, bool routines) {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
    if (tasks[i]->owner.Get() == &owner && tasks[i]->isRoutine == routines) tasks[i]->Stop();
}

void Scheduler::Step() {
  // The count is fixed up front, so tasks added during this pass wait for the next one.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (!task.IsOver() && task.WaitIsOver()) task.Resume();
  }
}

void Scheduler::EndFrame() {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (task.IsOver()) {
      task.Stop();
    } else if (task.kind == Wait::Kind::EndOfFrame) {
      task.Resume();
    }
  }
  std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

// The list is emptied before the tasks are destroyed, so that destructors which reach the
// scheduler do not find it half cleared.
void Scheduler::Clear() { const auto ended = std::exchange(tasks, {}); }

}  // namespace ember
