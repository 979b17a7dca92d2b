/*
 * It sells one fixed hero, shows the time left in the sale and keeps a counter of its showings.
 */
#include "shop/offers/popup_hero_sale.h"

#include "data/current_user.h"
#include "engine/resources/preferences.h"
#include "ui/dialog_manager.h"
#include "ui/params/hero_params.h"

namespace ember {
namespace {

constexpr int kHero = 3;
constexpr std::string_view kCounter = "counter.salehero.3";

}  // namespace

void PopupHeroSale::Bind(Binder& fields) {
  OfferDialog::Bind(fields);
  fields.Child("showcase", showcase);
  fields.Child("txtTimer", txtTimer);
  fields.Required("sku", sku);
  fields.Required("sku2", sku2);
}

void PopupHeroSale::Setup(const DialogParams&) {
  LowerOfferCounter(kCounter, 10, 50);
  showcase->Show(kHero);
  // The contents are empty because the hero is not a reward in the strip: the action after payment
  // opens the unlock dialog for it. It also sets the counter to 0, whatever the showings left.
  Sell(sku, sku2, {}, [] {
    Prefs().SetInt(kCounter, 0);
    DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{.ID = kHero});
  });
}

void PopupHeroSale::OnFrame() {
  txtTimer->SetText(CurrentUser::main().saleHeroSchedule.GetTimerMinutesAndHourAndSecond());
}

}  // namespace ember
