// The game clock and the scheduler of timed tasks. It starts from the device's local time and then follows real frame
// time, so it runs through a paused fight and ignores a device clock that is set while the game runs.
#pragma once

#include <chrono>

#include "core/scene_singleton.h"
#include "data/date_time.h"

namespace ember {

class ScheduledTask;

class TrueTime final : public SceneSingleton<TrueTime> {
 public:
  // Seconds of game time since the last online reward or new day.
  int time_get_online_reward = 0;
  void OnResetTimeGetRewardOnline();

  static bool IsKnown();
  static DateTime Now();  // Throws until the clock has started.
  static DateTime NowLocal() { return Now(); }
  static std::chrono::minutes Zone();

  // Replaces a task of the same name. Before the clock has started, the task waits for it.
  static void Schedule(ScheduledTask& task);
  static void Unschedule(ScheduledTask& task);  // From the next frame on.

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  Routine RunClock();
  Routine CountOnlineSeconds();
};

}  // namespace ember
