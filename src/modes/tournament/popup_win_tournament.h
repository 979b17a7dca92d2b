// Follows each won fight of the tournament: it pays the round's coins, once more for a video, and leads back to the
// bracket. One instance serves the whole run.
#pragma once

#include "engine/text/text.h"
#include "shop/rewards/video_offer.h"
#include "ui/special_popups.h"

namespace ember {

class PopupWinTournament final : public WinTournamentPopupBase {
 public:
  void Show() override;

  void Bind(Binder& fields) override;

 private:
  Routine ShowNoThank();
  void Pay() const;
  void OnX2();
  void OnNext();

  Ref<Text> txtCoinReward;
  Ref<Node> imgCoin, objX2, objNOThank, objNext;
  int coinReward = 0;
  VideoOffer video;
};

}  // namespace ember
