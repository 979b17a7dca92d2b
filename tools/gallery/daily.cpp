/*
 * Pictures the daily pages: gifts, missions, achievements and login. Where an entry needs saved
 * state, it writes preferences before it launches or boots the game, and mission progress goes
 * through DataManager after the boot but before the dialog is opened.
 */
#include "data/data_manager.h"
#include "gallery/gallery.h"
#include "ui/dialog_manager.h"
#include "ui/view_manager.h"

GALLERY(DailyGifts) {
  game.SetPref("plenk.first", 1);
  game.SetPref("SAVE_GAME_DATA", R"({"playedDay": 2, "get_online_reward_counter": 1})");
  game.SetPref("onlinereward.itemonline0", 1);
  game.SetPref("freegift_1", 3);
  game.SetPref("daily_freegift_1", 3);
  game.SetPref("freegift_3", 12);
  game.Launch();
  // No tap opens this dialog: it comes up after the launch, and its exit button is waited for
  // separately before it is tapped.
  game.Until("OnlineAndFreeDialog");
  game.Until("btnExit");
  game.Tap("btnExit");
  game.Wait(1);
  game.Snap("calendar");
  game.Tap("OnTab(1)");
  game.Wait(1);
  game.Back();  // The sale offer.
  game.Wait(1);
  game.Snap("online");
  game.Drag({300, 0}, {-100, 0});
  game.Wait(1);
  game.Snap("later");
  game.Tap("OnTab(2)");
  game.Wait(1);
  game.Snap("free");
}

GALLERY(DailyMissions) {
  using ember::TypeMission;
  game.SetPref("mission.all", 5);
  game.SetPref("mission.complete.id0", 1);
  game.BootToMenu();
  ember::DataManager::I().UpdateDailyMission(TypeMission::ALL, 5);
  ember::DataManager::I().UpdateDailyMission(TypeMission::STORY_MODE_NORMAL, 3);
  ember::DataManager::I().ClaimedDailyMission(TypeMission::CASINO);
  game.Tap("OnDailyMission");
  game.Wait(1.2f);
  game.Snap();
  // Each drag moves 400 units upwards, from y -300 to y 100, to bring the end of the list on
  // screen; the wait lets it come to rest.
  for (int swipe = 0; swipe < 3; ++swipe) game.Drag({300, -300}, {300, 100});
  game.Wait(1.5f);
  game.Snap("end");
}

GALLERY(DailyPagesAlone) {
  game.BootToMenu();
  for (const auto dialog : {ember::DialogIndex::AchievementDialog, ember::DialogIndex::NoelGiftDialog}) {
    ember::DialogManager::Show(dialog);
    game.Wait(1);
    game.Snap(std::string(NameOf(dialog)));
    game.Back();
  }
  ember::ViewManager::I().ShowPopupDailyGift({}, {});
  game.Wait(1);
  game.Snap("calendar");
}

GALLERY(DailyLogin) {
  game.BootToBareMenu();
  // Shown by its path and not through DialogManager, so Setup is called by hand.
  game.Show("ui/Dialog/DailyLoginDialog").Get<ember::BaseDialog>()->Setup({});
  game.Wait(1);
  game.Snap();
}
