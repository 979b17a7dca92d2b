/*
 * Keeps adverts loaded, shows them on request and turns the network's events into callbacks, logs
 * and reports. Once the network is initialised both formats are loaded, and from then on a closed
 * advert, a failed display or a failed load brings about the next load. Events come in through
 * OnAdEvent, which passes revenue to analytics and the rest to the handler of their format. The
 * callback of a rewarded video waits in OnVideoClosed until the video is hidden or fails to
 * display.
 */
#include "services/ads_manager.h"

#include <algorithm>
#include <utility>

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/settings.h"
#include "data/data_manager.h"
#include "data/device_id.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "platform/host.h"
#include "services/firebase_analytics_manager.h"
#include "services/provider.h"

namespace ember {

namespace {

using platform::AdEvent;
using platform::AdFormat;
using Kind = AdEvent::Kind;

constexpr int kLongestBackOffPower = 6;
constexpr double kAppOpenGapSeconds = 20;

// These names go out in the revenue reports, so changing one changes the data.
const char* NameOf(AdFormat format) {
  if (format == AdFormat::Interstitial) return "INTER";
  return format == AdFormat::Rewarded ? "REWARDED" : "APPOPEN";
}

const char* NameOf(bool flag) { return flag ? "True" : "False"; }

bool IsEditor() { return CurrentHost().Options().editor; }

}  // namespace

void AdsManager::OnCreate() {
  // The unit ids must be in place before OnFirstFrame, whose loads use them.
  isCheatVideo = Settings::Flag("isCheatVideo");
  TestAPK = Settings::Flag("TestAPK");
  InterstitialAdUnitId = Settings::Text("InterstitialAdUnitId");
  RewardedAdUnitId = Settings::Text("RewardedAdUnitId");
}

platform::AdvertService& AdsManager::Network() const { return ProviderOf<platform::AdvertService>(*this); }

void AdsManager::OnFirstFrame() {
  // Both lambdas hold this, which relies on the manager living for the whole run.
  Network().Initialize(
      DeviceId(), [this](const AdEvent& event) { OnAdEvent(event); },
      [this](std::string countryCode) {
        LogInfo("{} initialised", Network().Name());
        // Kept for the revenue reports.
        country = std::move(countryCode);
        Load(AdFormat::Interstitial);
        Load(AdFormat::Rewarded);
        isInitSdk = true;
      });
  LogInfo("AdsManager init");
}

void AdsManager::OnFrame() {
  // Unscaled time keeps the cooldown in real seconds whatever the game's speed. The last step may
  // take it a little below zero, which ShowIS allows for.
  if (timeShowInter > 0) timeShowInter -= Time::UnscaledDelta();
}

void AdsManager::ShowLogMax(std::string_view message) const { LogInfo("{:_<38}{}: {}", "", Network().Name(), message); }

// Any format but Rewarded gets the interstitial's unit id, so AppOpen must not be passed.
void AdsManager::Load(AdFormat format) {
  const bool rewarded = format == AdFormat::Rewarded;
  ShowLogMax(rewarded ? "RewardedAd Loading..." : "Loading...");
  Network().Load(format, rewarded ? RewardedAdUnitId : InterstitialAdUnitId);
}

void AdsManager::RetryLoad(const AdEvent& failure, int& attempt) {
  const bool rewarded = failure.format == AdFormat::Rewarded;
  // The attempt is counted before it is used, so the waits are 2, 4, 8, 16, 32 and 64 seconds and
  // stay at 64. Each format has its own counter, which a successful load sets back to 0.
  const int delay = 1 << std::min(kLongestBackOffPower, ++attempt);
  ShowLogMax(fmt::format("{}Load failed: {}\nRetrying in {}s...", rewarded ? "RewardedAd " : "", failure.error, delay));
  LogInfo("{} failed to load with error code: {}", rewarded ? "Rewarded ad" : "Interstitial", failure.error);
  // The format is copied, since the event is only a reference and may be gone when the delay ends.
  After(static_cast<float>(delay), [this, format = failure.format] { Load(format); });
}

// The editor counts as ready because ShowRewardBasedVideo grants the reward there without a video.
bool AdsManager::IsVideoReady() const { return IsEditor() || Network().IsReady(AdFormat::Rewarded); }

bool AdsManager::HasInter() const { return Network().IsReady(AdFormat::Interstitial); }

void AdsManager::ShowIS(std::string_view placement) {
  if (IsEditor() || TestAPK || Prefs().GetInt("OnBuyPackRemoveAds") == 1) return;
  isInterShowing = false;
  lastTimeShowAds = Time::Now();
  // The threshold is inclusive: with a LevelShowInter of 5, level 5 may see an advert and level 4
  // may not.
  if (GameManager::I().GetTotalLevel() >= Remote().LevelShowInter() && timeShowInter <= 0)
    Guarded([&] { ShowInterstitial(placement); });
}

void AdsManager::ShowInterstitial(std::string_view placement) {
  // Leaving here does not start the cooldown, so the next ShowIS may try again at once.
  if (!HasInter()) return ShowLogMax("Ad not ready...");
  ShowLogMax("Showing...");
  Network().Show(AdFormat::Interstitial, placement);
  // The cooldown runs from the request to show, not from the closing of the advert.
  timeShowInter = static_cast<float>(Remote().TimeShowInter());
  Analytics().LogEvent("show_inter");
  AddToPreference("total_inter", 1);
}

void AdsManager::ShowRewardBasedVideo(std::string_view location, std::function<void(bool)> callback) {
  // An empty std::function would throw when called, so a missing callback becomes one that does
  // nothing.
  if (!callback) callback = [](bool) {};
  // This way skips IEWaitVideoClose, so neither the daily mission nor the count of videos moves.
  if (isCheatVideo || TestAPK || IsEditor()) return callback(true);
  lastTimeShowAds = Time::Now();
  if (!IsVideoReady()) return callback(false);  // A video that is on screen keeps its own callback and reward.

  // Cleared before Show, so that a reward from an earlier video cannot count for this one.
  isRewarded = isRewardShowing = false;
  OnVideoClosed = std::move(callback);
  // Stays off until the Hidden or DisplayFailed event starts it again.
  AudioManager::I().StopMusic();
  Analytics().videoAds(std::string(location));
  Analytics().LogEvent("show_video");
  ShowLogMax("RewardedAd Showing");
  Network().Show(AdFormat::Rewarded, location);
}

void AdsManager::OnAdEvent(const AdEvent& event) {
  // Comes first, so until InitAOA has switched app-open adverts on, even their revenue is not
  // reported.
  if (event.format == AdFormat::AppOpen && !listensToAppOpen) return;
  if (event.kind == Kind::RevenuePaid) return OnAdRevenuePaidEvent(event);
  switch (event.format) {
    case AdFormat::Interstitial: return OnInterstitialEvent(event);
    case AdFormat::Rewarded: return OnRewardedEvent(event);
    case AdFormat::AppOpen: return OnAppOpenEvent(event);
  }
}

void AdsManager::OnInterstitialEvent(const AdEvent& event) {
  switch (event.kind) {
    case Kind::Loaded:
      ShowLogMax("Loaded");
      interstitialRetryAttempt = 0;
      break;
    case Kind::LoadFailed: RetryLoad(event, interstitialRetryAttempt); break;
    case Kind::DisplayFailed:
      LogInfo("Interstitial failed to display with error code: {}", event.error);
      // The next one is requested at once, as the back-off is only for failed loads.
      Load(AdFormat::Interstitial);
      break;
    case Kind::Displayed:
      isInterShowing = true;
      lastTimeShowAds = Time::Now();
      break;
    case Kind::Hidden:
      LogInfo("Interstitial dismissed");
      isInterShowing = false;
      lastTimeShowAds = Time::Now();
      Load(AdFormat::Interstitial);
      break;
    default: break;
  }
}

void AdsManager::OnRewardedEvent(const AdEvent& event) {
  switch (event.kind) {
    case Kind::Loaded:
      ShowLogMax("RewardedAd Loaded");
      rewardedRetryAttempt = 0;
      break;
    case Kind::LoadFailed: RetryLoad(event, rewardedRetryAttempt); break;
    case Kind::DisplayFailed:
      LogInfo("Rewarded ad failed to display with error code: {}", event.error);
      Load(AdFormat::Rewarded);
      // The member is emptied before the call, so the callback runs once and may store a new one
      // by asking for another video.
      if (const auto callback = std::exchange(OnVideoClosed, nullptr)) Guarded([&] { callback(false); });
      AudioManager::I().PlayMusic();
      break;
    case Kind::Displayed:
      LogInfo("Rewarded ad displayed");
      isRewardShowing = true;
      lastTimeShowAds = Time::Now();
      break;
    case Kind::Clicked:
    case Kind::RewardReceived:
      LogInfo("Rewarded ad {}", event.kind == Kind::Clicked ? "clicked" : "received reward");
      isRewarded = true;
      lastTimeShowAds = Time::Now();
      break;
    case Kind::Hidden:
      LogInfo("Rewarded ad dismissed");
      isRewardShowing = false;
      lastTimeShowAds = Time::Now();
      Load(AdFormat::Rewarded);
      // The routine gets its own callback and flag, since the next ShowRewardBasedVideo may
      // overwrite the members while it still waits for the focus.
      Start(IEWaitVideoClose(std::exchange(OnVideoClosed, nullptr), isRewarded));
      AudioManager::I().PlayMusic();
      break;
    default: break;
  }
}

// Pays out after a video has closed. The mission, the reward and the count come before the
// callback, which therefore finds them updated. Without a reward the callback still runs, with
// false.
Routine AdsManager::IEWaitVideoClose(std::function<void(bool)> callback, bool rewarded) {
  co_await Until(Application::HasFocus);
  if (rewarded) {
    Guarded([] {
      DataManager::I().UpdateDailyMission(TypeMission::VIDEOADS, 1);
      DataManager::I().AddAdReward();
      AddToPreference("total_rv", 1);
    });
  }
  if (callback) callback(rewarded);
}

void AdsManager::InitAOA() {
  // Both conditions are looked at only during this call, and nothing clears the flag afterwards.
  if (DataManager::I().totalIapPurchased() == 0 && Remote().isShowAdOpenApp()) listensToAppOpen = true;
}

void AdsManager::OnAppOpenEvent(const AdEvent& event) {
  switch (event.kind) {
    case Kind::Displayed: LogInfo("OnAdDisplayedEvent"); break;
    case Kind::Hidden: LogInfo("OnAdHiddenEvent"); break;
    case Kind::DisplayFailed: LogInfo("OnAdDisplayFailedEvent"); break;
    // Loads and other events are no sign of an advert on screen, so they must not touch the time
    // below.
    default: return;
  }
  lastTimeShowAds = Time::Now();
  // A failed display counts as a close, so whoever waits for onCloseAOA can carry on. The action
  // stays set and runs again for the next advert.
  if (event.kind != Kind::Displayed && onCloseAOA) onCloseAOA();
}

void AdsManager::OnAdRevenuePaidEvent(const AdEvent& event) const {
  const std::string mediation(Network().Name());
  // Reports go straight to the service, so the IsInit test in FirebaseAnalyticsManager::LogEvent
  // does not apply to them.
  platform::AnalyticsService& service = Analytics().Service();
  service.LogEvent("ad_impression", {{"ad_platform", mediation},
                                     {"ad_source", event.network},
                                     {"ad_unit_name", event.unit},
                                     {"ad_format", NameOf(event.format)},
                                     {"value", event.revenue},
                                     {"currency", "USD"}});
  service.ReportAdRevenue({{"network", event.network},
                           {"mediation", mediation},
                           {"revenue", event.revenue},
                           {"currency", "USD"},
                           {"country", country},
                           {"ad_unit", event.unit},
                           {"ad_type", NameOf(event.format)},
                           {"placement", event.placement}});
}

void AdsManager::OnPause(bool paused) {
  const double seconds = Time::Now() - lastTimeShowAds;
  LogInfo("[AOA] secondFromLastAds {:g} inter {} reward {}", seconds, NameOf(isInterShowing), NameOf(isRewardShowing));
  if (paused || isInterShowing || isRewardShowing || seconds <= kAppOpenGapSeconds) return;
  lastTimeShowAds = Time::Now();
  LogInfo("[AOA] Show AOA when the app is foregrounded");
}

// FirebaseAnalyticsManager::FirstSession reads this and logs nothing once it is set.
void AdsManager::OnQuit() { Prefs().SetInt("first_session", 1); }

}  // namespace ember
