/*
 * Covers the daily calendar, the rewards for time online and the free gifts paid for with videos.
 * A test sets the saved day, counters or online time directly, opens the dialog and taps its
 * cells, then checks both what was paid and that a further tap gives nothing. The claims share the
 * saved data, so the order of steps within a test matters.
 */
#include "data/config_data_manager.h"
#include "data/current_user.h"
#include "data/true_time.h"
#include "support/daily_test.h"
#include "ui/params/store_params.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

class Gifts : public DailyTest {
 protected:
  void Open(const DialogParams& params) {
    DialogManager::Show(DialogIndex::OnlineAndFreeDialog, params);
    Wait(0.6f);
  }

  // Clears both claims of the day, so any day can be played in any order. The second wait gives
  // today's gift the time to claim itself.
  void OpenCalendarOn(int playedDay) {
    Data().saveData.playedDay = playedDay;
    Data().isCollectDailyGift = false;
    Data().isCollectNextDailyGiftByAds = false;
    Open(OnlineParams{});
    Wait(0.6f);
  }

  void Watch(std::string_view control, int index = 0) {
    Tap(control, index);
    Wait(0.5f);
  }
};

TEST_F(Gifts, TodaysGiftClaimsItselfAndTomorrowsTakesAVideo) {
  BootToMenu();
  OpenCalendarOn(10);
  EXPECT_TRUE(TakeReward());
  const int coins = Data().zeni();
  EXPECT_GT(coins, 0);
  EXPECT_TRUE(CurrentUser::main().saleHeroSchedule.IsCountDown());
  // These cells are neither today's gift nor tomorrow's.
  for (const int cell : {2, 3, 5}) ExpectNothingFrom("OnGet", cell);
  Adverts(AdvertPlan::Skip);
  // A skipped video must leave tomorrow's gift unclaimed, so that the watched one below can still
  // take it.
  ExpectNothingFrom("OnGet", 4);

  Adverts(AdvertPlan::Watch);
  Watch("OnGet", 4);
  TakeReward();
  EXPECT_GT(Data().GetStone(1), 0) << "of the entry's own kind";
  ExpectNothingFrom("OnGet", 4);
  EXPECT_EQ(Data().zeni(), coins);

  Tap("OnTab(1)");
  EXPECT_NE(FrontDialog(), DialogIndex::OnlineAndFreeDialog) << "leaving the page after a claim opens an offer";
}

TEST_F(Gifts, ClosingTheDialogAfterAClaimOffersASaleOnce) {
  BootToMenu();
  OpenCalendarOn(3);
  TakeReward();
  Back();
  EXPECT_THAT(FrontDialog(),
              testing::AnyOf(DialogIndex::PopupRemoveAds, DialogIndex::PopupPackMoney, DialogIndex::PackCombo));
  // Closes the offer, so that the dialog opened next can be the front one.
  Back();
  Open(OnlineParams{OnlineTab::ONLINE});
  EXPECT_EQ(FrontDialog(), DialogIndex::OnlineAndFreeDialog) << "the claim has had its offer";
}

TEST_F(Gifts, TheCalendarGivesHeroesAndRepeatsItsLastWeek) {
  BootToMenu();
  const auto heroes = [] {
    int count = 0;
    for (int hero = 0; hero < kHeroCount; ++hero) count += HeroRecord(hero).getUnlocked() ? 1 : 0;
    return count;
  };
  OpenCalendarOn(1);
  EXPECT_TRUE(HeroRecord(1).getUnlocked());
  Home();
  OpenCalendarOn(20);
  EXPECT_EQ(heroes(), 3);
  Home();

  // Days 23 and 30 are a week apart and must give the same gift, so the keys double.
  OpenCalendarOn(23);
  const int keys = Data().commonkey();
  EXPECT_GT(keys, 0);
  Home();
  OpenCalendarOn(30);
  EXPECT_EQ(Data().commonkey(), 2 * keys);
}

TEST_F(Gifts, AGiftThatWasLeftBeforeItsClaimWaits) {
  BootToMenu();
  Data().isCollectDailyGift = false;
  // Open waits only 0.6 seconds, half as long as OpenCalendarOn, so Back comes before the gift
  // claims itself.
  Open(OnlineParams{});
  Back();
  Wait(2);
  EXPECT_FALSE(Data().isCollectDailyGift);
  EXPECT_EQ(FrontDialog(), DialogIndex::None);
}

TEST_F(Gifts, WithoutAnArgumentItOpensWhereSomethingWaits) {
  BootToMenu();
  Open({});
  ExpectShown("popupDaily");
  // With tomorrow's gift taken too, the calendar has nothing left and the free gifts come first.
  Data().isCollectNextDailyGiftByAds = true;
  Open({});
  ExpectShown("achievementDialog");
  // 240 seconds make an online reward ready, which goes before the free gifts.
  TrueTime::I().time_get_online_reward = 240;
  Open({});
  ExpectShown("noelGiftDialog");
  ExpectHidden("objNotiDaily");
  ExpectShown("objNotiOnline");
}

