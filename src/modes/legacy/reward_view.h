// The older full-screen result of the arcade, survival and training fights: the coins won, a bonus, a doubling video,
// and after a loss a revival for a video or for coins. It is shown in the battle scene, and pays once, as it leaves.
#pragma once

#include <string>

#include "modes/legacy/legacy_view.h"
#include "ui/pending_reward.h"

namespace ember {

class Image;
class Text;

class RewardView final : public LegacyView {
 public:
  int reward = 0, bonus = 0, bonusWhenLose = 0;
  bool changeScene = false;

  void Setup(const ViewParams& params) override;
  void PreWalkIn() override {}  // The fight stays behind it.
  void OnActivate() override;

  void OnMainMenu();
  void OnContinue();
  void OnReplay();
  void X2();
  void OnReborn();
  void OnRebornDiamond();

  void Bind(Binder& fields) override;

 private:
  void ShowWin();
  void ShowLabels();
  void ShowVideoButton();
  void Pay() const { prize.Pay(); }
  bool PayAndLeave();  // False, and does nothing, when a leaving button was pressed already.
  bool PaysAsWin() const;

  std::string spriteBgWin, spriteBgLose, spriteTopWin, spriteTopLose, spriteTxtWin, spriteTxtLose;
  Ref<Image> imgBg, imgTop, imgTxt;
  Ref<Text> LBL_REWARD, LBL_BONUS, txtX2, txtCoinToReborn;
  PendingReward prize;  // The coins shown, paid as the screen is left.
  Ref<Node> BTN_MAIN_MENU, BTN_REBORN, BTN_REBORN_DIAMOND, BTN_CONTINUE, BTN_REMATCH, BTN_X2;
};

}  // namespace ember
