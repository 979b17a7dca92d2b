// The victory popup of a team fight. The first win over a chapter's trio pays a spin ticket, a later one perhaps gems,
// and each offers coins for a video. Each battle scene has one, which is used once.
#pragma once

#include "battle/result_popup.h"
#include "shop/rewards/card_item2.h"
#include "shop/rewards/video_offer.h"

namespace ember {

class TrioFigures;

class PopupWin3vs3 final : public ResultPopup {
 public:
  void Show() override;

  void Bind(Binder& fields) override;

 private:
  Routine Claim(CardItem2& tile, Reward reward);
  Routine ActiveNothank();
  void OnGetCoin();
  void OnNothank();
  void OnHome();

  Ref<TrioFigures> beatenTrio;
  Ref<CardItem2> objTicket, objGem, objCoin;
  Ref<Text> txtGetCoin;
  Ref<Node> objNoGems, objGetCoin, objNothank, objGroupButton;
  int _coin = 0;
  VideoOffer video;
};

}  // namespace ember
