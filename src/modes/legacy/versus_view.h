// The two-sided pick of the versus and training modes: player 1 confirms, then player 2 (who counts as confirmed in
// training), a stage is picked, and the start button lights up. Nothing in the game switches to it.
#pragma once

#include <vector>

#include "modes/legacy/hero_pick.h"
#include "modes/legacy/legacy_view.h"

namespace ember {

class ClipAnimation;
class Image;
class Text;

class VersusView final : public LegacyView {
 public:
  bool p1Choose = false, p2Choose = false;

  void Setup(const ViewParams& params) override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;

  void OnP1ChooseDone();
  void OnP2ChooseDone();
  void StartGame();
  void OnSelectBackground(int index);
  void OnChangeStage();

  void Bind(Binder& fields) override;

 private:
  void Reset();
  void SetSprites(int p1, int p2);
  void SetStartButton(bool lit);
  void Animate(std::string_view hero, std::string_view background);
  void ShowStage();

  HeroPick heroes;
  DifficultyPicker difficulty;
  Ref<Text> txtTitleMode, LBL_ZENIE, txtSelectP1, txtSelectP2, stageName;
  Ref<Image> imgButtonSelectP1, imgButtonSelectP2;
  std::vector<std::string> spriteButtonSelect;
  std::vector<Ref<Node>> imgSelectBackgroundActive;
  Ref<ClipAnimation> animSeletHero, animSelectBackground, skelButtonStart;
};

}  // namespace ember
