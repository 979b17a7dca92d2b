// A pick among face-down cards, each a piece of some hero (ui/Popup/PopupBlueprint). Nothing opens it, and it only
// shows its pieces: it credits and unlocks nothing. It destroys itself when it is done.
#pragma once

#include <vector>

#include "shop/rewards/reward_card.h"

namespace ember {

class PopupBlueprint final : public Component {
 public:
  static constexpr int fragToUnlock = 10;

  void Show(Action whenClosed);

  void Bind(Binder& fields) override;

 private:
  struct BlueprintItem {
    int id = 0, value = 0;  // A hero, and its pieces.
  };

  void OpenCard(int index);
  void OnRewardShown();
  void OnVideoAds();
  void CheckUnlockCharacter();
  void ShowButtons(bool shown);
  void Close();

  Ref<ClipAnimation> anim;
  std::vector<Ref<Node>> spriteBgCards;
  Ref<RewardCard> rewardCard, unlockCard;
  Ref<Text> txtUnlockValue;
  Ref<Node> btnVideoAds, btnExit;
  std::vector<BlueprintItem> rewardItems;
  Action onClose;
  bool isVideoAds = false;  // This is the second pick.
  bool isOpen = false;      // This pick is made.
};

}  // namespace ember
