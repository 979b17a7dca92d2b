// Analytics and attribution that stay on the device, in analytics.jsonl in the data folder. Lines are written a moment
// after they were logged, and when the application pauses or quits.
#pragma once

#include <cstddef>

#include "engine/scene/component.h"
#include "platform/analytics.h"
#include "services/local/json_lines_file.h"

namespace ember {

class LocalAnalytics final : public Component, public platform::AnalyticsService {
 public:
  static constexpr const char* kFile = "analytics.jsonl";
  static constexpr std::size_t kMaxBytes = std::size_t{128} * 1024;

  std::string CheckDependencies() override { return {}; }
  void StartSession(std::string_view userId, int timeoutMinutes) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void LogEvent(std::string_view name, const platform::EventParameters& parameters) override;
  void ReportAdRevenue(const platform::EventParameters& report) override;

 private:
  void OnPause(bool /*paused*/) override { Save(); }
  void OnDestroy() override { Save(); }  // The last hook of a quit, so what others log while they end is kept.

  void Append(std::string_view kind, std::string_view subject, const platform::EventParameters& parameters);
  void Save();

  JsonLinesFile file{kFile, kMaxBytes};
};

}  // namespace ember
