// The offers and the older pack dialogs.
#include "gallery/gallery.h"

#include "core/game_config.h"
#include "data/current_user.h"
#include "ui/dialog_manager.h"
#include "ui/params/store_params.h"

using namespace ember;

namespace {

// Shows one dialog, pictures it after a second and goes back, so that calls can follow one another
// without dialogs piling up. The default params serve the dialogs that are given none.
void SnapDialog(Gallery& game, std::string_view caption, DialogIndex index, const DialogParams& params = {}) {
  DialogManager::Show(index, params);
  game.SnapAfter(1, caption);
  game.Back();
}

}  // namespace

GALLERY(OfferCombos) {
  game.BootToBareMenu();
  DialogManager::Show(DialogIndex::PackCombo, PopupComboParams{0});
  for (int pack = 0; pack < kComboPackCount; ++pack) {
    // The dialog opens on pack 0, which is pictured as 00 without a tap; each later pass moves on
    // by one.
    if (pack > 0) game.Tap("OnNext");
    game.SnapAfter(1, fmt::format("{:02}", pack));
  }
}

GALLERY(OfferSingles) {
  game.BootToBareMenu();
  CurrentUser::main().saleHeroSchedule.OnResetTimer();
  CurrentUser::main().x2SuperSaleSchedule.OnResetTimer();
  SnapDialog(game, "no-adverts", DialogIndex::PopupRemoveAds);
  SnapDialog(game, "treasure", DialogIndex::PopupPackMoney);
  SnapDialog(game, "tickets", DialogIndex::PopupTicketSpin);
  // Chapters count from 0 in the params and from 1 in the captions: 0, 4 and 7 become chapter-1,
  // chapter-5 and chapter-8.
  for (const int chapter : {0, 4, 7})
    SnapDialog(game, fmt::format("chapter-{}", chapter + 1), DialogIndex::PopupPackChap1,
               PopupPackChapterParams{chapter});
  SnapDialog(game, "hero", DialogIndex::PopupHeroSale);
  SnapDialog(game, "cards", DialogIndex::PopupCardHeroSale, PopupCardHeroSaleParams{6});
  SnapDialog(game, "double-gems", DialogIndex::PopupSuperSale);
  SnapDialog(game, "older-starter", DialogIndex::BuyStarterPackDialog);
  SnapDialog(game, "older-winter", DialogIndex::NoelPackDialog);
}

constexpr int kDialogOrder = 300;

// These have no index: each is shown alone, where the dialogs stand.
GALLERY(OfferOlder) {
  game.BootToBareMenu();
  for (const std::string name : {"BuyComboPack1Dialog", "BuyComboPack2Dialog", "BuyPoorComboPack1Dialog",
                                 "BuyPoorComboPack2Dialog", "BuyFighterPackDialog"}) {
    Node& shown = game.Show("ui/Dialog/" + name);
    Node& stage = *shown.Parent();
    // The order is set on the parent, and destroying that parent below takes the dialog with it
    // before the next is shown.
    stage.order = kDialogOrder;
    auto* dialog = shown.Get<BaseDialog>();
    // DialogManager has no part in this, so the steps are called by hand, Setup before WalkIn.
    dialog->Setup({});
    dialog->WalkIn();
    game.SnapAfter(1, name);
    stage.Destroy();
  }
}
