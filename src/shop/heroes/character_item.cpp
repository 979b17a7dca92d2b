/*
 * Fills a selection tile from a hero's record and keeps the hero's index for its owner, leaving
 * rank, lock and highlight to the shared face.
 */
#include "shop/heroes/character_item.h"

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/scene/binder.h"

namespace ember {

void CharacterItem::Bind(Binder& fields) {
  // The face is no component, so its owner must bind it.
  face.Bind(fields);
  fields.Sibling(btnSelect);
  fields.Child("_name", _name);
}

void CharacterItem::ShowData(int idHero) {
  const GameManager& game = GameManager::I();
  const HeroDataRecord& hero = HeroRecord(idHero);
  fighterIndex = idHero;
  face.Show(idHero, hero.getSprite2(false), game.spritesBG2, game.spritesBG2_Locked);
  _name->SetText(hero.name);
}

}  // namespace ember
