// Where analytics events and attribution reports go.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ember::platform {

struct EventParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};
using EventParameters = std::vector<EventParameter>;

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  // Why the service cannot be used; empty when it can.
  virtual std::string CheckDependencies() = 0;
  virtual void StartSession(std::string_view userId, int timeoutMinutes) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
  virtual void ReportAdRevenue(const EventParameters& report) = 0;
};

}  // namespace ember::platform
