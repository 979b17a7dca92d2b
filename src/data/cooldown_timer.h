// A cooldown of the profile. Screens ask whether it is counting down and how long is left, and restart it once they
// have granted what it guards. It is idle, counting down or over.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/scheduled_task.h"

namespace ember {

class CurrentUser;

class CooldownTimer final : public ScheduledTask {
 public:
  // What a timer without a stored end does when it is scheduled.
  enum class WhenIdle { Start, Save, Wait };
  enum class Style {
    TotalHours,  // "26:05:09", then "Timeup".
    Days,        // "2D 03H 04M", then "Timeup".
    Clock,       // "23:05:09", then zeros.
    Letters      // "23H 05M 09S", then zeros.
  };
  struct Kind {
    std::string_view uniqueID;
    TimeSpan delay;
    WhenIdle whenIdle;
    Style style;
    void (*onRestart)() = nullptr;
  };

  CooldownTimer(CurrentUser& user, const Kind& kind) : ScheduledTask(kind.uniqueID), user(user), kind(kind) {}

  std::optional<DateTime> ExpiredTime;

  bool IsCounDown() const;
  bool IsCountDown() const { return IsCounDown(); }
  void OnResetTimer();  // Does nothing while it counts down.

  // All three give "..." while the timer is idle.
  std::string GetTimer() const;
  std::string GetTimerMinutesAndHour() const;
  std::string GetTimerMinutesAndHourAndSecond() const;

  std::optional<NextCall> OnStart(DateTime time) override;
  std::vector<StoredDate> StoredDates() override { return {{"time", &ExpiredTime}}; }

 private:
  void Expire();
  std::string Remaining(std::string_view format, bool saysTimeup) const;

  CurrentUser& user;
  Kind kind;
};

// `format` takes the days, the hours of the day, the minutes, the seconds and the total hours. A span below zero reads
// as zero.
std::string FormatTimeSpan(std::string_view format, TimeSpan span);
inline constexpr std::string_view kTotalHoursFormat = "{4:00}:{2:00}:{3:00}";
inline constexpr std::string_view kIdleTimerText = "...";

}  // namespace ember
