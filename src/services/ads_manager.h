// The game's one entry to adverts. It keeps an interstitial and a rewarded video loaded, and lives for the whole run.
// The network is the component on its node that implements platform::AdvertService.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/scene_singleton.h"
#include "platform/adverts.h"

namespace ember {

class AdsManager final : public SceneSingleton<AdsManager> {
 public:
  static AdsManager& Instance() { return I(); }

  // `callback` learns whether the reward was earned, once the game has the focus again; at once when no video is ready.
  // It may outlive its caller's scene, so a caller that can be destroyed captures a Ref.
  void ShowRewardBasedVideo(std::string_view location, std::function<void(bool)> callback);
  // An interstitial, unless adverts were bought off, the campaign is below the threshold or the cooldown runs.
  void ShowIS(std::string_view placement);

  bool IsVideoReady() const;
  bool HasInter() const;
  void RequestInterstitial() {}  // A screen's hint that one may soon be wanted; one is always kept loaded.
  void InitAOA();                // Listens for app-open adverts too.

  bool isInitSdk = false;
  bool isCheatVideo = false;  // Every video succeeds at once.
  bool TestAPK = false;       // The same, and no interstitials.
  Action onCloseAOA;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  platform::AdvertService& Network() const;
  void Load(platform::AdFormat format);
  void RetryLoad(const platform::AdEvent& failure, int& attempt);
  void ShowInterstitial(std::string_view placement);
  void OnAdEvent(const platform::AdEvent& event);
  void OnInterstitialEvent(const platform::AdEvent& event);
  void OnRewardedEvent(const platform::AdEvent& event);
  void OnAppOpenEvent(const platform::AdEvent& event);
  void OnAdRevenuePaidEvent(const platform::AdEvent& event) const;
  Routine IEWaitVideoClose(std::function<void(bool)> callback, bool rewarded);
  void ShowLogMax(std::string_view message) const;

  std::string InterstitialAdUnitId, RewardedAdUnitId, country;
  std::function<void(bool)> OnVideoClosed;
  bool isRewarded = false, isRewardShowing = false, isInterShowing = false, listensToAppOpen = false;
  float timeShowInter = 0;     // Real seconds of cooldown left.
  double lastTimeShowAds = 0;  // Game time.
  int interstitialRetryAttempt = 0, rewardedRetryAttempt = 0;
};

}  // namespace ember
