/*
 * Converts between local time, calendar dates and ISO 8601 text, and reads the device's clock.
 * Writing splits a time into its day and its time of day. Reading sends one Scanner through the
 * text from left to right; a mismatch is only remembered on the way, and ParseIsoText tests for it
 * once at the end.
 */
#include "data/date_time.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/run.h"
#include "platform/host.h"

namespace ember {
namespace {

using namespace std::chrono;

// Rounding down matters before 1970: one hour before the Unix epoch belongs to 31 December 1969,
// while cutting toward zero would give 1 January.
sys_days DayOf(DateTime time) { return sys_days{floor<days>(time - kUnixEpoch)}; }
TimeSpan TimeOfDay(DateTime time) { return time - floor<days>(time); }

// Eats a text from the front. After the first mismatch it stays failed.
struct Scanner {
  std::string_view rest;
  bool failed = false;

  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

  bool Skip(char c) {
    if (rest.empty() || rest[0] != c) return false;
    rest.remove_prefix(1);
    return true;
  }

  // Takes exactly `digits` digits. "7:" read as two digits fails, and so does a value above
  // `highest`, though the value is still returned.
  int Number(int digits, int highest) {
    int value = 0;
    for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest[0] - '0');
    failed = failed || digits > 0 || value > highest;
    return value;
  }

  int NumberAfter(char separator, int highest) {
    // Skip stands first so that it runs even after an earlier failure; the other order would leave
    // the separator unread.
    failed = !Skip(separator) || failed;
    return Number(2, highest);
  }
};

TimeSpan ReadTimeOfDay(Scanner& scanner) {
  TimeSpan time = hours{scanner.NumberAfter('T', 23)};
  time += minutes{scanner.NumberAfter(':', 59)};
  time += seconds{scanner.NumberAfter(':', 59)};
  // Each digit weighs a tenth of the one before: ".25" is 200 ms plus 50 ms. From the eighth digit
  // on the unit is 0 ticks, so further digits are read but add nothing.
  if (scanner.Skip('.'))
    for (TimeSpan unit = milliseconds{100}; scanner.AtDigit(); unit /= 10) time += unit * scanner.Number(1, 9);
  return time;
}

// None means that the text names no offset, which is allowed: the caller then takes its own zone.
std::optional<minutes> ReadOffset(Scanner& scanner) {
  if (scanner.Skip('Z')) return minutes{0};
  const bool behind = scanner.Skip('-');
  if (!behind && !scanner.Skip('+')) return std::nullopt;
  minutes offset = hours{scanner.Number(2, 23)};
  offset += minutes{scanner.NumberAfter(':', 59)};
  return behind ? -offset : offset;
}

}  // namespace

year_month_day DateOf(DateTime time) { return year_month_day{DayOf(time)}; }
weekday WeekdayOf(DateTime time) { return weekday{DayOf(time)}; }

std::string ToIsoText(DateTime time, minutes zone) {
  const year_month_day date = DateOf(time);
  const TimeSpan clock = TimeOfDay(time);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                 static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                 clock / hours{1}, clock / minutes{1} % 60, clock / seconds{1} % 60);
  // The fraction is in ticks, hence seven digits: 500000 becomes ".0500000" and is trimmed to
  // ".05".
  if (const auto fraction = (clock % seconds{1}).count(); fraction != 0) {
    text += fmt::format(".{:07}", fraction);
    text.erase(text.find_last_not_of('0') + 1);
  }
  // The earliest date stands for "never", which is in no zone.
  if (time == DateTime{}) return text;
  // The sign is written apart, since dividing -330 would put a minus on the hours and on the
  // minutes; this gives "-05:30".
  const auto offset = abs(zone).count();
  return text + fmt::format("{}{:02}:{:02}", zone.count() < 0 ? '-' : '+', offset / 60, offset % 60);
}

std::optional<DateTime> ParseIsoText(std::string_view text, minutes zone) {
  Scanner scanner{text};
  const year inYear{scanner.Number(4, 9999)};
  const month inMonth{static_cast<unsigned>(scanner.NumberAfter('-', 12))};
  const year_month_day date{inYear, inMonth, day{static_cast<unsigned>(scanner.NumberAfter('-', 31))}};
  const TimeSpan clock = ReadTimeOfDay(scanner);
  const minutes offset = ReadOffset(scanner).value_or(zone);
  if (scanner.failed || !scanner.rest.empty() || !date.ok() || inYear < year{1}) return std::nullopt;

  // Taking off the text's offset gives universal time, and adding `zone` makes it local:
  // 18:05+01:00 read for a zone of +120 minutes is 19:05.
  const DateTime time = kUnixEpoch + sys_days{date}.time_since_epoch() + clock - offset + zone;
  // The shift between zones can cross either end of the calendar, so the result is held inside it.
  return std::clamp(time, DateTime{}, kEndOfTime - TimeSpan{1});
}

DateTime DateTimeHelper::GetTimeNow() {
  // One reading supplies both the time and the offset, so they belong to the same moment.
  const platform::DeviceTime now = CurrentHost().Now();
  return kUnixEpoch + milliseconds{now.unixMilliseconds} + minutes{now.utcOffsetMinutes};
}

minutes DateTimeHelper::Zone() { return minutes{CurrentHost().Now().utcOffsetMinutes}; }

int DateTimeHelper::TimeEndOfDay() {
  // In the last millisecond of the day the difference drops below zero, and the division cuts it
  // to 0. At 18:00 sharp the result is 21599.
  return static_cast<int>((days{1} - milliseconds{1} - TimeOfDay(GetTimeNow())) / seconds{1});
}

}  // namespace ember
