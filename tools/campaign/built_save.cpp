/*
 * Writes a late player's save straight into the game's preferences and records, and plays single
 * campaign levels. StoreBuiltSave starts the game without a scene, stores heroes, talents and
 * progress, commits and quits, so the game must be launched again to play with them.
 * PlayCampaignLevel starts from the main menu and goes back to it.
 */
#include "campaign/built_save.h"

#include <fmt/format.h>

#include "campaign/fights.h"
#include "campaign/touches.h"
#include "core/game_config.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "data/date_time.h"
#include "data/talent_data.h"
#include "driver/driver.h"
#include "driver/reference_player.h"
#include "engine/resources/preferences.h"

namespace ember::campaign {
namespace {

constexpr int kFullLives = 100;
constexpr int kPlayedDays = 60;

void BuildHeroes() {
  for (int hero = 0; hero < kHeroCount; ++hero) {
    const HeroDataRecord& record = HeroRecord(hero);
    record.setUnlocked();
    while (record.getRank_Upped() < record.getMaxRank_Upped()) record.OnUpRank();
    while (record.getLevel() < record.MaxLevel) record.AddLevel();
  }
}

void LearnEveryTalent() {
  const ConfigTalentData& table = Tables().configTalentData;
  TalentData talents;
  // Each node goes to its own talent's top level, and both counters take the table's greatest
  // number of upgrades.
  for (TalentDataNode& node : talents.talents) node.level = table.GetTalentMaxLevel(node.talent);
  talents.upgradeCount = talents.upgradeSlot = table.MaxTalentsUpgrade();
  Prefs().SetString(DataManager::talentDataKey, ToJson(talents));
  Prefs().SetInt("vessane.talen.data.first", 1);
}

// The first key is written for each level, the second only for a won one: level 0 of chapter 2,
// won on hard, gives "campaign.complete.level.0.dif.1.map2" besides its storymode key.
void StoreLevel(int dif, int chapter, int level, bool won) {
  Prefs().SetInt(fmt::format("storymode.level.{}.dif.{}.map{}", level, dif, chapter), 1);
  if (won) Prefs().SetInt(fmt::format("campaign.complete.level.{}.dif.{}.map{}", level, dif, chapter), 1);
}

void StoreProgress() {
  for (int chapter = 0; chapter < kChapterCount; ++chapter)
    for (int level = 0; level < kLevelsPerChapter; ++level) {
      StoreLevel(kEasy, chapter, level, true);
      // On hard the last level of a chapter stays unwon, which leaves it for CheckBuiltOnHard to
      // win.
      StoreLevel(kHard, chapter, level, level < kLastLevel);
    }
  Prefs().SetInt("campaign.target.map", kChapterCount - 1);
  Prefs().SetInt("campaign.target.level", kLastLevel);
  Prefs().SetInt("campaign.target.map.hard", kChapterCount - 1);
  Prefs().SetInt("campaign.target.level.hard", kLastLevel);
  Prefs().SetInt("tutorial_campaign", 3);
  Prefs().SetInt("firt.tournament", 1);
}

}  // namespace

void StoreBuiltSave(Driver& game, int fighter) {
  game.LaunchWithoutScene();
  // The tables are loaded first, since the talents' top levels and the number of upgrades are read
  // from them.
  ConfigDataManager::I().Init();
  GameSaveData record = GameSaveData::New(DateTimeHelper::GetTimeNow());
  record.playedDay = kPlayedDays;
  Prefs().SetString(DataManager::kSaveKey, ToJson(record, DateTimeHelper::Zone()));
  Prefs().SetInt("plenk.first", 1);
  Prefs().SetInt("isCollectDailyGift", 1);
  Prefs().SetInt("life", kFullLives);
  BuildHeroes();
  LearnEveryTalent();
  StoreProgress();
  Prefs().SetInt("player.current", fighter);
  Prefs().SetInt("story.player.current", fighter);  // What the main menu picks for the campaign.
  Prefs().Commit();
  game.Quit();
}

bool PlayCampaignLevel(Driver& game, int dif, int chapter, int level) {
  // An easy level waits for 5 lives, a hard one for 5 + 2 * 1 = 7.
  WaitForLives(game, kCampaignLives + kLivesPerDifficulty * dif);
  OpenLevel(game, chapter, level, dif);
  ReferencePlayer(game).Fight();
  game.Home();
  return DataManager::I().GetCompletedLevel(level, dif, chapter);
}

}  // namespace ember::campaign
