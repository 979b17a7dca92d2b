/*
 * Opens one of three sale dialogs by a drawn number, and counts results until such an offer is
 * due.
 */
#include "ui/sale_offer.h"

#include "core/game_manager.h"
#include "data/stored_value.h"
#include "ui/dialog_manager.h"

namespace ember {

void ShowSaleOffer() {
  switch (GameManager::I().RandomSalePack()) {
    case 0: DialogManager::Show(DialogIndex::PopupRemoveAds); break;
    case 1: DialogManager::Show(DialogIndex::PopupPackMoney); break;
    default: DialogManager::Show(DialogIndex::PackCombo); break;
  }
}

void CountTowardsSaleOffer(std::string_view counter, int spared, bool allowed) {
  // The count rises even when no offer is allowed, so a withheld offer comes with the next allowed
  // result. With `spared` 2, the third result is the first to show one.
  if (AddToPreference(counter, 1) <= spared || !allowed) return;
  Prefs().SetInt(counter, 0);
  ShowSaleOffer();
}

}  // namespace ember
