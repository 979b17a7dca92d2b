// What the hosts that run on a real device have in common.
#pragma once

#include <chrono>
#include <ctime>
#include <string_view>

#include "platform/host.h"

namespace ember::platform {

inline DeviceTime SystemTime() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  return {duration_cast<milliseconds>(now.time_since_epoch()).count(), static_cast<int>(local.tm_gmtoff / 60)};
}

// Links may come from remote settings, and other schemes would open files or run scripts.
inline bool IsWebLink(std::string_view url) { return url.starts_with("https://") || url.starts_with("http://"); }

}  // namespace ember::platform
