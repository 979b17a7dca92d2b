/*
 * Registers the hero components under the names given here, one Add for each type. A new component
 * needs its own line, while HeroFace has none because it is a plain struct that its owner binds.
 */
#include "shop/heroes/components.h"

#include "shop/heroes/character_item.h"
#include "shop/heroes/fragment_bar.h"
#include "shop/heroes/hero_ui_manager.h"
#include "shop/heroes/infor_rank_dialog.h"
#include "shop/heroes/popup_rankup.h"
#include "shop/heroes/popup_unlock.h"
#include "shop/heroes/shop_view.h"

namespace ember {

void RegisterHeroComponents(ComponentRegistry& registry) {
  registry.Add<HeroUIManager>("HeroUIManager");
  registry.Add<FragmentBar>("FragmentBar");
  registry.Add<CharacterItem>("CharacterItem");
  registry.Add<UnlockStats>("UnlockStats");
  registry.Add<ShopItem>("ShopItem");
  registry.Add<ShopView>("ShopView");
  registry.Add<PopupRankup>("PopupRankup");
  registry.Add<PopupUnlock>("PopupUnlock");
  registry.Add<InforRankDialog>("InforRankDialog");
}

}  // namespace ember
