/*
 * Offers the developers' shortcuts to the panel as getters, setters and commands that all act on
 * the one instance for the run. OnStartup hands them over; after that the panel calls back into
 * the instance. The grants and the wipe go through the data classes, while the two fight commands
 * go through the running battle's own fighters.
 */
#include "core/developer_options.h"

#include "battle/in_game_manager.h"
#include "core/developer_panel.h"
#include "core/game_config.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "data/profile_assistant.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "fight/base_character.h"

namespace ember {
namespace {

constexpr int kCurrencyGrant = 99999999;
constexpr int kPieceGrant = 99999;             // Of every hero's fragments and of every kind of stone.
constexpr std::string_view kSource = "cheat";  // Which keeps the grants out of the analytics.

// The fighter of the running fight, or null with an error in the log.
BaseCharacter* Fighter(bool player, std::string_view action) {
  InGameManager* battle = InGameManager::Existing();
  // Covers both a missing battle and a battle whose fighter is not set; the log line is the same
  // for the two.
  BaseCharacter* fighter = battle ? (player ? battle->playerP1 : battle->npcP2).Get() : nullptr;
  if (!fighter) LogError("{}: there is no fight running", action);
  return fighter;
}

}  // namespace

DeveloperOptions& DeveloperOptions::Current() { return RunState<DeveloperOptions>(); }

void DeveloperOptions::OnStartup() {
  DeveloperOptions& options = Current();
  // The callbacks hold a reference to the options, which is sound because that instance lasts as
  // long as the run. Calling OnStartup again replaces the entry, as Register goes by title.
  DeveloperPanel::Register({
      .title = "DeveloperOptions",
      .properties = {{"UnlockToLevel", [&options] { return options.UnlockToLevel(); },
                      [&options](int value) { options.SetUnlockToLevel(value); }},
                     {"TowerIdCard", [&options] { return options.TowerIdCard(); },
                      [&options](int value) { options.SetTowerIdCard(value); }}},
      .actions = {{"ClearData", [&options] { options.ClearData(); }},
                  {"CheatCoin", [&options] { options.CheatCoin(); }},
                  {"LoseGame", [&options] { options.LoseGame(); }},
                  {"WinGame", [&options] { options.WinGame(); }}},
  });
}

void DeveloperOptions::SetUnlockToLevel(int value) {
  unlockToLevel = value;
  LogInfo("value_{}", value);
}

void DeveloperOptions::ClearData() {
  ProfileAssistant::I().ClearAllStoredData();
  LogInfo("Clear Data");
}

void DeveloperOptions::CheatCoin() {
  DataManager& data = DataManager::I();
  data.AddZeni(kCurrencyGrant, kSource);
  data.AddDiamond(kCurrencyGrant, kSource);
  data.AddTicketSpin(kCurrencyGrant, kSource);
  // Goes by the rows of the hero table, so a hero added there gets fragments too, while the stones
  // go by the constant number of kinds.
  for (int hero = 0; hero < Tables().configHeroData.Count(); ++hero) data.AddFragment(hero, kPieceGrant, kSource);
  for (int kind = 0; kind < kStoneKinds; ++kind) data.EarnStone(kind, kPieceGrant, kSource);
  // One save after all the grants, so they are stored together.
  data.SaveGameData();
  LogInfo("CheatCoin");
}

// Ends the fight by the death of the player's fighter, and WinGame by the opponent's, so the
// result comes from OnDead and is not set here.
void DeveloperOptions::LoseGame() {
  if (BaseCharacter* hero = Fighter(true, "LoseGame")) hero->OnDead();
}

void DeveloperOptions::WinGame() {
  if (BaseCharacter* enemy = Fighter(false, "WinGame")) enemy->OnDead();
}

}  // namespace ember
