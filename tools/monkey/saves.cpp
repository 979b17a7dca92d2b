/*
 * Writes made-up progress straight into the game's preference store before the launch, and later
 * reads that store back to check the balances. StoreStart and FindDebt meet at
 * DataManager::kSaveKey, where the record lies as JSON, while progress on levels and heroes goes
 * to keys of its own.
 */
#include "monkey/saves.h"

#include <array>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/game_config.h"
#include "data/data_manager.h"
#include "driver/driver.h"
#include "engine/base/run.h"
#include "engine/resources/preferences.h"

namespace ember::monkey {
namespace {

// What the game has written once the levels before this one are won on easy: each open, won and with some of its
// stars, and this one open.
void StoreEasyWins(int chapter, int level) {
  const auto key = [](std::string_view what, int map, int at) {
    return fmt::format("{}.level.{}.dif.0.map{}", what, at, map);
  };
  // Counts the star flags set below, so that the stored total agrees with them.
  int stars = 0;
  for (int map = 0; map <= chapter; ++map) {
    for (int at = 0; at < kLevelsPerChapter; ++at) {
      Prefs().SetInt(key("storymode", map, at), 1);
      // Leaves only the inner loop, but this chapter is the last, so the outer loop ends too. The
      // target level keeps its open flag and gets no win and no stars.
      if (map == chapter && at == level) break;
      Prefs().SetInt(key("campaign.complete", map, at), 1);
      for (int star = 0; star < 3; ++star) {
        // Varies the stars by level: level 0 gets all three, level 1 lacks star 2, level 2 lacks
        // star 1 and level 3 lacks star 0, so four levels give 9 stars of 12.
        if ((at + star) % 4 == 3) continue;
        Prefs().SetInt(fmt::format("{}.st{}", key("campaign.star", map, at), star), 1);
        ++stars;
      }
    }
  }
  Prefs().SetInt("campaign.starreward", stars);
  Prefs().SetInt("campaign.target.map", chapter);
  Prefs().SetInt("campaign.target.level", level);
}

}  // namespace

Start StartOf(std::uint32_t seed) { return std::array{Start::New, Start::MidGame, Start::Late}[seed % 3]; }

void StoreStart(Driver& game, Start start) {
  if (start == Start::New) return;
  const Run run(game.host);
  const bool late = start == Start::Late;
  GameSaveData record = GameSaveData::New(DateTimeHelper::GetTimeNow());
  record.zeni = late ? 400'000 : 30'000;
  record.diamond = late ? 5'000 : 300;
  record.ticket_spin = late ? 5 : 1;
  record.commonkey = late ? 8 : 2;
  record.epickey = late ? 4 : 0;
  record.playedDay = late ? 30 : 4;
  Prefs().SetString(DataManager::kSaveKey, ToJson(record, DateTimeHelper::Zone()));
  Prefs().SetInt("plenk.first", 1);
  Prefs().SetInt("isCollectDailyGift", 1);
  StoreEasyWins(late ? 8 : 2, late ? 12 : 6);
  if (late) Prefs().SetInt("firt.tournament", 1);
  for (const int hero : late ? std::vector{1, 3, 5, 11} : std::vector{1}) {
    Prefs().SetInt(fmt::format("hero{}.unlock", hero), 1);
    Prefs().SetInt(fmt::format("hero{}.level", hero), late ? 40 : 12);
    Prefs().SetInt(fmt::format("hero{}..rankuped", hero), late ? 3 : 1);
  }
  // Has to be a hero unlocked by the loop above: 11 is in the late list and 1 in the other.
  Prefs().SetInt("story.player.current", late ? 11 : 1);
  Prefs().Commit();
}

std::optional<std::string> FindDebt(Driver& game) {
  // Declared outside the condition so that a Run opened for a stopped game lasts through the reads
  // below.
  std::optional<Run> run;
  if (!game.IsRunning()) run.emplace(game.host);
  const std::string text = Prefs().GetString(DataManager::kSaveKey, "");
  if (text.empty()) return std::nullopt;
  GameSaveData record = ParseGameSaveData(text, DateTimeHelper::GetTimeNow(), DateTimeHelper::Zone());
  for (const auto& [key, balance] : WalletMembers(record))
    if (*balance < 0) return fmt::format("the saved {} is {}", key, *balance);
  return std::nullopt;
}

}  // namespace ember::monkey
