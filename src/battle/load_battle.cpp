/*
 * Picks the battle scene by game mode, the 3vs3 one or the common one, and loads it behind the
 * curtain.
 */
#include "battle/load_battle.h"

#include <utility>

#include "core/game_manager.h"
#include "core/scene_index.h"

namespace ember {

void LoadBattle::EnterBattle(Action onComplete) {
  const bool teams = GameManager::I().gameMode == GameMode::MODE_3VS3;
  CoverAndLoad(teams ? SceneIndex::Battle3vs3 : SceneIndex::Battle, std::move(onComplete));
}

}  // namespace ember
