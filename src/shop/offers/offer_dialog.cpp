/*
 * It ties the strip, the buy button and the purchase together. Sell fills the strip and stores an
 * action, and the button runs whatever was stored last, so Setup has to call Sell before a press.
 */
#include "shop/offers/offer_dialog.h"

#include <utility>

#include "engine/scene/binder.h"
#include "services/in_app_manager.h"

namespace ember {

void OfferDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Child("strip", strip);
  fields.Handler("OnBuy", [this] {
    PlaySound(buySound);
    buy();
  });
}

void OfferDialog::OnBack() {
  PlaySound(closeSound);
  Close();
}

void OfferDialog::Sell(const std::string& sku, std::string_view referenceSku, std::span<const Reward> contents,
                       Action grant) {
  strip->Show(sku, referenceSku, contents);
  // The product name is copied, because the action outlives the call.
  buy = [sku, onPaid = ClosingThen(std::move(grant))] {
    InAppManager::Instance().PurchaseProduct(sku, [onPaid](bool paid) {
      if (paid) onPaid();
    });
  };
}

void OfferDialog::Sell(const OneTimePack& pack, std::string_view referenceSku, Action onBought) {
  strip->Show(pack.sku, referenceSku, pack.contents.listData);
  buy = [pack, onPaid = ClosingThen(std::move(onBought))] { pack.Buy(onPaid); };
}

// The offer closes before the next step, which may open a dialog itself.
Action OfferDialog::ClosingThen(Action next) {
  return [this, next = std::move(next)] {
    Close();
    if (next) next();
  };
}

}  // namespace ember
