/*
 * Turns a win into stored stars, a completed mark and the next unlocked level. A win comes either
 * directly with its numbers or from the cached victory, and both paths complete the level before
 * reaching its successor.
 */
#include "data/campaign_progress.h"

#include <utility>

#include "core/game_config.h"
#include "core/game_manager.h"
#include "data/data_manager.h"

namespace ember {
namespace {

void Advance(StoredInt& map, StoredInt& level, CampaignLevel next) {
  // Pairs compare the map first, so map 2, level 0 lies beyond map 1, level 5. Winning an old
  // level again therefore moves nothing back.
  if (std::pair(next.map, next.level) <= std::pair(map.Get(), level.Get())) return;
  map = next.map;
  level = next.level;
}

// The tutorial's fight lies outside.
bool IsInCampaign(const WinCache& win) {
  return win.level >= 0 && win.level < kLevelsPerChapter && win.map >= 0 && win.map < kChapterCount;
}

}  // namespace

CampaignLevel LevelAfter(CampaignLevel won) {
  // The members are ordered level, then map: winning the last level of map 0 gives {0, 1}.
  if (won.level + 1 < kLevelsPerChapter) return {won.level + 1, won.map};
  return won.map + 1 < kChapterCount ? CampaignLevel{0, won.map + 1} : won;
}

void ReachLevel(CampaignLevel reached, int dif) {
  DataManager& data = DataManager::I();
  if (dif == 0) Advance(data.MapCurrent, data.LevelCurrent, reached);
  if (dif == 1) Advance(data.MapHardCurrent, data.LevelHardCurrent, reached);
  // Runs for every difficulty, and also when the pointer was already further on.
  data.OnUnlockedLevel(reached.level, dif, reached.map);
}

void CompleteLevel(const WinCache& win) {
  DataManager& data = DataManager::I();
  for (int star = 0; star < kStarsPerLevel; ++star) {
    // Stars stored earlier are skipped, so a repeated win does not add them to StarReward twice.
    if (!win.isStars[star] || data.GetStarLevel(win.level, win.dif, win.map, star) > 0) continue;
    data.SetStarLevel(win.level, win.dif, win.map, star);
    data.StarReward += 1;
  }
  data.SetCompletedLevel(win.level, win.dif, win.map);
}

void StoreCampaignWin(int level, int dif, int map) {
  CompleteLevel({.level = level, .map = map, .dif = dif});
  ReachLevel(LevelAfter({level, map}), dif);
}

void CheckWinCache() {
  DataManager& data = DataManager::I();
  const WinCache win = data.GetCacheLevelWin();
  if (!win.isWin) return;
  // Cleared before the win is stored, so a second call cannot count it again. The local copy stays
  // usable, and a win outside the campaign is dropped as well.
  data.ClearCacheLevelWin();
  if (!IsInCampaign(win)) return;
  CompleteLevel(win);
  ReachLevel(LevelAfter({win.level, win.map}), win.dif);
}

bool IsTeamChapterOpen(int map, int dif) {
  constexpr int kEasy = 0, kHard = 1;
  const DataManager& data = DataManager::I();
  if (dif == kHard) return data.GetCompletedMap3vs3(map, kEasy);
  // Before the pointer's map every chapter is open; on it, the last level must be completed;
  // beyond it, none is.
  return map < data.MapCurrent ||
         (map == data.MapCurrent && data.GetCompletedLevel(kLevelsPerChapter - 1, GameManager::I().dif, map));
}

}  // namespace ember
