// The reward dialogs and the reveal.
#include "gallery/gallery.h"

#include "ui/dialog_manager.h"
#include "ui/params/currency_params.h"
#include "ui/params/hero_params.h"
#include "ui/params/pack_params.h"
#include "ui/params/reward_params.h"

using namespace ember;

GALLERY(RewardDialogs) {
  game.BootToBareMenu();
  // Each dialog gets its own wait before the picture, and is left before the next one is shown.
  const auto snap = [&](DialogIndex dialog, const DialogParams& params, std::string_view caption, float seconds) {
    DialogManager::Show(dialog, params);
    game.Wait(seconds);
    game.Snap(caption);
    game.Back();
  };
  snap(DialogIndex::BuyZeniDialog, BuyZeniDialogParams{.zeni = 5000}, "coins", 0.9f);
  // The same dialog as for coins: the type of the params decides what it shows.
  snap(DialogIndex::BuyZeniDialog, HeroFragmentDialogParams{.value = 4, .id = 0}, "fragments", 2.2f);
  snap(DialogIndex::PopupBuyPacks, BuyPackDialogParams::OnGetPackKey("cheat", 3), "pack", 2);
  snap(DialogIndex::PopupShowCardHero, PopupShowCardHeroParams{5, 3, true}, "hero-card", 2.5f);
  // Plain params, to picture the dialog without contents.
  snap(DialogIndex::BuyDiamondDialog, {}, "empty", 0.5f);
}

GALLERY(RewardReveal) {
  game.BootToBareMenu();
  DialogManager::Show(DialogIndex::PopupShowReward, RewardParams::OnGetEpicData());
  // The waits add up, so the pictures are about 0.48, 0.96, 1.44 and 1.92 seconds after the
  // opening.
  for (const char* moment : {"shaking", "burst", "dealt", "card"}) {
    game.Wait(0.48f);
    game.Snap(moment);
  }
  // Five cards need four taps, because the first is already shown.
  for (int card = 1; card < 5; ++card) {
    game.Tap("OnNextCard");
    game.Wait(1.5f);
  }
  game.Until("OnNoThanks");
  game.Snap("bonus");
  game.Tap("OnNoThanks");
  game.Wait(1.5f);
  game.Snap("summary");
  game.Back();

  // Ten cards, of which 0, 3 and 6 are given contents here and the others keep their defaults.
  RewardParams draw{std::vector<CardData>(10)};
  draw.listData[0].OnSetGemValue(50);
  draw.listData[3].OnSetCommonKeyValue(1);
  draw.listData[6].OnSetStone(6, 2);
  DialogManager::Show(DialogIndex::PopupShowReward, draw);
  game.Wait(5.5f);
  game.Snap("deck");
  // Nine taps for ten cards, again because the first needs none.
  for (int card = 1; card < 10; ++card) {
    game.Tap("OnNextCard");
    game.Wait(1.5f);
  }
  game.Tap("OnNoThanks");
  game.Wait(1.5f);
  game.Snap("summary-of-ten");
}
