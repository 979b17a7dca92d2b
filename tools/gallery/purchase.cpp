// The store's tabs.
#include "gallery/gallery.h"

#include "core/game_manager.h"
#include "data/current_user.h"
#include "data/data_manager.h"

using namespace ember;

GALLERY(Store) {
  game.BootToBareMenu();
  const auto tapAndSnap = [&](std::string_view control, int index, std::string_view caption) {
    game.Tap(control, index);
    game.Wait(0.9f);
    game.Snap(caption);
  };
  // Collects a reward: the 8 seconds let its reveal play before going back to the store.
  const auto takeReward = [&](std::string_view button) {
    game.Tap(button);
    game.Wait(8);
    game.Back();
  };
  CurrentUser::main().x2SuperSaleSchedule.OnResetTimer();
  tapAndSnap("OnShowGemPacks", 0, "gems-sale");
  tapAndSnap("GoToPanel", 0, "packs");
  tapAndSnap("GoToPanel", 2, "coins");
  tapAndSnap("GoToPanel", 3, "chests");

  // Four days in seconds, 345,600.
  game.Clock(4 * 24 * 3600);
  DataManager::I().AddCommonKey(3, DataManager::kCheat);
  takeReward("OnFree");
  game.Wait(0.5f);
  game.Snap("chests-key-and-free");
  // Written before the gem tab is opened, so that it is built with these values.
  for (int pack = 0; pack < kGemPackCount; ++pack) Prefs().SetInt(GameManager::X2GemKey(pack), 0);
  game.Tap("GoToPanel", 1);
  takeReward("OnFreeGemVideo");
  game.Snap("gems");
  game.Tap("GoToPanel", 0);
  takeReward("OnBuyPackGem");
  tapAndSnap("OnRight", 0, "packs-bought");
  // The preference and the key are both in place before the chest tab is opened, since the picture
  // is of the guide that comes up there.
  Prefs().SetInt("epic_key_tutorial", 2);
  DataManager::I().AddEpicKey(1, DataManager::kCheat);
  tapAndSnap("GoToPanel", 3, "key-guide");
}
