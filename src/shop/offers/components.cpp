/*
 * It registers the offers' component types, each under the string given beside it. OfferDialog,
 * OlderPackDialog and TimedPackDialog are left out because they only serve as bases of types that
 * are listed. A new offer needs its own entry here before the registry can know it.
 */
#include "shop/offers/components.h"

#include "shop/offers/older_pack_dialogs.h"
#include "shop/offers/popup_card_hero_sale.h"
#include "shop/offers/popup_combo.h"
#include "shop/offers/popup_hero_sale.h"
#include "shop/offers/popup_pack_chap1.h"
#include "shop/offers/popup_pack_money.h"
#include "shop/offers/popup_remove_ads.h"
#include "shop/offers/popup_super_offer.h"
#include "shop/offers/popup_ticket_spin.h"

namespace ember {

void RegisterOfferComponents(ComponentRegistry& registry) {
  registry.Add<OfferStrip>("OfferStrip");
  registry.Add<HeroShowcase>("HeroShowcase");
  registry.Add<PopupRemoveAds>("PopupRemoveAds");
  registry.Add<PopupPackMoney>("PopupPackMoney");
  registry.Add<PopupCombo>("PopupCombo");
  // This is the page type of the PopupCombo carousel, which holds one page for each pack.
  registry.Add<PopupPackCombo>("PopupPackCombo");
  registry.Add<PopupPackChap1>("PopupPackChap1");
  registry.Add<PopupTicketSpin>("PopupTicketSpin");
  registry.Add<PopupHeroSale>("PopupHeroSale");
  registry.Add<PopupCardHeroSale>("PopupCardHeroSale");
  registry.Add<PopupSuperOffer>("PopupSuperOffer");
  // From here on come the older pack dialogs, which share OlderPackDialog as their base.
  registry.Add<BuyStarterPackDialog>("BuyStarterPackDialog");
  registry.Add<BuyComboPack1Dialog>("BuyComboPack1Dialog");
  registry.Add<BuyComboPack2Dialog>("BuyComboPack2Dialog");
  registry.Add<BuyPoorComboPack1Dialog>("BuyPoorComboPack1Dialog");
  registry.Add<BuyPoorComboPack2Dialog>("BuyPoorComboPack2Dialog");
  registry.Add<BuyFighterPackDialog>("BuyFighterPackDialog");
  registry.Add<NoelPackDialog>("NoelPackDialog");
}

}  // namespace ember
