#include "data/campaign_progress.h"

#include <utility>

#include "core/game_config.h"
#include "data/data_manager.h"

namespace ember {
namespace {

void Advance(StoredInt& map, StoredInt& level, CampaignLevel next) {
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
  if (won.level + 1 < kLevelsPerChapter) return {won.level + 1, won.map};
  return won.map + 1 < kChapterCount ? CampaignLevel{0, won.map + 1} : won;
}

void StoreCampaignWin(int level, int dif, int map) {
  DataManager& data = DataManager::I();
  const CampaignLevel next = LevelAfter({level, map});
  if (dif == 0) Advance(data.MapCurrent, data.LevelCurrent, next);
  if (dif == 1) Advance(data.MapHardCurrent, data.LevelHardCurrent, next);
  data.OnUnlockedLevel(next.level, dif, next.map);
  data.SetCompletedLevel(level, dif, map);
}

void CheckWinCache() {
  DataManager& data = DataManager::I();
  const WinCache win = data.GetCacheLevelWin();
  if (!win.isWin) return;
  data.ClearCacheLevelWin();
  if (!IsInCampaign(win)) return;

  for (int star = 0; star < kStarsPerLevel; ++star) {
    if (!win.isStars[star] || data.GetStarLevel(win.level, win.dif, win.map, star) > 0) continue;
    data.SetStarLevel(win.level, win.dif, win.map, star);
    data.StarReward += 1;
  }
  StoreCampaignWin(win.level, win.dif, win.map);
}

}  // namespace ember
