// The chapter screen: the selected chapter's map, which it holds for one visit, under a header and the star chest's
// bar.
#pragma once

#include "ui/view.h"

namespace ember {

class Image;
class SelectLevelGroup;
class Text;

class SelectLevelView final : public View {
 public:
  void Setup(const ViewParams& params) override;
  void Localize() override;
  void PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;

  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;
  void OnDeactivate() override;
  void LoadMap();
  void OnShopHero();

  Ref<SelectLevelGroup> currenLevelGroup;
  Ref<Node> tfMap, rectNameView, tfButtonBack, tfMessageTutorial;
  Ref<Text> txtTitle, txtNameView, txtStarCollect;
  Ref<Image> imgProgress, imgHeroes;
};

}  // namespace ember
