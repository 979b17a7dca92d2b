// GameManager's reward rules and tables of chances.
#include <algorithm>
#include <array>

#include "core/game_manager.h"
#include "core/weighted_draw.h"
#include "data/combo_packs.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "services/firebase_remote.h"

namespace ember {
namespace {

using HeroWeights = std::array<int, kHeroCount>;

// Only a stored 1 counts as set.
bool IsSet(std::string_view key) { return Prefs().GetInt(key) == 1; }

// The sum of the features that the hero has reached, of those that are shared or of those that are its own.
float ReachedPercent(const HeroDataRecord& hero, HeroDataRecord::Option option, bool shared) {
  // The stored level counts from 0 and the requirements from 1.
  const int level = hero.getLevel() + 1;
  float percent = 0;
  for (const HeroDataRecord::FeatureAtLevel& feature : hero.feature_atlevel) {
    // Relies on the features being listed by rising level: one placed after a higher requirement
    // would be missed.
    if (feature.Level_Require > level) break;
    if (feature.idOption == option && feature.isAllHeroes == shared) percent += feature.percent;
  }
  return percent;
}

}  // namespace

// Asks for the difficulty now selected, so a level finished on easy still pays its first-time
// rewards on hard.
bool GameManager::IsCompleted(int level, int chapter) const {
  return DataManager::I().GetCompletedLevel(level, dif, chapter);
}

int GameManager::GetCoinReward(int level, int chapter) const {
  const FirebaseRemote& remote = Remote();
  // The products are made in 64 bits and the sum is capped, so large remote values cannot wrap.
  // Level 3 of chapter 2 gets the base, twice the chapter bonus and 33 times the level bonus.
  const int coins =
      SaturatingAdd(remote.base_CoinWin(), std::int64_t{chapter} * remote.base_CoinMapWin() +
                                               std::int64_t{GetLevelCurrent(level, chapter)} * remote.xCoin_Win());
  // A repeat pays a tenth, rounded down: 257 becomes 25.
  return IsCompleted(level, chapter) ? coins / 10 : coins;
}

// Must be asked before the win is recorded, as a completed level gives 0. The same holds for
// GetHeroReward, and for the full sum in GetCoinReward.
int GameManager::GetGemReward(int level, int chapter) const {
  return !IsCompleted(level, chapter) && isLevelBoss(level) ? 5 : 0;
}

int GameManager::GetHeroReward(int level, int chapter) const { return IsCompleted(level, chapter) ? 0 : 2; }

// The roll of 0 to 99 makes the rate a percentage. A call that pays also uses up one of the
// limited rewards, so it must not serve as a preview. Chapter 0 pays 50 and chapter 3 pays 200.
int GameManager::GetGem3vs3Reward(int chapter) {
  if (Random::Rules().Range(0, 100) >= ConfigDataManager::Reward3vs3Rate) return 0;
  if (DataManager::I().Get3vs3RewardCount(chapter, dif) >= ConfigDataManager::Reward3vs3Count) return 0;
  DataManager::I().Add3vs3RewardCount(chapter, dif);
  return 50 * chapter + 50;
}

int GameManager::GetZenieReward() const {
  // The ids run through four modes for each difficulty: survival on hard is 2 + 4 * 2 = 10.
  const int id = ToInt(gameMode) + 4 * ToInt(gameDifficult);
  const ConfigGameModeRecord* mode = Tables().configGameMode.GetRecord(id);
  if (!mode) {
    LogWarning("The table of game modes has no record with the id {}: the fight pays no coins", id);
    return 0;
  }
  if (gameMode != GameMode::SURVIVAL) return mode->reward;
  const int beaten = static_cast<int>(arcadeLastEnemy.size());
  // With a reward of 100, zero to four beaten opponents pay 0, 50, 200, 400 and 600.
  return beaten < 2 ? beaten * mode->reward / 2 : mode->reward * (2 * beaten - 2);
}

float GameManager::GetValueBonus(int idHero, float baseValue, HeroDataRecord::Option option) const {
  float shared = 0;
  for (const HeroDataRecord& hero : Tables().configHeroData.records) shared += ReachedPercent(hero, option, true);
  return baseValue * ReachedPercent(HeroRecord(idHero), option, false) + baseValue * shared;
}

bool GameManager::isWeekend() const { return WeekdayOf(DateTimeHelper::GetTimeNow()) == std::chrono::Saturday; }

bool GameManager::isHasX2Gem() const {
  for (int pack = 0; pack < kGemPackCount; ++pack)
    if (IsSet(X2GemKey(pack))) return true;
  return false;
}

// Heroes are equally likely at 10 each. The beginner's boost holds up to 7 fragments, as 4 * 8 is
// already past 30, and gives the first hero 500 of 630, about 79%.
int GameManager::RandomHero() const {
  HeroWeights weights;
  weights.fill(10);
  // A beginner mostly finds the fragments that the first hero needs.
  if (HeroRecord(0).getLevel() <= 9 && std::int64_t{4} * DataManager::I().GetFragment(0) < 30 && player == 0)
    weights[0] = 500;
  return WeightedDraw(weights);
}

int GameManager::RandomStoneCommon() const { return WeightedDraw({60, 30, 10}); }
// Weights need not add up to 100: these make 122, so the first kind comes up in about a third of
// the draws.
int GameManager::RandomStoneEpic() const { return WeightedDraw({40, 30, 20, 15, 10, 5, 2}); }

// Unlocked heroes drop to 0 and their share goes to the rest. Hero 0 has no weight to begin with.
int GameManager::RandomHeroUnlock() const {
  HeroWeights weights{0, 10, 50, 5, 20, 20, 10, 1, 1, 100, 100, 1, 1, 1};
  for (int hero = 0; hero < kHeroCount; ++hero)
    if (HeroRecord(hero).getUnlocked()) weights[hero] = 0;
  return WeightedDraw(weights);
}

// Never returns the hero being converted. For id 5, heroes 0 to 4 weigh 100 each and heroes 6 to
// 13 weigh 120.
int GameManager::RandomHeroConvert(int id) const {
  HeroWeights weights{};
  for (int hero = 0; hero < kHeroCount; ++hero)
    if (hero != id) weights[hero] = hero > id ? 120 : 100;
  return WeightedDraw(weights);
}

int GameManager::RandomTalentID() const {
  std::array<int, kTalentCount> weights{};
  for (int index = 0; index < kTalentCount; ++index) {
    const auto talent = static_cast<ETalent>(index);
    // A talent loses weight as it grows, so low ones catch up: level 3 weighs 7. A talent at its
    // maximum keeps 0, and from level 10 the weight stays at 0 and does not turn negative.
    if (!Tables().configTalentData.IsTalentMaxLevel(talent))
      weights[index] = std::max(10 - DataManager::I().GetTalentLevel(talent), 0);
  }
  return WeightedDraw(weights);
}

int GameManager::RandomSalePack() const {
  const bool comboLeft = !OwnsAllComboPacks();
  const bool advertsLeft = !IsSet("OnBuyPackRemoveAds") && DataManager::I().totalIapPurchased() <= 0;
  // The position in the array is the value returned. With all three on offer the combo pack takes
  // 30 of 36; with all at 0 there is no index and the result is -1.
  const std::array weights{advertsLeft ? 3 : 0, IsSet("OnBuyPackGem") ? 0 : 3, comboLeft ? 30 : 0};
  return WeightedIndex(weights, Random::Rules().Value()).value_or(-1);
}

}  // namespace ember
