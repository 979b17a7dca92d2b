/*
 * Keeps the game's time in the run's state and drives the scheduled tasks from it. RunClock reads
 * the device's time once, starts the tasks that were waiting for it, and from then on adds the
 * unscaled time of each frame and updates the tasks. A second routine counts online seconds in
 * memory, which are written to the preferences on a pause, a quit or a reset.
 */
#include "data/true_time.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/scheduled_task.h"
#include "data/stored_value.h"
#include "engine/base/time.h"

namespace ember {
namespace {

constexpr std::string_view kOnlineSecondsKey = "time_get_online_reward";

// Apart from the component, because a profile may be read before the clock is created.
struct Clock {
  std::optional<DateTime> now;
  std::chrono::minutes timeZone{};
  std::vector<Ref<ScheduledTask>> tasks, unscheduledTasks, waitingTasks;

  void Tick(float seconds) {
    *now += std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
    // Removal waits until here, so Unschedule never shifts the list while the loop below walks it.
    // A task unscheduled during that loop may still be updated once more.
    std::erase_if(tasks, [&](ScheduledTask* task) {
      return !task || std::find(unscheduledTasks.begin(), unscheduledTasks.end(), task) != unscheduledTasks.end();
    });
    unscheduledTasks.clear();
    // By position, since what a task announces may make a listener replace the profile.
    for (std::size_t i = 0; i < tasks.size(); ++i)
      if (ScheduledTask* task = tasks[i]) task->Update(*now);
  }
};

}  // namespace

bool TrueTime::IsKnown() { return RunState<Clock>().now.has_value(); }

DateTime TrueTime::Now() {
  if (!IsKnown()) throw std::logic_error("Current time is unknow. NTP servers are not avaliable.");
  return *RunState<Clock>().now;
}

std::chrono::minutes TrueTime::Zone() { return RunState<Clock>().timeZone; }

void TrueTime::Schedule(ScheduledTask& task) {
  if (!Run::Exists()) return;
  Clock& clock = RunState<Clock>();
  // OnStart needs a time, so until there is one the task is parked, and RunClock passes it here
  // again.
  if (!clock.now) {
    clock.waitingTasks.emplace_back(&task);
    return;
  }
  // A task without a name replaces nothing, so several of them can run side by side.
  if (!task.uniqueID.empty())
    std::erase_if(clock.tasks, [&](ScheduledTask* other) { return other && other->uniqueID == task.uniqueID; });
  clock.tasks.emplace_back(&task);
  task.nextCall = task.OnStart(*clock.now);
}

void TrueTime::Unschedule(ScheduledTask& task) {
  if (Run::Exists()) RunState<Clock>().unscheduledTasks.emplace_back(&task);
}

void TrueTime::OnResetTimeGetRewardOnline() {
  time_get_online_reward = 0;
  Prefs().SetInt(kOnlineSecondsKey, 0);
}

void TrueTime::OnCreate() {
  time_get_online_reward = Prefs().GetInt(kOnlineSecondsKey);
  Start(RunClock());
  Start(CountOnlineSeconds());
}

// A phone ends a paused game without notice.
void TrueTime::OnPause(bool paused) {
  if (paused) OnQuit();
}

void TrueTime::OnQuit() { Prefs().SetInt(kOnlineSecondsKey, time_get_online_reward); }

Routine TrueTime::RunClock() {
  Clock& clock = RunState<Clock>();
  clock.timeZone = DateTimeHelper::Zone();
  // Must be set before the loop below, or Schedule would put the tasks back among the waiting
  // ones.
  clock.now = DateTimeHelper::GetTimeNow();
  for (ScheduledTask* task : std::exchange(clock.waitingTasks, {}))
    if (task) Schedule(*task);
  while (true) {
    clock.Tick(Time::UnscaledDelta());
    co_await NextFrame();
  }
}

Routine TrueTime::CountOnlineSeconds() {
  while (true) {
    co_await Seconds(1);
    time_get_online_reward = SaturatingAdd(time_get_online_reward, 1);
  }
}

}  // namespace ember
