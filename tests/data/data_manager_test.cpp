/*
 * Checks how the player's wallet, timers, missions and talents change, and how they are stored and
 * read back. Most tests change the data through DataManager, end the session, and then look at the
 * stored values or open the game again on them. Raw preferences are written while the game is
 * closed where ending it would store its own state over them. The stored keys and text forms are
 * pinned down literally, because existing installations hold data in them.
 */
#include <climits>

#include <nlohmann/json.hpp>

#include "data/true_time.h"
#include "engine/resources/parse.h"
#include "services/firebase_analytics_manager.h"
#include "services/local/local_analytics.h"
#include "support/data_test.h"

namespace ember {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using Wallet = DataTest;
using SavedData = DataTest;
using GameDay = DataTest;
using Talents = DataTest;

TEST_F(Wallet, EveryChangeIsAnnouncedAndReportedUnlessItIsACheatersGain) {
  // Reporting has to be up before the first change, or the early entries would be missing from the
  // log.
  Analytics().Start(Analytics().OnStartFB());
  Until("analytics", [] { return Analytics().IsInit; });
  int announced = 0;
  const Object listener;
  Data().OnItemChange.Subscribe(&listener, [&] { ++announced; });

  // A gain of coins marked "cheat" is announced but not reported; the spending after it is
  // reported in spite of the same mark.
  Data().AddZeni(100, "cheat");
  Data().SpendZeni(30, "cheat");
  Data().AddDiamond(7, "Shop");
  Data().AddTicketSpin(2, "Shop");
  Data().SpendEpicKey(1, "Chest");
  Data().AddCommonKey(3, "Gift");
  Data().EarnStone(6, 4, "Gift");
  // Stones have seven slots, 0 to 6. Number 7 is announced and reported, but no slot takes it.
  Data().EarnStone(7, 4, "Gift");
  Data().AddFragment(3, 9, "cheat");
  // A negative amount is reported as spending 5, not as earning -5.
  Data().AddFragment(3, -5, "PopupConvert");
  // Free revivals are reported even with the "cheat" mark, unlike coins and fragments.
  Data().AddFreeRevival(2, "cheat");
  Data().SpendFreeRevival("Revive");

  // One announcement for each of the twelve calls above, reported or not.
  EXPECT_EQ(announced, 12);
  EXPECT_THAT(Data().saveData.stones, ElementsAre(0, 0, 0, 0, 0, 0, 4));
  EXPECT_EQ(Data().GetFragment(3), 4);
  EXPECT_THROW(Data().Earn(CurrencyType::ADS, 1, "Shop"), std::invalid_argument);
  // Ending the session writes the save that is checked next. The epic key was spent from an empty
  // balance, so -1 is stored.
  Quit();
  Play(R"(expect save zeni 70
          expect save diamond 7
          expect save ticket_spin 2
          expect save epickey -1
          expect save commonkey 3
          expect save freeRevival 1)");

  std::vector<std::string> reports;
  for (const std::string_view line : Split(Trim(host.dataFiles[LocalAnalytics::kFile]), '\n')) {
    const auto entry = nlohmann::json::parse(line);
    const std::string event = entry.value("event", "");
    // The log holds other events as well; those kept end in this suffix and start with earn or
    // spend.
    if (!event.ends_with("_virtual_currency")) continue;
    const auto text = [&](const char* name) { return entry["parameters"][name].get<std::string>(); };
    reports.push_back(
        fmt::format("{} {} {} {}", Split(event, '_')[0], text("value"), text("itemsID"), text("location")));
  }
  EXPECT_THAT(reports,
              ElementsAre("spend 30 coin cheat", "earn 7 gem Shop", "earn 2 ticket_spin Shop", "spend 1 epic_key Chest",
                          "earn 3 common_key Gift", "earn 4 stone_6 Gift", "earn 4 stone_7 Gift",
                          "spend 5 hero_3 PopupConvert", "earn 2 freeRevival cheat", "spend 1 freeRevival Revive"));
}

TEST_F(Wallet, BalancesSaturate) {
  for (const CurrencyType currency : {CurrencyType::ZENIE, CurrencyType::STONE, CurrencyType::FRAGMENT}) {
    // The second gain would overflow and has to stay at INT_MAX. The last argument selects stone
    // or fragment 2.
    for (int i = 0; i < 2; ++i) Data().Earn(currency, INT_MAX, "test", 2);
    EXPECT_EQ(Data().Balance(currency, 2), INT_MAX);
    // Three are needed to reach the lower limit: the first leads to 0, the second to -INT_MAX,
    // which is one above INT_MIN, and the third would overflow.
    for (int i = 0; i < 3; ++i) Data().Spend(currency, INT_MAX, "test", 2);
    EXPECT_EQ(Data().Balance(currency, 2), INT_MIN);
  }
}

TEST_F(SavedData, WalletTimersLivesAndBracketSurviveAQuitAndAKill) {
  EXPECT_TRUE(Data().firstLaunch);
  int round = 0;
  // Both ways of ending a session must keep the same data. Nothing is reset between the rounds, so
  // the expected amounts grow with the round number.
  for (const auto end : {&Driver::Quit, &Driver::Kill}) {
    ++round;
    Data().AddZeni(500, "test");
    Profile().lifeSystem.AddLife(-20);
    Profile().commonChestSchedule.OnResetTimer();
    Data().OnWinTournament();
    Data().UpgradeTalent(ETalent::POWER);
    // A copy, since the live bracket is replaced when the game opens again.
    const TournamentData bracket = Data().tournamentData;
    const auto chestOpens = Profile().commonChestSchedule.ExpiredTime;
    // Gives the game one frame before the end, after which a Kill must find the changes already
    // stored.
    Step();

    (this->*end)();
    Open();
    EXPECT_FALSE(Data().firstLaunch);
    EXPECT_EQ(Data().zeni(), 500 * round);
    EXPECT_EQ(Profile().lifeSystem.LifeCurrent.Get(), 100 - 20 * round);
    EXPECT_TRUE(Profile().commonChestSchedule.IsCounDown());
    EXPECT_EQ(Profile().commonChestSchedule.ExpiredTime, chestOpens);
    EXPECT_EQ(Data().tournamentData, bracket);
    EXPECT_EQ(bracket.roundCurrent, round);
    // A talent starts at -1, so the first upgrade leads to level 0.
    EXPECT_EQ(Data().GetTalentLevel(ETalent::POWER), round - 1);
  }
}

TEST_F(SavedData, ADamagedRecordIsKeptAsideAndAloneStartsAnew) {
  // One check for each record, true while the record still holds the value stored below. A damaged
  // record has to fail its own check, as it starts anew, and leave the other three true.
  const std::map<std::string, std::function<bool()>> isIntact = {
      {"SAVE_GAME_DATA", [] { return Data().zeni() == 5; }},
      {"tournament.data", [] { return Data().tournamentData.roundCurrent == 1; }},
      {"vessane.talen.data", [] { return Data().GetTalentUpgradeCount() == 1; }},
      {"cache.win.level", [] { return Data().GetCacheLevelWin().isWin; }}};
  Data().AddZeni(5, "test");
  Data().OnWinTournament();
  Data().UpgradeTalent(ETalent::ENERGY);
  Data().CacheLevelWin({.isWin = true});
  Quit();
  // Taken after Quit, when the records are complete; each case starts from this copy.
  const auto sound = host.memory.values;

  // In turn: text cut off, a wrong type, a number too large for int, a mission key that is no
  // number, a date that does not exist and nesting deep enough to exhaust a recursive reader. The
  // remaining cases are well-formed JSON whose content does not fit the record.
  const std::pair<std::string, std::string> cases[] = {
      {"SAVE_GAME_DATA", R"({"zeni": 5, "diam)"},
      {"SAVE_GAME_DATA", R"({"zeni": 5, "diamond": "many"})"},
      {"SAVE_GAME_DATA", R"({"zeni": 5, "diamond": 99999999999})"},
      {"SAVE_GAME_DATA", R"({"zeni": 5, "dt": {"seven": {"n": 1}}})"},
      {"SAVE_GAME_DATA", R"({"zeni": 5, "lastLogin": "2025-02-30T00:00:00"})"},
      {"SAVE_GAME_DATA", std::string(100'000, '[') + std::string(100'000, ']')},
      {"tournament.data", R"({"roundCurrent": 1, "rounds": []})"},
      {"tournament.data", "null"},
      {"vessane.talen.data", R"({"upgradeCount": 1, "talents": [{"talent": 3, "level": 0}]})"},
      {"cache.win.level", R"({"isWin": true, "isStars": [true]})"}};
  for (const auto& [damaged, text] : cases) {
    // Cut to 80 characters because the nested case is 200,000 long.
    SCOPED_TRACE(text.substr(0, 80));
    host.memory.values = sound;
    SetPref(damaged, text);
    Open();
    for (const auto& [key, intact] : isIntact) EXPECT_EQ(intact(), key != damaged) << key;
    Quit();
    // The damaged text is kept unchanged under a second key, so starting anew does not destroy it.
    ExpectPref(damaged + ".damaged", text);
  }
}

TEST_F(SavedData, ABalanceBelowNothingIsHeldAtZeroAndTheRestIsKept) {
  // Quit writes the current state, so the prepared record has to follow it.
  Quit();
  SetPref("SAVE_GAME_DATA", R"({"zeni": -50, "diamond": 7, "stone_3": -2, "epickey": -1, "freeRevival": -3,
                                "ticket_spin": 2, "playedDay": 4})");
  Open();
  EXPECT_THAT((std::array{Data().zeni(), Data().diamond(), Data().GetStone(3), Data().epickey(),
                          Data().saveData.freeRevival, Data().ticket_spin()}),
              ElementsAre(0, 7, 0, 0, 0, 2));
  EXPECT_EQ(Data().saveData.playedDay, 4);
  Data().AddZeni(10, "test");
  // The gain counts from the corrected 0; counted from the stored -50 it would leave -40.
  EXPECT_EQ(Data().zeni(), 10);
}

TEST_F(SavedData, AnIndexOutOfRangeReadsAsItsDefault) {
  // The list has -2 and not -1, because -1 is the proper default of the second player. 15 is one
  // past the last level.
  for (const int wrong : {-2, 15, INT_MAX}) {
    for (const char* key :
         {"player.current", "player.current2", "dif.current", "campaign.target.map", "campaign.target.level"})
      Prefs().SetInt(key, wrong);
    EXPECT_THAT((std::array{Game().player.Get(), Game().player2.Get(), Game().dif.Get(), Game().GetTotalLevel()}),
                ElementsAre(0, -1, 0, 0))
        << wrong;
  }
  // Writing behaves differently from reading: 12 is held at the last chapter, 9, and does not fall
  // back to the default.
  Data().MapCurrent = 12;
  ExpectPref("campaign.target.map", 9);
}

TEST_F(SavedData, KeepsItsStoredForms) {
  Data().saveData.playedDay = 30;
  Data().UpdateDailyMission(TypeMission::UPGRADE_HERO);
  const std::string record = Prefs().GetString("SAVE_GAME_DATA");
  EXPECT_THAT(record, StartsWith(R"({"cv":0,"stone_0":0,)"));
  EXPECT_THAT(record, HasSubstr(R"("playedDay":30,"Week":3,"DailyGiftDay":23,)"));
  EXPECT_THAT(record, HasSubstr(R"("dt":{"7":{"n":1,"ic":false}},"lastHeroChoose":0,"lastLogin":"0001-01-01T00:00:00",)"
                                R"("lastFreeCasino":"2024-03-03T12:00:00+00:00")"));
  // Reading the text and writing it again must give the same characters, including member order
  // and date format.
  EXPECT_EQ(ToJson(ParseGameSaveData(record, kUnixEpoch, 0min), 0min), record);
  // A member that is absent takes its own default, which for this counter is -1 and not 0.
  EXPECT_EQ(ParseGameSaveData(R"({"zeni": 1})", kUnixEpoch, 0min).get_online_reward_counter, -1);

  Data().CacheLevelWin({4, 1, 0, true, {true, true, false}});
  ExpectPref("cache.win.level", R"({"level":4,"map":1,"dif":0,"isWin":true,"isStars":[true,true,false]})");
  Data().ClearCacheLevelWin();
  EXPECT_THAT(Data().GetCacheLevelWin().isStars, ElementsAre(false, false, false));

  Data().OnUnlockedLevel(4, 1, 2);
  Data().SetCompletedLevel(4, 1, 2);
  Data().SetStarLevel(4, 1, 2, 0);
  // The 3vs3 calls take the map before the difficulty, whereas the level calls above take level,
  // difficulty and map. The keys below show which number lands where.
  Data().SetCompletedMap3vs3(2, 1);
  Data().Add3vs3RewardCount(2, 1);
  for (const char* key :
       {"storymode.level.4.dif.1.map2", "campaign.complete.level.4.dif.1.map2", "campaign.star.level.4.dif.1.map2.st0",
        "3vs3.complete.map2.dif.1", "3vs3.claim.count.map2.dif1"})
    ExpectPref(key, 1);
}

TEST_F(GameDay, BeginsOnceWhenTheDayTimerHasRunOut) {
  // The same 4 goes under several keys so that the checks at the end can tell which are cleared,
  // which are lowered and which stay.
  for (const char* key : {"mission.complete.id4", "counter.chapter.9", "freegift_1", "freegift_2", "remainning.life"})
    Prefs().SetInt(key, 4);
  Prefs().SetInt("freegift_3", 20);
  Data().isCollectDailyGift = true;
  Data().ClaimedDailyMission(TypeMission::LOGIN);
  Data().AddAdReward();
  Wait(3);
  Reopen(23h);
  Data().CheckResetNewDay();
  // After 23 hours the day is not over, so the claim must still stand.
  EXPECT_TRUE(Data().GetDailyMission(TypeMission::LOGIN).isClaimed);

  Pass(1h);
  Data().CheckResetNewDay();
  // The second call must do nothing. If it began another day, playedDay would be 2 and the chapter
  // counter 2 instead of 3.
  Data().CheckResetNewDay();
  EXPECT_FALSE(Data().GetDailyMission(TypeMission::LOGIN).isClaimed);
  EXPECT_EQ(TrueTime::I().time_get_online_reward, 0);
  Play(R"(expect save playedDay 1
          expect save totalAdsWatched 0
          expect pref isCollectDailyGift 0
          expect pref mission.complete.id4 0
          expect pref counter.chapter.9 3
          expect pref remainning.life 0
          expect pref freegift_1 0
          expect pref freegift_2 4
          expect pref freegift_3 0)");
}

TEST_F(GameDay, AGiftTakenInAdvanceStaysTakenForOneDay) {
  Data().isCollectDailyGift = Data().isCollectNextDailyGiftByAds = true;
  // The first new day uses up the gift taken ahead and stays collected; the second finds nothing
  // ahead and is open again.
  for (const bool taken : {true, false}) {
    Pass(25h);
    Data().CheckResetNewDay();
    EXPECT_EQ(Data().isCollectDailyGift.Get(), taken);
  }
}

TEST_F(Talents, AnOldInstallationIsCreditedOnceForItsLevels) {
  // Completes two chapters of 15 levels, 30 in all; the number is split into the level within its
  // chapter and the chapter.
  for (int level = 0; level < 2 * kLevelsPerChapter; ++level) Data().SetCompletedLevel(level % 15, 0, level / 15);
  // Without this marker the installation looks like one from before the credit was given.
  Prefs().Delete("vessane.talen.data.first");
  // The first opening credits 24 slots and leaves the marker. Deleting the talent data again must
  // not bring a second credit.
  for (const int slots : {24, 0}) {
    Prefs().Delete(DataManager::talentDataKey);
    Reopen();
    EXPECT_EQ(Data().talentData.upgradeSlot, slots);
  }
}

TEST_F(Talents, SlotsStopAtTheSizeOfTheTable) {
  for (int i = 0; i < 500; ++i) Data().AddSlotTalentUpgrade();
  // Picks random talents until none can be raised. The limit of 500 keeps a rule that never says
  // stop from hanging the test.
  for (int i = 0; i < 500 && Data().CanUpgradeTalent(); ++i)
    Data().UpgradeTalent(static_cast<ETalent>(Game().RandomTalentID()));
  EXPECT_TRUE(Data().IsMaxUpgradeTalent());
  const ConfigTalentData& table = Tables().configTalentData;
  for (const ConfigTalentDataNode& node : table.talentDatas)
    EXPECT_EQ(TalentValue(node.talent), node.GetMax()) << node.name;
  // A talent without a row reads as -1, the same as one that was never upgraded.
  EXPECT_EQ(Data().GetTalentLevel(static_cast<ETalent>(9)), -1);
}

}  // namespace
}  // namespace ember
