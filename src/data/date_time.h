// Local wall-clock time, counted in ticks of 100 ns since the start of the year 1. Stored records hold these counts.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
struct LocalCalendar {};
using DateTime = std::chrono::time_point<LocalCalendar, TimeSpan>;

inline constexpr DateTime kUnixEpoch{std::chrono::hours{24 * 719'162}};
inline constexpr DateTime kEndOfTime{std::chrono::hours{24 * 3'652'059}};  // The start of the year 10000.

constexpr std::int64_t Ticks(DateTime time) { return time.time_since_epoch().count(); }
std::chrono::year_month_day DateOf(DateTime time);
std::chrono::weekday WeekdayOf(DateTime time);

// ISO 8601 with the offset from universal time: "2026-03-07T18:05:00.25+01:00". Reading converts a text with another
// offset to `zone`, and gives none for anything that is no such date.
std::string ToIsoText(DateTime time, std::chrono::minutes zone);
std::optional<DateTime> ParseIsoText(std::string_view text, std::chrono::minutes zone);

// The device's clock, which the player can set. Timers read TrueTime instead.
struct DateTimeHelper {
  static DateTime GetTimeNow();
  static constexpr DateTime GetTimeNow(std::int64_t ticks) { return DateTime{TimeSpan{ticks}}; }
  static std::chrono::minutes Zone();  // Local time less universal time.
  static int TimeEndOfDay();           // Whole seconds left of today.
};

}  // namespace ember
