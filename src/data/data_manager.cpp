// The saved record and the game day. The wallet and the progress through the modes have files of their own.
#include "data/data_manager.h"

#include "data/current_user.h"
#include "data/stored_record.h"
#include "data/true_time.h"

namespace ember {
namespace {

// A stored text of up to this many characters counts as no record, so 10 still means a first
// launch and 11 is parsed.
constexpr std::size_t kLongestNonRecord = 10;

// A preference that a new day sets back; with a count, that many numbered ones.
struct DailyCounter {
  std::string_view key;
  int value = 0;
  // 0 stands for a single key used as it is. Otherwise the key is a prefix: "freegift_" with 2
  // covers "freegift_0" and "freegift_1".
  int count = 0;
};

constexpr DailyCounter kDailyCounters[] = {
    {"mission.complete.id", 0, 5},
    {"mission.all"},
    {"counter.removeads", 3},
    {"counter.money", 3},
    {"counter.chapter.", 3, kChapterCount},
    {"counter.supersale", 50},
    {"counter.combopack", 30},
    {"remaining.spin"},
    {"remaining.x2"},
    {"remaining.freespin"},
    {"freegift_", 0, 2},
    {"daily_freegift_", 0, 4},
    {"casinoview.free.today"},
    {"remainning.life"},
    {"onlinereward.itemonline", 0, 5},
};

void ResetDailyCounters() {
  for (const DailyCounter& counter : kDailyCounters) {
    if (counter.count == 0) Prefs().SetInt(counter.key, counter.value);
    // Does not run for a count of 0, so a counter is set either by its plain key or by its
    // numbered ones.
    for (int i = 0; i < counter.count; ++i) Prefs().SetInt(fmt::format("{}{}", counter.key, i), counter.value);
  }
  // The two big gifts may take several days to earn.
  if (Prefs().GetInt("freegift_2") >= 5) Prefs().SetInt("freegift_2", 0);
  // Progress carries over until the goal is reached: 19 stays 19, while 20 starts again at 0.
  if (Prefs().GetInt("freegift_3") >= 20) Prefs().SetInt("freegift_3", 0);
}

}  // namespace

void DataManager::Init(const Action& callback) {
  LoadGameData();
  // Raised only after the record is read, yet before the tournament and talents load, so a save
  // made during those two is not dropped.
  loaded = true;
  LoadTournamentData();
  LoadTalentData();
  if (callback) callback();
}

void DataManager::LoadGameData() {
  const DateTime now = DateTimeHelper::GetTimeNow();
  // The fresh record serves a first launch and is also the fallback when the stored one gives no
  // value.
  saveData = GameSaveData::New(now);
  firstLaunch = Prefs().GetString(kSaveKey).size() <= kLongestNonRecord;
  if (firstLaunch) return;
  const auto parse = [&](std::string_view text) { return ParseGameSaveData(text, now, DateTimeHelper::Zone()); };
  saveData = ReadStoredRecord(kSaveKey, parse).value_or(saveData);
  for (const std::string& held : HoldBalancesAtZero(saveData))
    LogWarning("The saved record read a balance below nothing, which is held at 0: {}", held);
}

void DataManager::SaveGameData() {
  if (loaded) Prefs().SetString(kSaveKey, ToJson(saveData, DateTimeHelper::Zone()));
}

void DataManager::UnlockAds() {
  saveData.isUnlockAds = true;
  SaveGameData();
}

void DataManager::LockAds() {
  saveData.isUnlockAds = false;
  SaveGameData();
}

void DataManager::CheckResetNewDay() {
  CooldownTimer& day = CurrentUser::main().onedaySchedule;
  // The reset below restarts this timer, so further calls return here until the 24 hours are over.
  if (day.IsCountDown()) return;

  ResetDailyCounters();
  // A gift taken ahead uses up one reset: the first new day clears only this mark and leaves
  // isCollectDailyGift as it is, and the next one clears that.
  if (isCollectNextDailyGiftByAds) {
    isCollectNextDailyGiftByAds = false;  // This day's gift was taken yesterday.
  } else {
    isCollectDailyGift = false;
  }
  saveData.isGetFreeVideoReward = false;
  saveData.totalAdsWatched = 0;
  saveData.get_online_reward_counter = saveData.get_online_reward_counter_video = -1;
  saveData.playedDay = SaturatingAdd(saveData.playedDay, 1);

  day.OnResetTimer();
  TrueTime::I().OnResetTimeGetRewardOnline();
  // Does not save by itself, so it has to come before SaveGameData.
  ResetDailyTask(true);
  SaveGameData();
}

void DataManager::ResetDailyTask(bool newday) {
  // A reset within the same day keeps this flag; the rest is cleared either way.
  if (newday) saveData.refreshDailyTaskReward = false;
  saveData.doubleDailyTaskReward = false;
  saveData.rewardVideoView = 0;
  saveData.dailyTask.clear();
  saveData.lastLogin = DateTimeHelper::GetTimeNow();
}

void DataManager::UpdateDailyMission(TypeMission taskID, int num) {
  // A reference into saveData, so the sum lands in the record itself.
  int& number = GetDailyMission(taskID).number;
  number = SaturatingAdd(number, num);
  // Listeners already see the new number, and what they change in saveData is included in the save
  // that follows.
  OnDailyQuestUpdate.Raise();
  SaveGameData();
}

void DataManager::ClaimedDailyMission(TypeMission taskID) {
  // Only marks the mission: no reward is paid here and OnDailyQuestUpdate is not raised.
  GetDailyMission(taskID).isClaimed = true;
  SaveGameData();
}

}  // namespace ember
