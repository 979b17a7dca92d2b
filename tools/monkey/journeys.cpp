/*
 * Walks by taps from the main menu to a fight or to a hero's ranks. Journey draws one way from a
 * table of functions, which is why those that draw nothing take the random source too. A step that
 * cannot be done throws DriverError, and that ends the walk quietly.
 */
#include "monkey/journeys.h"

#include <array>

#include <fmt/format.h>

#include "core/game_config.h"
#include "core/scene_index.h"
#include "data/data_manager.h"
#include "driver/driver.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"

namespace ember::monkey {
namespace {

// The count itself is never drawn: 3 gives 0, 1 or 2.
int Pick(Random& whim, int count) { return whim.Range(0, count); }

void ToCampaignFight(Driver& game, Random& whim) {
  game.Tap("OnStartGame");
  game.Until("SelectMapView");
  game.Wait(1.5f);
  // With MapCurrent at 2 this draws map 0, 1 or 2, none beyond the current one.
  game.Tap(fmt::format("SelectMap({})", Pick(whim, DataManager::I().MapCurrent + 1)));
  game.Until("SelectLevelView");
  // Any level, or as often one of the chapter's bosses, whose wins ask for a rating.
  static constexpr std::array kBosses{4, 9, kLevelsPerChapter - 1};
  const int level = whim.Value() < 0.5f ? kBosses[Pick(whim, kBosses.size())] : Pick(whim, kLevelsPerChapter);
  game.Tap(fmt::format("OnSelectLevel({})", level));
  game.Until("BoosterDialog");
  game.Wait(1);
  game.Tap("btnPlay");
}

void ToTournamentFight(Driver& game, Random& /*whim*/) {
  game.Tap("OnArena");
  game.Tap("OnNextTournament");
  game.Tap("OnPlay");
  game.Until("BoosterDialog");
  game.Tap("btnPlay");
}

void ToTeamFight(Driver& game, Random& /*whim*/) {
  game.Tap("OnArena");
  game.Tap("OnToggle(1)");
  game.Tap("OnNext3vs3");
  for (int card = 0; card < 3; ++card) game.Tap(fmt::format("OnClickHeroCard({})", card));
  game.Tap("OnNext");
}

void ToRanks(Driver& game, Random& /*whim*/) {
  game.Tap("OnShop");
  game.Tap("OnShowInfoRank");
}

}  // namespace

void Journey(Driver& game, Random& whim) {
  static constexpr std::array kJourneys{&ToCampaignFight, &ToTournamentFight, &ToTeamFight, &ToRanks};
  if (Scenes::I().Current() != SceneIndex::MainScene) return;
  // Outside the try on purpose of the result: a failure to get home reaches the caller, while a
  // closed way does not. Exceptions other than DriverError pass through in both places.
  game.Home();
  try {
    kJourneys[Pick(whim, kJourneys.size())](game, whim);
  } catch (const DriverError&) {
  }
}

}  // namespace ember::monkey
