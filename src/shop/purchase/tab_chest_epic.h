// The epic chest, which is also sold by the ten and has a guide to its key.
#pragma once

#include "shop/purchase/tab_chest.h"
#include "ui/tutorial/tutorial_view1.h"

namespace ember {

class TabChestEpic final : public TabChest {
 public:
  TabChestEpic();

  void Bind(Binder& fields) override;

 private:
  void OnActivate() override;
  bool OffersFreeOpening() const override { return IsFree() && !tutorialKey->isTutorialRunning(); }
  void ShowKeys(int keys) override;
  void OnOpened() override { tutorialKey->OnNextTutorial(); }

  Ref<TutorialView1> tutorialKey;
  Ref<Text> txtOpen1, txtOpen2, txtKeyFree2;
};

}  // namespace ember
