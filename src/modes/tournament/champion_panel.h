// The champion's reward: gems, a hero's fragments and a soul stone, or twice as much for a video. It is paid once for a
// bracket, and offered at every visit until it is taken.
#pragma once

#include <array>
#include <vector>

#include "shop/rewards/card_item2.h"
#include "shop/rewards/video_offer.h"

namespace ember {

class HeroUIManager;

class ChampionPanel final : public Component {
 public:
  void Show();
  void OnNoThank();

  void Bind(Binder& fields) override;

 private:
  Routine IEShowWin();
  void OnX2Reward();
  Routine PayDouble();
  void Pay();

  std::array<Reward, 3> prizes;
  std::vector<Ref<CardItem2>> cards;
  Ref<HeroUIManager> heroUI;
  Ref<Node> objNoThanks, btnX2Reward;
  VideoOffer video;
};

}  // namespace ember
