// The cards that follow a level's first clear: one is free, and each of the others costs a video. The battle activates
// it, and goes on when it has deactivated itself.
#pragma once

#include <vector>

#include "shop/luck/lucky_card.h"
#include "shop/rewards/video_offer.h"

namespace ember {

class PopupLuckyCard final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnActivate() override;
  void OnOpenCard(int id);
  Routine OpenCard(int id);
  Routine Close();
  bool IsBusy() const { return isOpening || isClosing || video.IsRunning(); }
  bool AreAllWon() const;

  std::vector<Ref<LuckyCard>> cardItems;
  Ref<CardItem2> bestPrize;
  Ref<Node> btnClose;
  Ref<Text> txtNote, txtHint;
  VideoOffer video;
  bool isOpening = false, isClosing = false;
};

}  // namespace ember
