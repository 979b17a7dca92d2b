/*
 * Keeps the number of lives through a chain of scheduled calls: Refill grants what is due, then
 * sets `nextCall` to the next moment worth looking at. The count lives in the preference store,
 * while the two dates are stored with the profile. An unlimited period takes precedence and halts
 * the granting of lives until it ends.
 */
#include "data/life_system_task.h"

#include "data/current_user.h"
#include "data/data_manager.h"
#include "data/true_time.h"

namespace ember {
namespace {

// Where a reminder of full lives would be planned.
void UpdateNotification() { LogInfo("UpdateNotification"); }

}  // namespace

void LifeSystemTask::AddLife(int life) {
  if (TrueTime::IsKnown() && unlimitedLivesEnd) return;
  if (LifeCurrent >= 0) LifeCurrent += life;
  user.Save();
  DataManager::I().OnItemChange.Raise();
  UpdateNotification();
}

// Raises the count to the cap but keeps gifts beyond it. Refill then replaces the pending call,
// which was set for the old date.
void LifeSystemTask::Refuel() {
  if (LifeCurrent < MaxLife) LifeCurrent = MaxLife;
  nextLifeTime.reset();
  Refill();
  user.Save();
  UpdateNotification();
}

void LifeSystemTask::SetUnlimitedLives(int hours, int minutes) {
  // A running period is prolonged: with one hour left, two more end three hours from now.
  const DateTime from = GetUnlimitedHours() > 0 ? *unlimitedLivesEnd : TrueTime::Now();
  unlimitedLivesEnd = from + std::chrono::hours{hours} + std::chrono::minutes{minutes};
  Refuel();
}

// Negative between the end of the period and the Refill that clears it, so callers test for more
// than zero.
float LifeSystemTask::GetUnlimitedHours() const {
  if (!TrueTime::IsKnown() || !unlimitedLivesEnd) return 0;
  return std::chrono::duration<float, std::ratio<3600>>(*unlimitedLivesEnd - TrueTime::Now()).count();
}

// Zero when no life is on its way.
TimeSpan LifeSystemTask::UntilNextLife() const {
  return IsFull() ? TimeSpan{} : std::max(*nextLifeTime - TrueTime::Now(), TimeSpan{});
}

float LifeSystemTask::GetLifeProgression() const {
  if (!TrueTime::IsKnown()) return 0;
  // With 45 of 180 seconds left this gives 0.75; with no life on its way it gives 1.
  return 1 - static_cast<float>(UntilNextLife().count()) / static_cast<float>(cooldownTime.count());
}

std::string LifeSystemTask::GetTimer() const {
  if (GetUnlimitedHours() > 0) return FormatTimeSpan(kTotalHoursFormat, *unlimitedLivesEnd - TrueTime::Now());
  if (!TrueTime::IsKnown() || !nextLifeTime) return std::string(kIdleTimerText);
  const TimeSpan left = UntilNextLife();
  return FormatTimeSpan(kTotalHoursFormat, left > TimeSpan{} ? left : cooldownTime);
}

// With no time to wait for, it looks again in a second.
ScheduledTask::NextCall LifeSystemTask::RefillAt(std::optional<DateTime> time) {
  const auto refill = [this] { Refill(); };
  return time ? NextCall(*time, refill) : NextCall(1.0, refill);
}

std::optional<ScheduledTask::NextCall> LifeSystemTask::OnStart(DateTime time) {
  if (LifeCurrent >= MaxLife) return RefillAt(std::nullopt);
  if (unlimitedLivesEnd) return RefillAt(unlimitedLivesEnd);
  // A stored date is kept even when it has passed: its call is then due at once and grants the
  // lives of the time away.
  if (!nextLifeTime) {
    nextLifeTime = time + cooldownTime;
    user.Save();
  }
  UpdateNotification();
  return RefillAt(nextLifeTime);
}

void LifeSystemTask::Refill() {
  // The task of a profile that is no longer the main one takes itself off the clock.
  if (!user.IsMain()) {
    TrueTime::Unschedule(*this);
    return;
  }
  const DateTime now = TrueTime::Now();
  if (unlimitedLivesEnd) {
    if (*unlimitedLivesEnd <= now) {
      unlimitedLivesEnd.reset();
    } else {
      UpdateNotification();
    }
    nextCall = RefillAt(unlimitedLivesEnd);
    user.Save();
    return;
  }

  if (LifeCurrent >= MaxLife) {
    nextLifeTime.reset();
  } else if (nextLifeTime) {
    GrantDueLives(now);
  } else {
    nextLifeTime = now + cooldownTime;
    UpdateNotification();
  }
  nextCall = RefillAt(nextLifeTime);
  if (nextLifeTime) user.Save();
}

// Each life is due one cooldown after the one before, however late it is granted.
void LifeSystemTask::GrantDueLives(DateTime now) {
  int lives = LifeCurrent;
  // With 50 lives and a date 7 minutes past, the date moves to 4 and 1 minutes past, then 2 ahead:
  // 53 lives.
  for (; *nextLifeTime < now && lives < MaxLife; ++lives) *nextLifeTime += cooldownTime;
  LifeCurrent = lives;
  if (lives >= MaxLife) nextLifeTime.reset();
  UpdateNotification();
  DataManager::I().OnItemChange.Raise();
}

}  // namespace ember
