// DataManager's progress through the campaign, the arena, the tournament and the talents.
#include <string>

#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "data/stored_record.h"

namespace ember {
namespace {

constexpr std::string_view kWinCacheKey = "cache.win.level";
constexpr std::string_view kTournamentKey = "tournament.data";
constexpr std::string_view kFirstTalentKey = "vessane.talen.data.first";

// The saved progress is found only through these exact texts, so a changed format makes stored
// levels unreachable. There is no dot before the map number: level 3, difficulty 0, map 1 gives
// "storymode.level.3.dif.0.map1" from UnlockKey.
std::string LevelKey(std::string_view what, int level, int dif, int map) {
  return fmt::format("{}.level.{}.dif.{}.map{}", what, level, dif, map);
}

std::string UnlockKey(int level, int dif, int map) { return LevelKey("storymode", level, dif, map); }
std::string CompleteKey(int level, int dif, int map) { return LevelKey("campaign.complete", level, dif, map); }

std::string StarKey(int level, int dif, int map, int st) {
  return fmt::format("{}.st{}", LevelKey("campaign.star", level, dif, map), st);
}

// The two arena keys are punctuated differently: map 2 at difficulty 1 is
// "3vs3.complete.map2.dif.1" here, but ends in "map2.dif1" for the reward count. Both forms are in
// the stored preferences, so they must not be made alike.
std::string ArenaKey(int map, int dif) { return fmt::format("3vs3.complete.map{}.dif.{}", map, dif); }
std::string ArenaRewardKey(int map, int dif) { return fmt::format("3vs3.claim.count.map{}.dif{}", map, dif); }

int MostTalentUpgrades() { return Tables().configTalentData.MaxTalentsUpgrade(); }

}  // namespace

void DataManager::OnUnlockedLevel(int level, int dif, int map) { Prefs().SetInt(UnlockKey(level, dif, map), 1); }
int DataManager::OnGetUnlockLevel(int level, int dif, int map) const {
  return Prefs().GetInt(UnlockKey(level, dif, map));
}

void DataManager::SetCompletedLevel(int level, int dif, int map) { Prefs().SetInt(CompleteKey(level, dif, map), 1); }

bool DataManager::GetCompletedLevel(int level, int dif, int map) const {
  return Prefs().GetInt(CompleteKey(level, dif, map)) == 1;
}

// Each star has a flag of its own, because `st` is part of the key. Setting star 2 does not set
// star 1.
void DataManager::SetStarLevel(int level, int dif, int map, int st) { Prefs().SetInt(StarKey(level, dif, map, st), 1); }

int DataManager::GetStarLevel(int level, int dif, int map, int st) const {
  return Prefs().GetInt(StarKey(level, dif, map, st));
}

void DataManager::CacheLevelWin(const WinCache& winCache) { Prefs().SetString(kWinCacheKey, ToJson(winCache)); }
WinCache DataManager::GetCacheLevelWin() { return ReadStoredRecord(kWinCacheKey, ParseWinCache).value_or(WinCache{}); }
void DataManager::ClearCacheLevelWin() { Prefs().SetString(kWinCacheKey, ""); }

void DataManager::SetCompletedMap3vs3(int map, int dif) { Prefs().SetInt(ArenaKey(map, dif), 1); }
bool DataManager::GetCompletedMap3vs3(int map, int dif) const { return Prefs().GetInt(ArenaKey(map, dif)) == 1; }
void DataManager::Add3vs3RewardCount(int map, int dif) { AddToPreference(ArenaRewardKey(map, dif), 1); }
int DataManager::Get3vs3RewardCount(int map, int dif) const { return Prefs().GetInt(ArenaRewardKey(map, dif)); }

// The stored record replaces the one in memory and leaves isChampionPaid as it is. Only the
// fallback goes through the reset, which clears that mark too.
void DataManager::LoadTournamentData() {
  if (const auto stored = ReadStoredRecord(kTournamentKey, ParseTournamentData)) {
    tournamentData = *stored;
  } else {
    ResetTournamentData();
  }
}

// This changes memory only. The stored text stays until SaveTournamentData or OnClearTour replaces
// it.
void DataManager::ResetTournamentData() {
  tournamentData.Reset();
  if (isChampionPaid) isChampionPaid = false;
}

void DataManager::SaveTournamentData() { Prefs().SetString(kTournamentKey, ToJson(tournamentData)); }
// The counterpart of the reset: it empties the stored text and leaves `tournamentData` in memory
// untouched.
void DataManager::OnClearTour() { Prefs().SetString(kTournamentKey, ""); }

void DataManager::OnWinTournament() {
  tournamentData.Win();
  SaveTournamentData();
}

void DataManager::OnLoseTournament() {
  tournamentData.Lose();
  SaveTournamentData();
}

void DataManager::LoadTalentData() {
  const auto stored = ReadStoredRecord(talentDataKey, ParseTalentData);
  // The record must be in place before CheckFirstTalent runs, because that writes the slots into
  // it and saves it. Assigned afterwards, the defaults would wipe the slots out.
  talentData = stored.value_or(TalentData());
  if (!stored) CheckFirstTalent();
}

// An installation that is older than its talent record gets the upgrades for the levels that it has already won.
void DataManager::CheckFirstTalent() {
  if (Prefs().GetInt(kFirstTalentKey) == 1) return;
  // The mark is set on the first pass, even if no level counts, so the slots are granted once per
  // set of preferences. A talent record that is lost later starts from its defaults.
  Prefs().SetInt(kFirstTalentKey, 1);
  constexpr int kFirstEarningLevel = 4;
  int earned = 0;
  // Only wins at difficulty 0 count, and the last level of a chapter never does. Map 0 starts at
  // level 4, so wins at its levels 3, 4 and 5 earn two slots if none of them is the last.
  for (int map = 0; map < kChapterCount; ++map)
    for (int level = map == 0 ? kFirstEarningLevel : 0; level < kLevelsPerChapter - 1; ++level)
      if (GetCompletedLevel(level, 0, map)) ++earned;
  talentData.upgradeSlot = std::min(earned, MostTalentUpgrades());
  SaveTalentData();
}

void DataManager::SaveTalentData() { Prefs().SetString(talentDataKey, ToJson(talentData)); }

// Gives -1 for a talent outside the list. A negative number becomes a huge index in the cast, so
// the one comparison covers both ends.
int DataManager::GetTalentLevel(ETalent talent) const {
  const auto index = static_cast<std::size_t>(talent);
  return index < talentData.talents.size() ? talentData.talents[index].level : -1;
}

void DataManager::UpgradeTalent(ETalent talent) {
  if (const auto index = static_cast<std::size_t>(talent); index < talentData.talents.size())
    ++talentData.talents[index].level;
  // This call also saves, and so it has to come after the level is raised: one write then holds
  // both the level and the count.
  UpTalentUpgradeCount();
}

void DataManager::UpTalentUpgradeCount() {
  ++talentData.upgradeCount;
  SaveTalentData();
}

// Slots are what the player has earned, while `upgradeCount` is what has been used; both are
// measured against the same maximum. At the maximum nothing changes and nothing is written.
void DataManager::AddSlotTalentUpgrade() {
  if (talentData.upgradeSlot >= MostTalentUpgrades()) return;
  ++talentData.upgradeSlot;
  SaveTalentData();
}

bool DataManager::IsMaxUpgradeTalent() const { return talentData.upgradeCount >= MostTalentUpgrades(); }

}  // namespace ember
