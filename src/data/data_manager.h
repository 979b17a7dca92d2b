// Everything that the player keeps between launches, except the profile of timers. Every change is stored at once. It
// lives for the whole run. A stored record that cannot be read is kept under its key + ".damaged" and starts anew.
#pragma once

#include <string_view>

#include "core/game_config.h"
#include "core/game_enums.h"
#include "core/scene_singleton.h"
#include "data/config_records.h"
#include "data/game_save_data.h"
#include "data/stored_value.h"
#include "data/talent_data.h"
#include "data/tournament_data.h"
#include "data/win_cache.h"
#include "engine/base/event.h"

namespace ember {

class DataManager final : public SceneSingleton<DataManager> {
 public:
  static constexpr std::string_view kSaveKey = "SAVE_GAME_DATA";
  static constexpr std::string_view talentDataKey = "vessane.talen.data";
  static constexpr std::string_view kCheat = "cheat";  // Gains from this source are not reported.

  bool firstLaunch = false;
  GameSaveData saveData;
  TournamentData tournamentData;
  TalentData talentData;
  Event<> OnItemChange, OnDailyQuestUpdate;

  StoredFlag isNotification{"NotificationOn", true};
  StoredFlag isVibrateOn{"VibrateOn", true};
  StoredFlag isSoundOn{"SoundOn", true};
  StoredFlag isMusicOn{"MusicOn", true};
  StoredFlag isCollectDailyGift{"isCollectDailyGift"};
  StoredFlag isCollectNextDailyGiftByAds{"isCollectNextDailyGiftByAds"};

  void Init(const Action& callback = {});
  void SaveGameData();  // Does nothing before Init, so that a failed start-up cannot overwrite the record.

  // The wallet. `location` names the place for analytics. Nothing here refuses: callers check the balance first.
  int zeni() const { return saveData.zeni; }
  int diamond() const { return saveData.diamond; }
  int ticket_spin() const { return saveData.ticket_spin; }
  int commonkey() const { return saveData.commonkey; }
  int epickey() const { return saveData.epickey; }
  int GetStone(int id) const;
  int GetFragment(int index_hero) const;

  void AddZeni(int amount, std::string_view location) { Earn(CurrencyType::ZENIE, amount, location); }
  void SpendZeni(int amount, std::string_view location) { Spend(CurrencyType::ZENIE, amount, location); }
  void AddDiamond(int amount, std::string_view location) { Earn(CurrencyType::GEM, amount, location); }
  void SpendDiamond(int amount, std::string_view location) { Spend(CurrencyType::GEM, amount, location); }
  void AddTicketSpin(int amount, std::string_view location) { Earn(CurrencyType::TICKET_SPIN, amount, location); }
  void SpendTicketSpin(int amount, std::string_view location) { Spend(CurrencyType::TICKET_SPIN, amount, location); }
  void AddEpicKey(int amount, std::string_view location) { Earn(CurrencyType::KEY_EPIC, amount, location); }
  void SpendEpicKey(int amount, std::string_view location) { Spend(CurrencyType::KEY_EPIC, amount, location); }
  void AddCommonKey(int amount, std::string_view location) { Earn(CurrencyType::KEY_COMMON, amount, location); }
  void SpendCommonKey(int amount, std::string_view location) { Spend(CurrencyType::KEY_COMMON, amount, location); }
  void EarnStone(int id, int amount, std::string_view location) { Earn(CurrencyType::STONE, amount, location, id); }
  void SpendStone(int id, int amount, std::string_view location) { Spend(CurrencyType::STONE, amount, location, id); }
  void AddFragment(int index_hero, int amount, std::string_view location);  // A negative amount spends.
  void AddFreeRevival(int amount, std::string_view location);
  void SpendFreeRevival(std::string_view location);

  // The same by currency; `id` is the stone's kind or the fragment's hero. A currency that nobody can hold, such as
  // ADS, throws std::invalid_argument.
  int Balance(CurrencyType currency, int id = 0) const;
  void Earn(CurrencyType currency, int amount, std::string_view location, int id = 0);
  void Spend(CurrencyType currency, int amount, std::string_view location, int id = 0);

  // Adverts and purchases.
  void AddAdReward();
  void UnlockAds();
  void LockAds();
  int get_online_reward_counter() const { return saveData.get_online_reward_counter; }
  int get_online_reward_counter_video() const { return saveData.get_online_reward_counter_video; }
  int totalAdsWatched() const { return saveData.totalAdsWatched; }
  int totalIapPurchased() const { return saveData.totalIapPurchased; }
  bool isUnlockAds() const { return saveData.isUnlockAds; }
  bool isGetFreeVideoReward() const { return saveData.isGetFreeVideoReward; }

  // The game day, a rolling 24 hours, and its missions.
  void CheckResetNewDay();
  void ResetDailyTask(bool newday);  // Does not save.
  DailyTaskData& GetDailyMission(TypeMission taskID) { return saveData.dailyTask[ToInt(taskID)]; }
  void UpdateDailyMission(TypeMission taskID, int num = 1);
  void ClaimedDailyMission(TypeMission taskID);

  // The campaign: the next level to play on each difficulty, and what was won. `map` is the chapter.
  StoredInt MapCurrent{"campaign.target.map", 0, 0, kChapterCount - 1};
  StoredInt LevelCurrent{"campaign.target.level", 0, 0, kLevelsPerChapter - 1};
  StoredInt MapHardCurrent{"campaign.target.map.hard", 0, 0, kChapterCount - 1};
  StoredInt LevelHardCurrent{"campaign.target.level.hard", 0, 0, kLevelsPerChapter - 1};
  StoredInt StarReward{"campaign.starreward"};

  void OnUnlockedLevel(int level, int dif, int map);
  int OnGetUnlockLevel(int level, int dif, int map) const;
  void SetCompletedLevel(int level, int dif, int map);
  bool GetCompletedLevel(int level, int dif, int map) const;
  void SetStarLevel(int level, int dif, int map, int st);
  int GetStarLevel(int level, int dif, int map, int st) const;

  void CacheLevelWin(const WinCache& winCache);
  WinCache GetCacheLevelWin();
  void ClearCacheLevelWin();

  // The arena.
  void SetCompletedMap3vs3(int map, int dif);
  bool GetCompletedMap3vs3(int map, int dif) const;
  void Add3vs3RewardCount(int map, int dif);
  int Get3vs3RewardCount(int map, int dif) const;

  // The tournament. A decided round is stored at once.
  StoredFlag isChampionPaid{"tournament.claimed"};  // For this bracket.

  void LoadTournamentData();
  void ResetTournamentData();
  void SaveTournamentData();
  void OnWinTournament();
  void OnLoseTournament();
  void OnClearTour();

  // Talents.
  void LoadTalentData();
  void SaveTalentData();
  int GetTalentLevel(ETalent talent) const;  // -1 is locked.
  void UpgradeTalent(ETalent talent);
  void UpTalentUpgradeCount();
  int GetTalentUpgradeCount() const { return talentData.upgradeCount; }
  void AddSlotTalentUpgrade();
  bool CanUpgradeTalent() const { return talentData.upgradeCount < talentData.upgradeSlot; }
  bool IsMaxUpgradeTalent() const;

 private:
  void LoadGameData();
  void CheckFirstTalent();
  void ChangeBalance(int* balance, std::int64_t change);

  bool loaded = false;
};

}  // namespace ember