TEST_F(Gifts, OnlineRewardsComeInOrderEachAfterFourMinutes) {
  SetPref("campaign.target.map", 2);
  BootToMenu();
  Open(OnlineParams{OnlineTab::ONLINE});
  ExpectNothingFrom("OnCollect(0)");
  // Two seconds short of the four minutes; the wait carries the time past 240.
  TrueTime::I().time_get_online_reward = 238;
  Wait(2.5f);
  ExpectNothingFrom("OnCollect(1)");
  Tap("OnCollect(0)");
  EXPECT_TRUE(TakeReward());
  // The target map raises the reward: 500 and twice 500 make 1500 coins.
  EXPECT_EQ(Data().zeni(), 500 + 2 * 500);
  ExpectNothingFrom("OnCollect(0)");
  ExpectNothingFrom("OnCollect(1)");

  // The second twin waits for the first, whatever the time.
  TrueTime::I().time_get_online_reward = 240;
  ExpectNothingFrom("OnCollectVideo(1)");
  Adverts(AdvertPlan::Skip);
  ExpectNothingFrom("OnCollectVideo(0)");
  Adverts(AdvertPlan::Watch);
  for (const int twin : {0, 1}) {
    Watch("OnCollectVideo", twin);
    EXPECT_FALSE(TakeReward());
    ExpectNothingFrom("OnCollectVideo", twin);
  }
  ExpectNothingFrom("OnCollectVideo(2)");
  // Collecting by video does not use up the time online.
  EXPECT_GE(TrueTime::I().time_get_online_reward, 240);
  // One plain reward and two by video.
  EXPECT_EQ(Data().GetDailyMission(TypeMission::ONLINE_GIFT).number, 3);
  ExpectSave("get_online_reward_counter_video", 1);
}

TEST_F(Gifts, TimeOnlineSurvivesAKillInTheBackground) {
  BootToMenu();
  TrueTime::I().time_get_online_reward = 200;
  Send({.kind = platform::InputEvent::Kind::Pause});
  // Counted as time online, this minute would make 260 seconds and break the upper bound below.
  Clock(60);
  Kill();
  Boot();
  EXPECT_GE(TrueTime::I().time_get_online_reward, 200);
  EXPECT_LT(TrueTime::I().time_get_online_reward, 240) << "time away does not count";
}

TEST_F(Gifts, AFreeGiftPaysAtItsCostAndStopsAtItsLimit) {
  // Three of today's five are used, so two videos reach the limit.
  SetPref("daily_freegift_0", 3);
  SetPref("freegift_3", 18);
  BootToMenu();
  DialogManager::Show(DialogIndex::AchievementDialog);
  Wait(0.6f);
  for (int video = 0; video < 2; ++video) {
    Watch("OnShowReward", 0);
    EXPECT_FALSE(TakeReward());
  }
  ExpectNothingFrom("OnShowReward", 0);
  ExpectText("txtRemaining", "TODAY 5/5");
  EXPECT_THAT(TextOf("txtCountdown"), testing::MatchesRegex("Resets in [0-9][0-9]H [0-9][0-9]M [0-9][0-9]S"));

  Adverts(AdvertPlan::Skip);
  ExpectNothingFrom("OnShowReward", 3);
  Adverts(AdvertPlan::Watch);
  // This gift costs two videos: the first is only counted, and the second pays the keys.
  ExpectNothingFrom("OnShowReward", 3);
  EXPECT_EQ(Data().epickey(), 0);
  Watch("OnShowReward", 3);
  TakeReward();
  EXPECT_GT(Data().epickey(), 0);
  ExpectNothingFrom("OnShowReward", 3);
  // 18 and the two watched videos; the skipped one is not counted.
  ExpectPref("freegift_3", 20);
  ExpectPref("daily_freegift_3", 2);
}

TEST_F(Gifts, TheCalendarAloneTakesTheBackKeyAfterItsDialogs) {
  BootToMenu();
  Data().isCollectDailyGift = false;
  std::string calls;
  ViewManager::I().ShowPopupDailyGift([&] { calls += "claimed "; }, [&](bool) { calls += "closed"; });
  TakeReward();
  ExpectShown("PopupDailyGift");
  Back();
  ExpectHidden("PopupDailyGift");
  // The order counts as well: the claim is reported before the closing, and each just once.
  EXPECT_EQ(calls, "claimed closed");
}

TEST_F(Gifts, TheLoginDialogPaysAgainForAVideo) {
  BootToBareMenu();
  Show("ui/Dialog/DailyLoginDialog").Get<BaseDialog>()->Setup({});
  EXPECT_EQ(Data().zeni(), 200);
  Watch("OnVideo");
  // The video pays the same 200 coins once more, and its button then disappears.
  EXPECT_EQ(Data().zeni(), 400);
  ExpectText("txtReward", "400");
  ExpectHidden("btnVideo");
  Tap("btnClose");
  ExpectHidden("DailyLoginDialog");
}

}  // namespace
}  // namespace ember
