/*
 * Plays the daily mission panel from the menu. Progress is put in through the data manager or the
 * preferences, a row's button is tapped by the handler name built from its mission number, and
 * balances, counters and shown nodes are then read back. Targets and rewards of single missions
 * come from the config table, so those expectations follow the table, while the chest totals and
 * the place a mission leads to are written out here.
 */
#include "data/config_data_manager.h"
#include "engine/scene/scenes.h"
#include "shop/missions/daily_task_panel.h"
#include "support/daily_test.h"

namespace ember {
namespace {

class Missions : public DailyTest {
 protected:
  void Open() {
    Tap("OnDailyMission");
    Wait(0.5f);
  }

  static const ConfigDailyMissionRecord& Row(TypeMission kind) { return Tables().configDailyMission[ToInt(kind)]; }
  static std::string Button(TypeMission kind) { return fmt::format("OnClaim({})", ToInt(kind)); }
  // Passes three more than the target, so a row must count as finished beyond its target and not
  // just exactly on it.
  static void Finish(TypeMission kind) { Data().UpdateDailyMission(kind, Row(kind).target + 3); }

  // Keeps the order in which the node search returns the rows. A row is known by its button's
  // handler name, the same text that Button builds, so the two can be compared directly.
  static std::vector<std::string> ButtonsFromTheTop() {
    std::vector<std::string> names;
    for (DailyTaskItem* item : Scenes::I().Find<DailyTaskPanel>()->GetNode().GetAllInChildren<DailyTaskItem>())
      names.push_back(item->GetNode().GetInChildren<ember::Button>()->HandlerName());
    return names;
  }
};

TEST_F(Missions, AClaimPaysOnceAndCountsTowardsTheDay) {
  SetPref("campaign.target.map", 3);
  BootToMenu();
  ExpectShown("OBJ_DAILY_TASK_NOTE");
  Open();
  Tap(Button(TypeMission::LOGIN));
  EXPECT_FALSE(TakeReward());
  // With the map at 3 the coins paid are seven times the table's reward, while the gems of the
  // revive mission below are paid as the table gives them.
  EXPECT_EQ(Data().zeni(), 7 * Row(TypeMission::LOGIN).reward);
  ExpectHidden("OBJ_DAILY_TASK_NOTE");
  ExpectNothingFrom(Button(TypeMission::LOGIN));

  Finish(TypeMission::REVIVE);
  ExpectShown("OBJ_DAILY_TASK_NOTE");
  Tap(Button(TypeMission::REVIVE));
  EXPECT_TRUE(TakeReward());
  EXPECT_EQ(Data().diamond(), Row(TypeMission::REVIVE).reward);
  // The total counts claims, not finished missions: login and revive make 2.
  EXPECT_EQ(Data().GetDailyMission(TypeMission::ALL).number, 2);
  ExpectText("txtProgress", "2/10");
}

TEST_F(Missions, FinishedRowsRiseBelowTheTotalAndClaimedOnesSink) {
  BootToMenu();
  // Marked as claimed before the panel opens, so the first layout already has one row of each
  // sort: total, finished, unfinished and claimed.
  Data().ClaimedDailyMission(TypeMission::LOGIN);
  Finish(TypeMission::MERGE);
  Open();
  const std::vector<std::string> rows = ButtonsFromTheTop();
  EXPECT_EQ(rows[0], Button(TypeMission::ALL));
  EXPECT_EQ(rows[1], Button(TypeMission::MERGE));
  EXPECT_EQ(rows[2], Button(TypeMission::STORY_MODE_NORMAL));
  EXPECT_EQ(rows.back(), Button(TypeMission::LOGIN));
}

TEST_F(Missions, EverySecondClaimOpensAChestThatPaysOnce) {
  SetPref("mission.all", 3);
  BootToMenu();
  Open();
  // Three claims are too few for chest 1. Raised to twelve with the panel still open, they are
  // enough for all five.
  ExpectNothingFrom("OnGetRewardProgress(1)");
  Prefs().SetInt("mission.all", 12);
  for (int chest = 0; chest < 5; ++chest) {
    Tap("OnGetRewardProgress", chest);
    EXPECT_TRUE(TakeReward());
    ExpectNothingFrom("OnGetRewardProgress", chest);
  }
  // These are sums over the five chests, so a chest that paid twice would show here as well as in
  // the repeated tap.
  EXPECT_EQ(Data().zeni(), 4000);
  EXPECT_EQ(Data().diamond(), 120);
  EXPECT_THAT(Data().saveData.stones, testing::Contains(3));
}

TEST_F(Missions, AnUnfinishedMissionLeadsToWhereItIsDone) {
  BootToMenu();
  // The first entry names std::pair and so fixes the element type; the plain braces after it could
  // not be deduced alone.
  for (const auto& [kind, place] : {std::pair{TypeMission::TOURNAMENT, "MessageWithOptionDialog"},
                                    {TypeMission::STORY_MODE_HARD, "SelectMapView"},
                                    {TypeMission::UPGRADE_HERO, "ShopView"},
                                    {TypeMission::CHEST_EPIC, "TabChestEpic"},
                                    {TypeMission::ONLINE_GIFT, "NoelGiftDialog"},
                                    {TypeMission::VIDEOADS, "AchievementDialog"},
                                    {TypeMission::SPLIT, "MergeSplitStone"}}) {
    Open();
    Tap(Button(kind));
    Wait(1.5f);
    ExpectShown(place);
    ExpectHidden("taskScroll");
    // Brings the game back to the menu, where Open finds its button on the next pass.
    Home();
  }
}

TEST_F(Missions, TheBackKeyClosesThePanelAndTheCheatKeyIsForDevelopers) {
  BootToMenu();
  Open();
  Back();
  Wait(0.5f);
  ExpectHidden("taskScroll");
  EXPECT_EQ(FrontDialog(), DialogIndex::None);

  // The count is not reset between the passes, so the ordinary player has to come first: 0 after
  // the first press, 1 after the second.
  for (const bool developer : {false, true}) {
    host.options.developer = developer;
    Press(platform::Key{'a'});
    EXPECT_EQ(Data().GetDailyMission(TypeMission::REVIVE).number, developer ? 1 : 0);
  }
}

}  // namespace
}  // namespace ember
