#include "bench/fights.h"

#include <string_view>

#include "driver/driver.h"
#include "driver/fight_setup.h"
#include "driver/reference_player.h"

namespace ember::bench {
namespace {

// What the main menu offers, as its buttons' handlers. The tournament is locked on a new save, and says so.
constexpr std::string_view kMenuButtons[] = {
    "OnStartGame",        "OnShop",      "OnCasino",  "OnStartTournament", "OnArena",   "OnTalent", "OnDailyMission",
    "OnDailyLoginReward", "OnShowPacks", "OnSetting", "OnShowStarterPack", "OnConvert",
};
constexpr float kLookSeconds = 1.5f;  // Long enough for a screen's entrance.

}  // namespace

void StartOnStage(Driver& game, int stage) {
  if (stage > 1) UseStage(game, stage);
  StartFight(game, {.mode = stage % 2 == 0 ? GameMode::MODE_3VS3 : GameMode::VERSUS,
                    .heroes = {stage - 1, stage + 3, stage + 7},
                    .opponents = {4 * stage, 4 * stage + 10, 4 * stage + 20},
                    .level = 4,
                    .heroLevel = 9,
                    .aiLevel = 2});
}

void PlayOut(Driver& game) {
  ReferencePlayer(game).Fight();
  game.Wait(8);  // The knock-out, three seconds on each fighter, and the popup's entrance.
}

void WalkTheMenus(Driver& game, const std::function<void()>& arrived) {
  if (arrived) arrived();
  for (const std::string_view button : kMenuButtons) {
    game.Tap(button);
    game.Wait(kLookSeconds);
    if (arrived) arrived();
    game.Home();
  }
}

}  // namespace ember::bench
