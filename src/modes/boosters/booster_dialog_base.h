// What the dialogs before a fight share: the three boosters, the cost in lives, and the way into the fight. Their
// templates hold a <BoosterRow>, a <FightButton> and a guide named tutorialView.
#pragma once

#include <vector>

#include "ui/base_dialog.h"
#include "ui/params/booster_params.h"

namespace ember {

class Text;
class TutorialView1;

class BoosterDialogBase : public BaseDialog {
 public:
  static constexpr int kLivesOutsideCampaign = 20;

  // Overrides of these two call them.
  void Setup(const DialogParams& params) override;
  void WalkIn() override;

  void OnBack() override;
  void Bind(Binder& fields) override;

 protected:
  virtual int LifeSpend() const { return kLivesOutsideCampaign; }
  virtual void OnNext() = 0;  // The fight button, after its click.

  bool CheckLives() const;  // With too few it opens the life popup.
  void SpendLives() const;
  static void LeaveBattle();  // For the view that the GameManager has stored.

  DialogParams arguments;  // Of this showing.
  Ref<TutorialView1> tutorialView;

 private:
  void AdsBoost(BoosterType type);

  std::vector<Ref<Node>> objButtons, objTicks;  // By BoosterType.
  Ref<Text> txtBoosterDMG, txtBoosterHp, txtLifeSpend;
};

}  // namespace ember
