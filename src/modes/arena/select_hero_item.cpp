/*
 * Points a card at a hero and draws the face; fighterIndex is what BoosterDialog3vs3 reads back on
 * a press.
 */
#include "modes/arena/select_hero_item.h"

#include "core/game_manager.h"
#include "data/config_data_manager.h"

namespace ember {

void SelectHeroItem::OnShow(int hero) {
  const GameManager& game = GameManager::I();
  fighterIndex = hero;
  face.Show(hero, HeroRecord(hero).getSprite(false), game.spritesBG1, game.spritesBG1_Locked);
  SetActive(HeroRecord(hero).getUnlocked());
}

}  // namespace ember
