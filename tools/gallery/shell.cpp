// The common dialogs, the currency bar with its effects, and the local advert network and store.
#include "gallery/gallery.h"

#include "driver/loopback_server.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "services/ads_manager.h"
#include "services/in_app_manager.h"
#include "ui/dialog_manager.h"
#include "ui/effects/fx_claim_star_reward.h"
#include "ui/messages.h"
#include "ui/params/message_params.h"

using namespace ember;

GALLERY(ShellDialogs) {
  game.BootToBareMenu();
  // Gives a dialog half a second before its picture, then dismisses it with Back, so that the next
  // one does not open on top of it.
  const auto snapAndClose = [&](std::string_view caption) {
    game.Wait(0.5f);
    game.Snap(caption);
    game.Back();
  };
  ShowMessage(Localized("Tutorial.UpdateGame"));
  snapAndClose("message");
  ShowShortfall(Shortfall::Gems);
  snapAndClose("option");
  DialogManager::Show(DialogIndex::YesNoDialog, YesNoDialogParams{Localized("Dialog.ExitText")});
  snapAndClose("yes-no");
  DialogManager::Show(DialogIndex::ExitGameDialog);
  snapAndClose("exit");
  DialogManager::Show(DialogIndex::MessageShopViewDialog,
                      MessageShopViewDialogParams{7, 20, Localized("Advert.TigerText")});
  snapAndClose("fragments");
  DialogManager::I().ShowToolTip({0, -100}, Localized("Dialog.Chests"), Localized("Advert.TigerText"));
  snapAndClose("tip-above");
  // Placed from the diamond target of the currency bar, where the tip before it has a fixed point.
  DialogManager::I().ShowToolTip(DialogManager::I().vtTargetDiamond, Localized("Heroes.Gem"),
                                 Localized("Advert.TigerText"));
  snapAndClose("tip-below");
  DialogManager::I().OnShowLoadingIAP();
  snapAndClose("waiting");
}

// The waits choose the moment of each animation that a picture holds, so they must follow a change
// in an animation's length. The coin and diamond effects are started together and share one
// picture.
GALLERY(ShellRewards) {
  game.BootToBareMenu();
  DialogManager& dialogs = DialogManager::I();
  auto& chest = Instantiate<FxClaimStarReward>("ui/Effect/StarChest", &dialogs.GetNode());
  chest.GetNode().SetScale(3);
  chest.OnShowAnim({});
  game.Wait(0.8f);
  game.Snap("star-chest");
  dialogs.OnClaimCoin(1234567, "cheat", {0, 0}, dialogs.vtTargetCoin);
  dialogs.OnClaimDiamond(350, "cheat", {0, 0}, dialogs.vtTargetDiamond);
  game.Wait(1.15f);
  game.Snap("flying");
}

// Adverts and store are set to ByHand before the first request, and the entry itself leaves each
// advert with Back.
GALLERY(ShellServices) {
  game.BootToBareMenu();
  game.Adverts(Driver::AdvertPlan::ByHand);
  game.Store(Driver::StorePlan::ByHand);
  AdsManager::Instance().ShowRewardBasedVideo("Casino", {});
  game.Wait(1.5f);
  game.Snap("advert");
  game.Back();
  // The same video again: the first was left soon after its picture at 1.5 seconds, this one is
  // kept until its close button is there.
  AdsManager::Instance().ShowRewardBasedVideo("Casino", {});
  game.Until("btnCloseAdvert");
  game.Snap("advert-watched");
  game.Back();
  AdsManager::Instance().ShowIS("PopupWin");
  game.Wait(2.5f);
  game.Snap("interstitial");
  game.Back();
  InAppManager::Instance().PurchaseProduct("gems_2", {});
  game.Wait(0.5f);
  game.Snap("store");
}

GALLERY(ShellUpdate) {
  for (const bool forced : {false, true}) {
    // Doubled braces print as single ones and {:d} prints the bool as a number, so the first pass
    // serves "lock_update": 0 and the second 1. Each pass has a server of its own, whose address
    // must be in the settings before Launch.
    const LoopbackServer server(fmt::format(R"({{"version_current": 1000, "lock_update": {:d}}})", forced));
    game.host.options.settings["remoteSettingsUrl"] = server.Url();
    game.SetPref("plenk.first", 1);
    game.Launch();
    game.Until(forced ? "MessageDialog" : "MessageWithOptionDialog");
    game.Wait(0.5f);
    game.Snap(forced ? "forced" : "optional");
    // Ends the game while its server still exists, and lets the next pass launch anew with the
    // other answer.
    game.Quit();
  }
}
