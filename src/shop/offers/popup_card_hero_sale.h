// Advertises one hero's cards (PopupCardHeroSaleParams). Nothing opens it, and its purchase grants nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/binder.h"
#include "shop/offers/hero_showcase.h"
#include "shop/offers/offer_dialog.h"
#include "ui/params/store_params.h"

namespace ember {

// The hero's number drives everything here: the showcase, the icon and the product.
class PopupCardHeroSale final : public OfferDialog {
 public:
  void Setup(const DialogParams& params) override {
    // Without these parameters the last hero stays, which is hero 0 at first.
    if (const auto* sale = params.Find<PopupCardHeroSaleParams>()) id = sale->ID;
    showcase->Show(id);
    imgIconHero->SetSprite(HeroRecord(id).getSprite(true));
    // The empty reference hides the second price, and with an empty action a purchase just closes
    // the poster.
    Sell(sku.at(id), {}, {}, {});
  }

  void Bind(Binder& fields) override {
    OfferDialog::Bind(fields);
    fields.Child("showcase", showcase);
    fields.Child("imgIconHero", imgIconHero);
    fields.Required("sku", sku);
  }

 private:
  Ref<HeroShowcase> showcase;
  Ref<Image> imgIconHero;
  // It needs an entry for each hero that can be shown, since at() rejects others.
  std::vector<std::string> sku;  // By hero.
  int id = 0;
};

}  // namespace ember
