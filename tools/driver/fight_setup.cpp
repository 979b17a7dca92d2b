/*
 * Puts the game straight into a chosen fight by filling in the shared state, entering the battle
 * and waiting for it. StartFight builds on LoadFight, and the functions that decide a fight act on
 * the running InGameManager, so they need a fight to be loaded first.
 */
#include "driver/fight_setup.h"

#include "battle/in_game_manager.h"
#include "battle/load_battle.h"
#include "core/game_manager.h"
#include "core/global_gui.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "driver/driver.h"
#include "fight/base_character.h"
#include "ui/view_manager.h"

namespace ember {

void LoadFight(Driver& game, const FightSetup& setup) {
  if (!game.IsRunning()) game.BootToBareMenu();
  game.Until("the curtain to lift", [] { return !GlobalGUI::I().loadMainMenu->IsActive(); });

  GameManager& state = GameManager::I();
  state.gameMode = setup.mode;
  state.enemyAILv = setup.aiLevel;
  state.player = setup.heroes.at(0);
  state.npc = setup.opponents.at(0);
  // A team fight with fewer than three ids on a side throws here.
  if (setup.mode == GameMode::MODE_3VS3) {
    state.player2 = setup.heroes.at(1);
    state.player3 = setup.heroes.at(2);
    state.npc2 = setup.opponents.at(1);
    state.npc3 = setup.opponents.at(2);
  }
  // Levels are only raised: from 2 to 9 takes seven calls, and a hero already past heroLevel is
  // left alone.
  for (const int id : setup.heroes)
    for (int level = HeroRecord(id).getLevel(); level < setup.heroLevel; ++level) HeroRecord(id).AddLevel();
  PlayState::I().MapSelected = setup.chapter;
  PlayState::I().LevelSelected = setup.level;

  // The wait below holds out until this handle is empty, or the fighters of an earlier fight could
  // pass for the new ones.
  const Ref<InGameManager> earlier = InGameManager::Existing();
  ViewManager::BackEmptyWithView(ViewIndex::EmptyView);
  GlobalGUI::I().loadBattle->EnterBattle();
  game.Until(
      "the fighters", [&] { return !earlier && InGameManager::Existing() && InGameManager::I().npcP2; }, 5);
}

void StartFight(Driver& game, const FightSetup& setup) {
  LoadFight(game, setup);
  game.Until("the fight to start", [] { return InGameManager::I().isFighting; });
}

void WinFight() { InGameManager::I().npcP2->SetHP(0); }
void LoseFight() { InGameManager::I().playerP1->SetHP(0); }

void WinTeamFight(Driver& game) {
  // The condition also acts: whenever it finds a living opponent in a running fight, it knocks
  // that one out.
  game.Until("the victory popup", [&] {
    if (InGameManager::I().isFighting && InGameManager::I().npcP2->HP() > 0) WinFight();
    return game.IsShown("PopupWin3vs3");
  });
}

void UseStage(Driver& game, int stage) {
  game.host.content.Put("templates/Map/Map1.xml", fmt::format(R"(<Node extends="Map/Map{}"/>)", stage));
}

}  // namespace ember
