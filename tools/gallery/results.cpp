/*
 * Pictures what follows a fight, from the popups of victory and defeat to the free spin, and also
 * the lives and blueprint popups. StartFight sets up a fight, which is then won, lost or left
 * standing while a popup is shown over it; FirstVictory has ReferencePlayer fight instead. Until
 * waits for a named screen or control, so that the taps after it find their target.
 */
#include "battle/in_game_manager.h"
#include "battle/result_popup.h"
#include "data/current_user.h"
#include "data/data_manager.h"
#include "driver/fight_setup.h"
#include "driver/reference_player.h"
#include "engine/scene/template.h"
#include "gallery/gallery.h"
#include "shop/luck/popup_blueprint.h"
#include "ui/dialog_manager.h"

using namespace ember;

GALLERY(Victory) {
  StartFight(game, {.level = 4});
  DataManager::I().StarReward = 13;
  WinFight();
  game.Until("PopupLuckyCard");
  game.SnapAfter(1, "1-cards");
  game.Tap("btnFree", 1);
  game.Wait(2);
  game.Tap("btnClose");
  game.SnapAfter(2.5f, "2-one-won");
  game.Tap("OnClose");
  game.SnapAfter(1.3f, "3-not-won");
  game.Until("PopupWin");
  game.SnapAfter(3, "4-offer");
  game.Tap("OnX2");
  game.Until("PopupShowCardHero");
  game.Wait(2);
  game.Tap("btnClose");
  game.SnapAfter(0.9f, "5-star");
  // The waits add up: this is about 4.6 seconds after the close, and the picture before it 0.9.
  game.SnapAfter(3.7f, "6-chest");
  game.Until("PopupShowReward");
  // Hidden directly, without going through its cards, to get on to the rating dialog.
  DialogManager::Hide();
  game.Until("RatingDialog");
  game.SnapAfter(1, "7-rating");
  game.Back();
  game.SnapAfter(0.5f, "8-end");
}

GALLERY(Defeat) {
  StartFight(game);
  LoseFight();
  game.Until("PopupRevive");
  game.SnapAfter(3.6f, "1-revive");
  game.Tap("OnNoThank");
  game.Until("PopupLose");
  game.SnapAfter(1.5f, "2-popup");
}

GALLERY(TeamDefeat) {
  StartFight(game, {.mode = GameMode::MODE_3VS3, .heroes = {2, 4, 6}});
  // Shown directly from the battle's own nodes, without the fight being lost.
  InGameManager::I().GetNode().FindDeep("popupLose")->Get<ResultPopup>()->Show();
  game.SnapAfter(1.5f);
}

GALLERY(FreeSpin) {
  StartFight(game, {.mode = GameMode::TRANING, .chapter = 3});
  InGameManager::I().GetNode().FindDeep("objFreeSpin")->SetActive(true);
  game.SnapAfter(1, "1-offer");
  game.Tap("OnSpin");
  // The text only names the wait; the condition is that wheelBurst is on screen.
  game.Until("a stop", [&] { return game.IsShown("wheelBurst"); });
  game.SnapAfter(0.3f, "2-stopped");
}

GALLERY(Lives) {
  game.BootToMenu();
  // A negative number takes lives away.
  CurrentUser::main().lifeSystem.AddLife(-97);
  game.Tap("OnShowTicket");
  game.SnapAfter(1);
}

GALLERY(Blueprint) {
  game.BootToBareMenu();
  // Placed under the dialog manager's node, so that it stands where the dialogs do.
  Instantiate<PopupBlueprint>("ui/Popup/PopupBlueprint", &DialogManager::I().GetNode()).Show({});
  game.Wait(1);
  game.Tap("OpenCard");
  game.SnapAfter(2.5f);
}

GALLERY(FirstVictory) {
  game.Launch();
  game.Until("TutorialScene");
  ReferencePlayer(game).Fight();
  game.Until("PopupWin");
  game.SnapAfter(2.5f, "1-offer");
  game.Tap("OnNoThank");
  game.Until("objTaptap");
  game.Back();
  game.Until("Spotlight");
  game.SnapAfter(1, "2-guide");
}
