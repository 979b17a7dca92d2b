/*
 * Runs one page that is bought with real money. Contents picks the reward list from the bound
 * fields, OnShow previews it and OnBuy starts the payment. The starter pack goes through
 * OneTimePack; other pages go on to OnPaid, which records the purchase and unlocks the heroes
 * before HandOut presents them one dialog at a time.
 */
#include "shop/offers/popup_pack_combo.h"

#include "core/audio_manager.h"
#include "data/combo_packs.h"
#include "services/in_app_manager.h"
#include "shop/offers/popup_combo.h"
#include "shop/purchase/one_time_packs.h"
#include "ui/dialog_manager.h"
#include "ui/params/hero_params.h"

namespace ember {
namespace {

constexpr const char* kLocation = "PackCombo";
constexpr int kTicketPack = 10;

}  // namespace

void PopupPackCombo::Bind(Binder& fields) {
  fields.Required("pack", id);
  fields.Required("sku1", sku1);
  fields.Required("sku2", sku2);
  fields.Value("idItem", idItem);
  fields.Value("coin", coin);
  fields.Value("gem", gem);
  fields.Value("id_scroll", id_scroll);
  fields.Value("value_scroll", value_scroll);
  fields.Value("isStarterPack", isStarterPack);
  if (id_scroll.size() != value_scroll.size()) fields.Fail("needs one 'value_scroll' for each 'id_scroll'");

  fields.Child("poster", poster);
  fields.Child("objFake", objFake);
  fields.Child("strip", strip);
  // One showcase for each hero, because OnShow uses the showcase's index to read idItem. A page
  // without heroes leaves the list empty.
  if (!idItem.empty()) fields.Children("showcase", showcases, static_cast<int>(idItem.size()));
  fields.Handler("OnBuy", [this] { OnBuy(); });
}

void PopupPackCombo::OnShow() {
  isShow = true;
  poster->SetActive(true);
  objFake->SetActive(!isStarterPack);
  strip->Show(sku1, sku2, Contents().listData);
  for (std::size_t i = 0; i < showcases.size(); ++i) showcases[i]->Show(idItem[i]);
}

// The page itself stays active, so that a purchase under way is seen through.
void PopupPackCombo::OnHide() {
  isShow = false;
  poster->SetActive(false);
}

// The first match wins, so the order matters: a starter pack ignores its id, and pack 10 ignores
// any stones bound to it.
BuyPackDialogParams PopupPackCombo::Contents() const {
  if (isStarterPack) return BuyPackDialogParams::OnGetStarterPack(kLocation);
  if (id == kTicketPack) return BuyPackDialogParams::OnGetPack10(kLocation);
  if (!id_scroll.empty()) return BuyPackDialogParams::OnGetValueScroll(kLocation, id_scroll, value_scroll);
  return BuyPackDialogParams::OnGetValue(kLocation, gem, coin);
}

void PopupPackCombo::OnBuy() {
  if (OwnsComboPack(id)) return;
  PlaySound(MenuSoundIndex::CHOOSE);
  if (isStarterPack) return OneTimePack{sku1, ComboPackKey(id), Contents()}.Buy([this] { popupCombo->Close(); });
  InAppManager::Instance().PurchaseProduct(sku1, [this](bool paid) {
    if (paid) OnPaid();
  });
}

// Everything is the player's from here on, however few of the dialogs that present it are seen.
void PopupPackCombo::OnPaid() {
  Prefs().SetInt(ComboPackKey(id), 1);
  for (const int hero : idItem) HeroRecord(hero).setUnlocked();
  const BuyPackDialogParams pack = Contents();
  owed = PendingReward(*this, pack.listData, pack.location);
  // An inactive page starts no dialogs, but by now the purchase is recorded and owed is filled.
  if (IsActive()) Start(HandOut());
}

Routine PopupPackCombo::HandOut() {
  co_await NextFrame();
  PresentFrom(0);
}

// Each dialog's closing action calls this again with the next index. With two heroes it runs for
// 0, 1 and 2, and the last call goes past the list to the pack dialog. HandOver stands first in
// the condition, so it is called even when there is nothing besides heroes to show.
void PopupPackCombo::PresentFrom(std::size_t hero) {
  const Action finish = [this] { popupCombo->OnPurchased(); };
  if (hero < idItem.size()) {
    DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{.ID = idItem[hero]},
                        [this, hero] { PresentFrom(hero + 1); });
  } else if (owed.HandOver() && !Contents().listData.empty()) {
    DialogManager::Show(DialogIndex::PopupBuyPacks, Contents(), finish);
  } else {
    finish();
  }
}

}  // namespace ember
