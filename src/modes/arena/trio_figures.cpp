/*
 * Fills three figures from the fighter table, place i of the trio going to figure i.
 */
#include "modes/arena/trio_figures.h"

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/scene/binder.h"

namespace ember {

void TrioFigures::Bind(Binder& fields) {
  fields.Children("trioFigure", figures, kTeamSize);
  fields.Children("trioRank", imgRanks, kTeamSize);
  fields.Children("trioName", txtNames, kTeamSize);
}

void TrioFigures::Show(const NPC3vs3& trio, bool isHidden) {
  for (int i = 0; i < kTeamSize; ++i) {
    const ConfigFighterRecord& enemy = EnemyRecord(trio[i]);
    figures[i]->SetSkin(enemy.skin_name);
    // Black blots out the skins of a hidden trio; the default color has to be set again because
    // the same figures are reused.
    figures[i]->tint = isHidden ? Color{0, 0, 0} : Color{};
    imgRanks[i]->SetSprite(GameManager::I().spriteRanks.at(ToInt(enemy.rank)));
    txtNames[i]->SetText(enemy.name_show);
  }
}

}  // namespace ember
