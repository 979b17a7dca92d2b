// The hero pick of the arcade and survival modes: a list of heroes, the chosen one's figure, a difficulty and its
// reward, a stage and the fight button. Nothing in the game switches to it.
#pragma once

#include "modes/legacy/hero_pick.h"
#include "modes/legacy/legacy_view.h"

namespace ember {

class Skeleton;
class Text;

class ArcadeView final : public LegacyView {
 public:
  void Setup(const ViewParams& params) override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;

  void OnChooseFighter(int hero);
  void OnChangeStage();
  void OnFight();

  void Bind(Binder& fields) override;

 private:
  HeroPick heroes;
  DifficultyPicker difficulty;
  Ref<Skeleton> charImage;
  Ref<Text> txtTitleMode, txtNameP1, LBL_ZENIE;
  Ref<Node> tfP1, tfP2, tfButtonBack, tfCoin;
};

}  // namespace ember
