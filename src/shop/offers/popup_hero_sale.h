// Offers one hero for the day of the hero sale. Nothing opens it.
#pragma once

#include <string>

#include "shop/offers/hero_showcase.h"
#include "shop/offers/offer_dialog.h"

namespace ember {

class PopupHeroSale final : public OfferDialog {
 public:
  void Setup(const DialogParams& params) override;

  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;

  Ref<HeroShowcase> showcase;
  Ref<Text> txtTimer;
  std::string sku, sku2;
};

}  // namespace ember
