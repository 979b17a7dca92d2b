// The nine talents that all heroes share. An upgrade costs coins and a slot earned in the campaign, and a roulette
// picks the talent. The upgrade is stored with its price, before the roulette shows which talent it raised.
#pragma once

#include <vector>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "ui/base_dialog.h"

namespace ember {

class ClipAnimation;
class TalentNode;
class TutorialView1;

class PopupTalent final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void Localize() override { LoadUpgrade(); }
  void WalkIn() override { LoadUpgrade(); }
  void WalkOut() override;
  void OnBack() override;

  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;

  void LoadUpgrade();
  void OnUpgrade();
  void OnRandomTalent();
  void SetSpinning(bool spinning);
  void ShowTalentUpgrade(const TalentNode& node);
  Routine IESpin(int targetId);
  Routine PlaySounSpin();
  Routine Advance(float pause);

  std::vector<Ref<TalentNode>> talentNodes;
  Ref<Node> tfButtonBack, btnUpgrade, objCoin, objIntro, objTalentUpgrade;
  Ref<Text> txtCoinUpgrade, txtUpgradeNoti, txtSlots;
  Ref<Text> txtTitleTalentUpgrade, txtLevelTalentUpgrade, txtInfoTalentUpgrade, txtOldValueTalentUpgrade,
      txtValueTalentUpgrade;
  Ref<Image> imgBGTalentUpgrade, imgIconTalentUpgrade;
  Ref<ClipAnimation> animUpgrade;
  Ref<TutorialView1> tutorial;
  Color affordable, tooDear;
  float spinMaxTime = 0.5f, spinMinTime = 0.12f;
  int maxRound = 5;

  int lit = 0;
  bool isSpin = false;
  bool shownFree = false;
};

}  // namespace ember
