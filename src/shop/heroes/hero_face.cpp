/*
 * Draws a hero's portrait, background and badge from its record, for whichever component owns the
 * face. The caller picks the portrait and both sets of backgrounds.
 */
#include "shop/heroes/hero_face.h"

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/scene/binder.h"

namespace ember {

void HeroFace::Bind(Binder& fields) {
  fields.Child("img_fighter", img_fighter);
  fields.Child("imgBackground", imgBackground);
  fields.Child("imgRank", imgRank);
  fields.Child("objActive", objActive);
  fields.OptionalChild("objLock", objLock);
  fields.Required("lockedTint", lockedTint);
}

void HeroFace::Show(int hero, const std::string& portrait, const std::vector<std::string>& backgrounds,
                    const std::vector<std::string>& lockedBackgrounds) const {
  const bool unlocked = HeroRecord(hero).getUnlocked();
  const int rank = ToInt(HeroRecord(hero).getRank());
  // Both sets need an entry for every rank, since at() throws past the end.
  imgBackground->SetSprite((unlocked ? backgrounds : lockedBackgrounds).at(rank));
  imgRank->SetSprite(GameManager::I().spriteRanks.at(rank));
  img_fighter->SetSprite(portrait);
  // The tint is set either way, so a face reused for an unlocked hero loses the dark one.
  img_fighter->tint = unlocked ? Color{} : lockedTint;
  if (objLock) objLock->SetActive(!unlocked);
}

}  // namespace ember
