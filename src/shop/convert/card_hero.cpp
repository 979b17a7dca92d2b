/*
 * Fills a hero's card from the hero's record and sets the fragments held against the five that one
 * conversion takes.
 */
#include "shop/convert/card_hero.h"

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "shop/heroes/fragment_bar.h"

namespace ember {

void CardHero::Bind(Binder& fields) {
  fields.Child("imgAvatar", imgAvatar);
  fields.Child("imgBackground", imgBackground);
  fields.Child("txtName", txtName);
  fields.Child("fragments", fragments);
  fields.Child("objSelect", objSelect);
}

void CardHero::OnShow(int index) {
  const HeroDataRecord& hero = HeroRecord(index);
  // The rank serves as the index of the background, so the backgrounds must be in rank order.
  imgBackground->SetSprite(GameManager::I().spriteBluprintCardBg.at(ToInt(hero.getRank())));
  imgAvatar->SetSprite(hero.getSprite2(/*isSkipLock=*/true));
  txtName->SetText(hero.name);
  fragments->Show(DataManager::I().GetFragment(index), kFragmentsToConvert);
}

}  // namespace ember
