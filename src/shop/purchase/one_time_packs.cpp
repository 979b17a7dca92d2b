/*
 * Describes the packs and sells each of them once. Buy writes 1 under boughtKey after payment, and
 * IsBought reads the same entry, so wherever a pack is offered the key has to be the same.
 */
#include "shop/purchase/one_time_packs.h"

#include <utility>

#include "engine/resources/preferences.h"
#include "services/in_app_manager.h"
#include "ui/dialog_manager.h"

namespace ember {

OneTimePack OneTimePack::Gems(std::string location) {
  return {"pack_gem", "OnBuyPackGem", BuyPackDialogParams::OnGetPackGem(std::move(location))};
}

OneTimePack OneTimePack::RemoveAds(std::string location) {
  return {"pack_remove_ads", "OnBuyPackRemoveAds", BuyPackDialogParams::OnGetPackRemoveAds(std::move(location))};
}

OneTimePack OneTimePack::OfChapter(std::string location, int chapter) {
  return {fmt::format("pack_chapter_{}", chapter), fmt::format("buy_pack_chap{}", chapter),
          BuyPackDialogParams::OnGetPackKey(std::move(location), chapter)};
}

bool OneTimePack::IsBought() const { return Prefs().GetInt(boughtKey) == 1; }

std::string OneTimePack::Price() const { return InAppManager::Instance().GetPrice(sku); }

void OneTimePack::Buy(Action onBought) const {
  if (IsBought()) return;
  // The callback keeps a copy of the pack, because Buy is also called on a temporary that is gone
  // before the payment is answered.
  InAppManager::Instance().PurchaseProduct(sku, [pack = *this, onBought = std::move(onBought)](bool paid) {
    if (!paid) return;
    // Saved first, so that onBought and the dialog already find the pack bought.
    Prefs().SetInt(pack.boughtKey, 1);
    if (onBought) Guarded(onBought);
    DialogManager::Show(DialogIndex::PopupBuyPacks, pack.contents);
  });
}

}  // namespace ember
