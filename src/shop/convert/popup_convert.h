// Turns five fragments of one hero into three of another, for coins or a video; its other two tabs merge and split soul
// stones. It opens on the tab that PlayState::idTab names.
#pragma once

#include <vector>

#include "engine/text/text.h"
#include "shop/rewards/video_offer.h"
#include "ui/base_dialog.h"

namespace ember {

class Button;
class CardConvert;
class CardHero;
class MergeSplitStone;
class TutorialView1;

class PopupConvert final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void Localize() override { OnShowNotes(); }
  void WalkIn() override;
  void WalkOut() override;
  bool IsTutorial() const override;
  void OnBack() override { Close(); }

  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;

  void FitScreen() const;
  void GoToPanel(int panel);
  void OnSwitchTarget(bool toB);
  void OnSelectCard(int id);
  void OnRefreshItem() const;
  void OnShowNotes();
  int coinConvert() const;

  bool HasBothHeroes() const;
  bool HasFragments() const;
  void OnConvertGold();
  void OnConvertVideo();

  std::vector<Ref<CardHero>> cardHero;
  Ref<CardConvert> cardConvert1, cardConvert2;
  std::vector<Ref<Button>> toggles;
  std::vector<Ref<Node>> objTabOn;
  Ref<Text> txtTitle, txtNote, txtCoinConvert;
  Ref<Node> objFragment, tfBack, tfPagination, tfScrollViewFragment, tfTheFragment, tfScrollViewSplit, tfMerge, tfSplit;
  Ref<MergeSplitStone> mergeSplit;
  Ref<TutorialView1> tutorialView;
  VideoOffer video;

  int targetPanel = 0;
  bool isCardConvertTarget = false;  // The next hero picked goes to B.
  bool shownFree = false;
};

}  // namespace ember
