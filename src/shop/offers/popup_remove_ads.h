// Offers the pack that ends the adverts between fights.
#pragma once

#include "shop/offers/offer_dialog.h"

namespace ember {

class PopupRemoveAds final : public OfferDialog {
 public:
  void Setup(const DialogParams&) override {
    LowerOfferCounter("counter.removeads", 1, 3);
    Sell(OneTimePack::RemoveAds("PopupRemoveAds"));
  }
};

}  // namespace ember
