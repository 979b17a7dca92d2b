// Offers the pack of coins and gems.
#pragma once

#include "shop/offers/offer_dialog.h"

namespace ember {

class PopupPackMoney final : public OfferDialog {
 public:
  void Setup(const DialogParams&) override {
    LowerOfferCounter("counter.money", 1, 3);
    Sell(OneTimePack::Gems("PopupPackMoney"));
  }
};

}  // namespace ember
