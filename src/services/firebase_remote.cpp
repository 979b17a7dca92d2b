/*
 * Fetches the remote settings and answers typed lookups from them. FetchDataAsync starts the
 * request, Poll looks for the answer each frame, and FetchComplete stores the usable members as
 * text in `values`. The getters parse that text on each call, so they may be called at any time
 * and give their fallback until it is there. IsInit turns true when the attempt ends, even if
 * nothing was stored.
 */
#include "services/firebase_remote.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/settings.h"
#include "platform/host.h"
#include "services/firebase_analytics_manager.h"

namespace ember {

namespace {

constexpr int kHttpOk = 200, kHttpTooManyRequests = 429;

}  // namespace

FirebaseRemote& Remote() { return Analytics().remote; }

// The whole text must be one integer: "120" gives 120, while "12.5", "true" and the empty text of
// a missing key give the fallback. A switch read through Int must therefore be served as 1 or 0.
std::int64_t FirebaseRemote::GetLongValue(std::string_view key, std::int64_t fallback) const {
  const std::string text = GetStringValue(key, {});
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

double FirebaseRemote::GetDoubleValue(std::string_view key, double fallback) const {
  // With exceptions off, text that is not JSON gives a discarded value, which is not a number and
  // so leads to the fallback.
  const auto number = nlohmann::json::parse(GetStringValue(key, {}), nullptr, false);
  return number.is_number() ? number.get<double>() : fallback;
}

std::string FirebaseRemote::GetStringValue(std::string_view key, std::string_view fallback) const {
  const auto found = values.find(key);
  return found == values.end() ? std::string(fallback) : found->second;
}

bool FirebaseRemote::GetBooleanValue(std::string_view key, bool fallback) const {
  const std::string text = GetStringValue(key, {});
  if (text == "true" || text == "1") return true;
  return text == "false" || text == "0" ? false : fallback;
}

std::string FirebaseRemote::app_id_ios() const { return GetStringValue("app_id", Settings::Text("app_id")); }

std::string FirebaseRemote::app_id_android() const {
  return GetStringValue("app_id_android", Settings::Text("app_id_android"));
}

void FirebaseRemote::FetchDataAsync() {
  const std::string url = Settings::Text("remoteSettingsUrl");
  if (url.empty()) {
    IsInit = true;
    return;
  }
  fetch = CurrentHost().Fetch({url, Settings::Int("remoteSettingsTimeoutMs"),
                               static_cast<std::size_t>(Settings::Int("remoteSettingsMaxBytes"))});
}

void FirebaseRemote::Poll() {
  if (!fetch) return;
  if (const auto response = fetch->Poll()) {
    // Cleared so that later frames return early and one answer is handled once.
    fetch.reset();
    FetchComplete(*response);
  }
}

void FirebaseRemote::FetchComplete(const platform::HttpResponse& response) {
  const auto served = nlohmann::json::parse(response.body, nullptr, false);
  if (response.status == kHttpOk && served.is_object()) {
    for (const auto& member : served.items()) {
      const nlohmann::json& value = member.value();
      if (value.is_string()) values[member.key()] = value.get<std::string>();
      // Numbers and booleans become the text that the getters parse, such as 3 to "3". Nulls,
      // arrays and nested objects are skipped.
      if (value.is_number() || value.is_boolean()) values[member.key()] = value.dump();
    }
    LogInfo("Fetch completed successfully!");
    LogInfo("Remote data loaded and ready (last fetch time {}).", CurrentHost().Now().unixMilliseconds);
  } else {
    LogInfo("Fetch encountered an error.");
    if (response.status == kHttpTooManyRequests) {
      LogInfo("Fetch throttled until {}", response.retryAfter);
    } else {
      LogInfo("Fetch failed for unknown reason");
      LogInfo("The remote settings' server gave status {}. {}", response.status, response.error);
    }
  }
  IsInit = true;
  LogInfo("---------------- Firebase Remote Init success ---------------");
}

}  // namespace ember
