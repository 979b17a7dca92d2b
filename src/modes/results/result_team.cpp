/*
 * Dresses up to three figures each time the component becomes active, reading the heroes from
 * GameManager.
 */
#include "modes/results/result_team.h"

#include <array>

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/scene/binder.h"

namespace ember {

void ResultTeam::Bind(Binder& fields) { fields.Children("teamFigure", figures, 3); }

void ResultTeam::OnActivate() {
  const GameManager& game = GameManager::I();
  const bool isTeam = game.gameMode == GameMode::MODE_3VS3;
  // The order matches the figures, with the player's own hero last; -1 marks an empty place, so a
  // single fight shows only the third figure.
  const std::array heroes{isTeam ? game.player3.Get() : -1, isTeam ? game.player2.Get() : -1, game.player.Get()};
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    figures[i]->SetActive(heroes[i] >= 0);
    if (heroes[i] >= 0) figures[i]->SetSkin(HeroRecord(heroes[i]).getSkin());
  }
}

}  // namespace ember
