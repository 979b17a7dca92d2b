/*
 * Checks when adverts may appear and what the player earns from them. The first tests use the
 * game's own adverts, steered by a plan, and collect the answers of the reward callbacks in
 * results. The later ones put a scripted network beside a second AdsManager and raise its events
 * by hand, which makes retries and failed displays repeatable.
 */
#include "services/ads_manager.h"

#include <cmath>
#include <vector>

#include "core/audio_manager.h"
#include "data/data_manager.h"
#include "engine/base/time.h"
#include "support/game_test.h"

namespace ember {
namespace {

using platform::AdEvent;
using platform::AdFormat;
using testing::ElementsAre;
using testing::IsEmpty;

class Advertising : public GameTest {
 protected:
  Advertising() { BootToBareMenu(); }

  void AskForVideo(AdsManager& ads = AdsManager::Instance()) {
    ads.ShowRewardBasedVideo("Casino", [this](bool watched) { results.push_back(watched); });
  }
  // Returns the running total, so a refused interstitial shows as an unchanged number.
  int Interstitials() {
    AdsManager::Instance().ShowIS("PopupWin");
    Step();
    return Prefs().GetInt("total_inter");
  }

  std::vector<bool> results;
};

TEST_F(Advertising, OnlyAVideoWatchedToItsEndEarnsAndCounts) {
  // With game time stopped, an answer that waited for it would never come.
  Time::SetScale(0);
  for (const char* plan : {"adverts watch", "adverts skip", "adverts none"}) {
    Play(plan);
    AskForVideo();
    Step();
    EXPECT_TRUE(AudioManager::I().isMusicPlaying());
  }
  EXPECT_THAT(results, ElementsAre(true, false, false));
  EXPECT_EQ(Prefs().GetInt("total_rv"), 1);
  EXPECT_EQ(DataManager::I().totalAdsWatched(), 1);
}

TEST_F(Advertising, AVideoHoldsTheGameAndItsResultWaitsForTheFocus) {
  Adverts(AdvertPlan::ByHand);
  AskForVideo();
  EXPECT_FALSE(AudioManager::I().isMusicPlaying());
  const double gameTime = Time::Now();
  // Moving the clock on must not bring the close button any sooner.
  Clock(60);
  ExpectHidden("btnCloseAdvert");
  AskForVideo();  // Refused, and the first keeps its reward.
  Until("btnCloseAdvert");
  EXPECT_EQ(Time::Now(), gameTime);

  Send({.kind = platform::InputEvent::Kind::FocusLost});
  Tap("btnCloseAdvert");
  Wait(1);
  // This is the answer to the refused request; the watched video's own is held back until the
  // focus returns.
  EXPECT_THAT(results, ElementsAre(false));
  Send({.kind = platform::InputEvent::Kind::FocusGained});
  Step();
  EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(Advertising, InterstitialsKeepTheirDistanceAndCanBeBoughtOff) {
  // An advert that could not be shown must not start the waiting time, as the next one is expected
  // at once.
  Adverts(AdvertPlan::None);
  EXPECT_EQ(Interstitials(), 0);
  Adverts(AdvertPlan::Skip);
  EXPECT_EQ(Interstitials(), 1);
  Clock(110);
  EXPECT_EQ(Interstitials(), 1);
  // 110 and 11 seconds make 121, just over the distance.
  Clock(11);
  EXPECT_EQ(Interstitials(), 2);
  // Enough time has passed again, so only the purchase can stop this one.
  Clock(121);
  Prefs().SetInt("OnBuyPackRemoveAds", 1);
  EXPECT_EQ(Interstitials(), 2);
}

TEST_F(Advertising, ATestBuildShowsNothingAndGrantsAtOnce) {
  AdsManager::Instance().TestAPK = true;
  // Answered within the call, without a frame in between.
  AskForVideo();
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(Prefs().GetInt("total_rv"), 0);
  EXPECT_EQ(Interstitials(), 0);
}

// A network that does what the test tells it.
class ScriptedNetwork final : public Component, public platform::AdvertService {
 public:
  std::string_view Name() const override { return "Scripted"; }
  void Initialize(std::string_view, Listener events, std::function<void(std::string)> onReady) override {
    listener = events;
    onReady("ZZ");
  }
  // Counts rewarded loads only, so interstitial loads cannot pass for a retry.
  void Load(AdFormat format, std::string_view) override { loads += format == AdFormat::Rewarded; }
  bool IsReady(AdFormat) const override { return true; }
  void Show(AdFormat, std::string_view) override {}
  void Raise(AdEvent::Kind kind) const { listener({kind, AdFormat::Rewarded}); }

  Listener listener;
  int loads = 0;
};

class AdvertNetwork : public Advertising {
 protected:
  // The members below are built before this body runs, so the frame already includes both
  // components.
  AdvertNetwork() { Step(); }

  int SecondsUntilRetry() {
    const double start = Time::Now();
    network.loads = 0;
    network.Raise(AdEvent::Kind::LoadFailed);
    Until("a retry", [this] { return network.loads > 0; });
    // Rounding removes the fraction of a frame by which the retry is noticed late.
    return static_cast<int>(std::lround(Time::Now() - start));
  }

  ScriptedNetwork& network = Node::Create("Adverts").Add<ScriptedNetwork>();
  AdsManager& ads = network.GetNode().Add<AdsManager>();
};

TEST_F(AdvertNetwork, FailedLoadsBackOffUntilOneSucceeds) {
  // The wait doubles from 2 seconds and stays at 64.
  for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(SecondsUntilRetry(), seconds);
  network.Raise(AdEvent::Kind::Loaded);
  EXPECT_EQ(SecondsUntilRetry(), 2);
}

TEST_F(AdvertNetwork, AClickEarnsAndAFailedDisplayDoesNot) {
  AskForVideo(ads);
  network.Raise(AdEvent::Kind::Clicked);
  // The click earns the reward, but the answer comes only once the advert is hidden.
  EXPECT_THAT(results, IsEmpty());
  network.Raise(AdEvent::Kind::Hidden);
  AskForVideo(ads);
  network.Raise(AdEvent::Kind::DisplayFailed);
  // The closing event after a failed display must not add a second answer.
  network.Raise(AdEvent::Kind::Hidden);
  EXPECT_THAT(results, ElementsAre(true, false));
}

}  // namespace
}  // namespace ember
