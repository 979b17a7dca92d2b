/*
 * Shows which boosters are already bought and what the fight costs in lives, and leads from the
 * dialog to the booster shop or the fight. Setup keeps the parameters so that the shop can reopen
 * the same dialog with them. The fight button ends in the subclass's OnNext, which can draw on
 * CheckLives, SpendLives and LeaveBattle.
 */
#include "modes/boosters/booster_dialog_base.h"

#include "battle/in_game_manager.h"
#include "core/audio_manager.h"
#include "data/current_user.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "modes/boosters/booster.h"
#include "ui/dialog_manager.h"
#include "ui/tutorial/tutorial_view1.h"
#include "ui/view_manager.h"

namespace ember {

void BoosterDialogBase::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Children("objButtons", objButtons, kBoosterCount);
  fields.Children("objTicks", objTicks, kBoosterCount);
  fields.Child("txtBoosterDMG", txtBoosterDMG);
  fields.Child("txtBoosterHp", txtBoosterHp);
  fields.Child("txtLifeSpend", txtLifeSpend);
  fields.Child("tutorialView", tutorialView);
  fields.Handler("AdsBoost", [this](int type) { AdsBoost(static_cast<BoosterType>(type)); });
  fields.Handler("OnNext", [this] {
    tutorialView->OnNextTutorial();
    PlayClick();
    OnNext();
  });
}

void BoosterDialogBase::Setup(const DialogParams& params) {
  BaseDialog::Setup(params);
  arguments = params;
}

void BoosterDialogBase::WalkIn() {
  // A booster shows either its buy button or its tick. The flags are read again at each walk-in,
  // so a purchase appears when the dialog is reopened.
  for (int type = 0; type < kBoosterCount; ++type) {
    const bool isBought = BoosterFlag(static_cast<BoosterType>(type));
    objButtons[type]->SetActive(!isBought);
    objTicks[type]->SetActive(isBought);
  }
  txtBoosterDMG->SetText(BoosterEffect(BoosterType::DMG));
  txtBoosterHp->SetText(BoosterEffect(BoosterType::HP));
  txtLifeSpend->SetText(LifeSpend());
  tutorialView->OnShow();
}

void BoosterDialogBase::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  Close();
}

void BoosterDialogBase::AdsBoost(BoosterType type) {
  // Captures copies instead of this, so the way back from the shop does not depend on this dialog
  // still existing.
  Answer([type, opener = dialogID, params = arguments] {
    DialogManager::Show(DialogIndex::BuyBoosterDialog, BuyBoosterParams{type},
                        [opener, params] { DialogManager::Show(opener, params); });
  });
}

bool BoosterDialogBase::CheckLives() const {
  // Exactly the cost is enough: at a cost of 20, 20 lives pass and 19 open the popup.
  if (CurrentUser::main().lifeSystem.LifeCurrent >= LifeSpend()) return true;
  DialogManager::Show(DialogIndex::PopupLife);
  return false;
}

// Does not test the balance itself, so CheckLives has to come first.
void BoosterDialogBase::SpendLives() const { CurrentUser::main().lifeSystem.AddLife(-LifeSpend()); }

void BoosterDialogBase::LeaveBattle() {
  InGameManager::I().ChangeScene();
  ViewManager::I().OnResetPopup();
}

}  // namespace ember
