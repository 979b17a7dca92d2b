/*
 * Draws a carousel tile from the hero's record and the currently chosen player. It caches nothing
 * but the hero's index, so the tile has to be shown again after either changes.
 */
#include "shop/heroes/shop_item.h"

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/scene/binder.h"

namespace ember {

void ShopItem::Bind(Binder& fields) {
  face.Bind(fields);
  fields.Sibling(anim);
  fields.Child("obj_progress", obj_progress);
  fields.Child("objArrowUpgrade", objArrowUpgrade);
  fields.Child("objFighting", objFighting);
  fields.Handler("Jump", [this](int id) { Jump(id); });
}

void ShopItem::OnShow(int id) {
  fighterIndex = id;
  OnShow();
}

void ShopItem::OnShow() {
  const GameManager& game = GameManager::I();
  const HeroDataRecord& hero = HeroRecord(fighterIndex);
  face.Show(fighterIndex, hero.getSprite(false), game.spritesBG1, game.spritesBG1_Locked);
  obj_progress->SetActive(hero.getLevel() < hero.getMaxLevel_RankCurrent());
  // ShowHero comes first in the && so that the bar is refilled even for a hero at MaxLevel, which
  // gets no arrow.
  objArrowUpgrade->SetActive(obj_progress->ShowHero(fighterIndex) && hero.getLevel() < hero.MaxLevel);
  objFighting->SetActive(game.player == fighterIndex);
}

// Looks the carousel up among the parents, so the tile has to sit somewhere below one.
void ShopItem::Jump(int id) const { GetNode().GetInParents<Carousel>()->ScrollTo(id); }

void ShopItem::OnSelectedCard() {
  face.objActive->SetActive(true);
  anim->Play("Selected");
}

}  // namespace ember
