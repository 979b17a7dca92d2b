/*
 * Measures cooldowns against TrueTime. An empty ExpiredTime means idle, and a set one holds the
 * end. OnResetTimer sets and stores a new end, OnStart plans the call to Expire for a stored one,
 * and Expire clears it once it has passed.
 */
#include "data/cooldown_timer.h"

#include <algorithm>

#include "data/current_user.h"
#include "data/true_time.h"
#include "engine/text/format.h"

namespace ember {
namespace {

constexpr std::string_view kClockFormat = "{1:00}:{2:00}:{3:00}";

}  // namespace

std::string FormatTimeSpan(std::string_view format, TimeSpan span) {
  const std::int64_t seconds = std::max(span, TimeSpan{}) / std::chrono::seconds{1};
  const std::int64_t hours = seconds / 3600;
  // For 26 h 5 min 9 s the arguments are 1, 2, 5, 9 and 26.
  return Format(format, hours / 24, hours % 24, seconds / 60 % 60, seconds % 60, hours);
}

bool CooldownTimer::IsCounDown() const { return TrueTime::IsKnown() && ExpiredTime && *ExpiredTime >= TrueTime::Now(); }

void CooldownTimer::OnResetTimer() {
  if (IsCounDown()) return;
  ExpiredTime = TrueTime::Now() + kind.delay;
  // The new end is already set when the hook runs, and the save comes last to store it.
  if (kind.onRestart) kind.onRestart();
  user.Save();
}

std::string CooldownTimer::GetTimer() const {
  switch (kind.style) {
    case Style::TotalHours: return Remaining(kTotalHoursFormat, true);
    case Style::Days: return Remaining("{0:0}D {1:00}H {2:00}M", true);
    case Style::Letters: return Remaining("{1:00}H {2:00}M {3:00}S", false);
    case Style::Clock: break;
  }
  return Remaining(kClockFormat, false);
}

std::string CooldownTimer::GetTimerMinutesAndHour() const { return Remaining("{1:00}:{2:00}", false); }
std::string CooldownTimer::GetTimerMinutesAndHourAndSecond() const { return Remaining(kClockFormat, false); }

std::string CooldownTimer::Remaining(std::string_view format, bool saysTimeup) const {
  if (!TrueTime::IsKnown() || !ExpiredTime) return std::string(kIdleTimerText);
  // Without saysTimeup, a passed end goes on to FormatTimeSpan, which shows zeros.
  if (saysTimeup && !IsCounDown()) return "Timeup";
  return FormatTimeSpan(format, *ExpiredTime - TrueTime::Now());
}

std::optional<ScheduledTask::NextCall> CooldownTimer::OnStart(DateTime time) {
  // The call captures this timer, so the timer must still exist when it runs.
  if (ExpiredTime) return NextCall(*ExpiredTime, [this] { Expire(); });
  // Start begins a full delay from the given time, Save stores the timer while still idle, and
  // Wait does neither.
  if (kind.whenIdle == WhenIdle::Start) ExpiredTime = time + kind.delay;
  if (kind.whenIdle != WhenIdle::Wait) user.Save();
  return std::nullopt;
}

// The timer may have been restarted since this call was planned.
void CooldownTimer::Expire() {
  // An end still ahead belongs to a restart and is kept.
  if (ExpiredTime && *ExpiredTime <= TrueTime::Now()) ExpiredTime.reset();
  TrueTime::Unschedule(*this);
}

}  // namespace ember
