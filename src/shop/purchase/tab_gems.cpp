/*
 * Sells gem packs for money and gives a few gems for a video. Whether a pack is doubled is a saved
 * flag of its own: Refresh draws the pack by it, and GemPack picks the amount by it and clears it
 * once paid. The sale's countdown, followed in OnFrame, changes only the picture and the timer
 * here, not the amounts.
 */
#include "shop/purchase/tab_gems.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "engine/scene/binder.h"
#include "services/in_app_manager.h"
#include "ui/dialog_manager.h"
#include "ui/params/currency_params.h"

namespace ember {
namespace {

// Used for both the card's label and the grant, so the two agree.
constexpr int kGemsForAVideo = 50;

// Only a stored 1 counts as doubled.
bool IsDoubled(int pack) { return Prefs().GetInt(GameManager::X2GemKey(pack)) == 1; }

}  // namespace

void TabGems::Bind(Binder& fields) {
  fields.Items("pack", [this](Attributes& item) {
    // The reference holds only until the next pack is added, which may move the whole list, so it
    // must not be kept beyond this call.
    Pack& pack = packs.emplace_back();
    item.Required("sku", pack.sku);
    item.Required("base", pack.base);
    item.Required("value", pack.value);
    item.Required("valueX2", pack.valueX2);
    item.Value("sale", pack.sale);
    item.Value("saleX2", pack.saleX2);
  });
  // Counted after the items are read, so that each list below has one entry for each pack and
  // Refresh can share one index.
  const int count = static_cast<int>(packs.size());
  fields.Children("btnGemPack", imgButton, count);
  fields.Children("objSale", objSale, count);
  fields.Children("txtValue", txtValue, count);
  fields.Children("txtValueBonus", txtValueBonus, count);
  fields.Children("txtSaleInfor", txtSaleInfor, count);
  fields.Children("txtCostGemPack", txtCostGemPack, count);
  fields.Child("btnFreeGemVideo", btnFreeGemVideo);
  fields.Child("objgirl_default", objgirl_default);
  fields.Child("objgirl_x2", objgirl_x2);
  fields.Child("txtTimerX2", txtTimerX2);
  fields.Required("sprite_bg_normal", sprite_bg_normal);
  fields.Required("sprite_bg_hightlight", sprite_bg_hightlight);
  fields.Handler("OnFreeGemVideo", [this] { OnFreeGemVideo(); });
  fields.Handler("GemPack", [this](int pack) { GemPack(pack); });
}

void TabGems::OnActivate() {
  btnFreeGemVideo->Setup(&CurrentUser::freeGemVideoSchedule, kGemsForAVideo);
  Refresh();
  OnFrame();
}

void TabGems::OnFrame() {
  const CooldownTimer& sale = CurrentUser::main().x2SuperSaleSchedule;
  objgirl_default->SetActive(!sale.IsCounDown());
  objgirl_x2->SetActive(sale.IsCounDown());
  if (sale.IsCounDown()) txtTimerX2->SetText(sale.GetTimer());
}

void TabGems::Refresh() {
  for (int i = 0; i < static_cast<int>(packs.size()); ++i) {
    const Pack& pack = packs[i];
    const bool doubled = IsDoubled(i);
    // The bonus is what the pack gives beyond its base. With a base of 100, a value of 120 and a
    // doubled value of 200 it is +20, or +100 when doubled; at zero or less the text is hidden.
    const int bonus = (doubled ? pack.valueX2 : pack.value) - pack.base;
    const std::string& sale = doubled ? pack.saleX2 : pack.sale;
    imgButton[i]->SetSprite(doubled ? sprite_bg_hightlight : sprite_bg_normal);
    txtValue[i]->SetText(pack.base);
    txtValueBonus[i]->SetText(fmt::format("+{}", bonus));
    txtValueBonus[i]->SetActive(bonus > 0);
    txtSaleInfor[i]->SetText(sale);
    objSale[i]->SetActive(!sale.empty());
    txtCostGemPack[i]->SetText(InAppManager::Instance().GetPrice(pack.sku));
  }
}

void TabGems::OnFreeGemVideo() {
  PlaySound(MenuSoundIndex::CHOOSE);
  btnFreeGemVideo->Watch("IAPGem", [] {
    DialogManager::Show(DialogIndex::BuyZeniDialog,
                        GemDialogParams{.value = kGemsForAVideo, .location = "TabGems_Free"});
  });
}

void TabGems::GemPack(int index) {
  PlaySound(MenuSoundIndex::CHOOSE);
  const Pack& pack = packs.at(index);
  // Fixed before the payment starts, so the player gets the amount that held at the tap even if
  // the flag changes meanwhile. It is the whole amount, base included.
  const int gems = IsDoubled(index) ? pack.valueX2 : pack.value;
  InAppManager::Instance().PurchaseProduct(pack.sku, [this, index, gems](bool paid) {
    if (!paid) return;
    // Cleared only once paid, so a cancelled purchase keeps the doubling for the next try.
    Prefs().SetInt(GameManager::X2GemKey(index), 0);
    DialogManager::Show(DialogIndex::BuyZeniDialog,
                        GemDialogParams{.value = gems, .isX2 = false, .location = "TabGems"});
    // Redraws the pack with its ordinary value, now that the flag is gone.
    Refresh();
  });
}

}  // namespace ember
