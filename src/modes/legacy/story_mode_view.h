// The older hero pick before a campaign level: the player's hero against the level's opponent, with a difficulty that
// opens as the easier ones are won. Only SelectLevelView::OnLevelSelected leads here, and nothing calls that.
#pragma once

#include <vector>

#include "modes/legacy/hero_pick.h"
#include "modes/legacy/legacy_view.h"

namespace ember {

class ClipAnimation;
class FxHero;
class Image;
class Skeleton;
class Text;
class TutorialView1;

class StoryModeView final : public LegacyView {
 public:
  GameDifficult currentDifficult = GameDifficult::EASY;
  bool isShowSelectDif = false;

  void Setup(const ViewParams& params) override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;

  void OnChooseFighter(int hero);
  void OnChangeDifficult();
  void OnSelectDifficult(int dif);
  void StartGame();

  // The opponent of an old level numbering; nothing calls it.
  static int GetFighter(int level);

  void Bind(Binder& fields) override;

 private:
  void OnFirstFrame() override;
  Routine ShowTutorial();
  bool IsLocked(int dif) const;

  HeroPick heroes;
  Ref<Skeleton> P1Image, P2Image;
  Ref<FxHero> fxHeroP1, fxHeroP2;
  Ref<Text> txtNameP1, txtNameP2, txtLevel, txtMode;
  Ref<Image> imgRank;
  Ref<Node> objSelectMode, tfArrow, panelBlock, tfButtonBack;
  std::vector<Ref<Text>> txtDifs;
  Color colorLock;
  Ref<ClipAnimation> animSeletHero;
  Ref<TutorialView1> tutorialView;
};

}  // namespace ember
