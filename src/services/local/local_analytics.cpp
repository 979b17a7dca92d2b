/*
 * Turns each analytics call into a line of one log file. The private Append starts a timer for the
 * first unsaved line, and Save writes out whatever has gathered.
 */
#include "services/local/local_analytics.h"

#include <cstdint>

namespace ember {

namespace {

constexpr float kSecondsUntilSave = 2;  // A burst of events costs one write.

}  // namespace

void LocalAnalytics::StartSession(std::string_view userId, int timeoutMinutes) {
  Append("session", userId, {{"timeoutMinutes", std::int64_t{timeoutMinutes}}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  Append("property", name, {{"value", std::string(value)}});
}

void LocalAnalytics::LogEvent(std::string_view name, const platform::EventParameters& parameters) {
  Append("event", name, parameters);
}

void LocalAnalytics::ReportAdRevenue(const platform::EventParameters& report) {
  Append("attribution", "ad_revenue", report);
}

void LocalAnalytics::Append(std::string_view kind, std::string_view subject,
                            const platform::EventParameters& parameters) {
  // Tested before the line is added, as afterwards there would always be something unsaved and no
  // timer would start. Later lines join the running timer's write.
  if (!file.HasUnsaved()) AfterRealSeconds(kSecondsUntilSave, [this] { Save(); });
  file.Append(kind, subject, parameters);
}

void LocalAnalytics::Save() {
  if (file.HasUnsaved() && !file.Save()) LogWarning("{} could not be written", kFile);
}

}  // namespace ember
