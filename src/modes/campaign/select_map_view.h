// The chapter carousel, where the player picks a difficulty and a chapter. A chapter opens on hard once it is finished
// on easy.
#pragma once

#include <vector>

#include "ui/view.h"

namespace ember {

class Carousel;
class MapScrollItem;
class Text;
class TutorialView1;

class SelectMapView final : public View {
 public:
  void Setup(const ViewParams& params) override;
  void Localize() override;
  void PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;

  void Bind(Binder& fields) override;

 private:
  void OnSelectDif(int dif);
  void ShowChapters(int dif);
  void SelectMap(const MapScrollItem& card);

  std::vector<Ref<MapScrollItem>> mapScrollItems;
  Ref<Carousel> magnetic;
  Ref<Node> objSelectEasy, objSelectHard, objLockHard;
  Ref<Node> objTitle, tfBack, tfbuttonMode, panelBlock;
  Ref<Text> txtChapterName;
  Ref<TutorialView1> tutorialView;
};

}  // namespace ember
