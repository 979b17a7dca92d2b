/*
 * Reduces every delay to a fixed time on the game clock, and runs the stored call once that time
 * has come.
 */
#include "data/scheduled_task.h"

#include <cmath>
#include <utility>

#include "data/true_time.h"

namespace ember {

ScheduledTask::NextCall::NextCall(DateTime time, Action action) : time(time), action(std::move(action)) {}

ScheduledTask::NextCall::NextCall(TimeSpan delay, Action action)
    : NextCall(TrueTime::Now() + delay, std::move(action)) {}

// 1.0 becomes 1000 ms. The delay counts from the construction of the call, not from its assignment
// to a task.
ScheduledTask::NextCall::NextCall(double seconds, Action action)
    : NextCall(std::chrono::milliseconds{std::llrint(seconds * 1000)}, std::move(action)) {}

void ScheduledTask::Update(DateTime now) {
  if (!nextCall) {
    TrueTime::Unschedule(*this);
  } else if (nextCall->time <= now) {
    const Action action = nextCall->action;  // It may replace the call that holds it.
    Guarded(action);
  }
}

}  // namespace ember
