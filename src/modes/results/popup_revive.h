// The offer to rise again, for a video or a stored revival. The fight stands still under it while ten real seconds run
// out. The ViewManager makes it from ui/Popup/PopupRevive.
#pragma once

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "shop/rewards/video_offer.h"
#include "ui/special_popups.h"

namespace ember {

class PopupRevive final : public RevivePopupBase {
 public:
  void OnShow() override;

  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;
  void OnDeactivate() override;

  void OnRevive();
  void OnFreeRevival();
  void OnNoThank();
  void Revive();
  void GiveUp();
  void DrawCountdown();

  Ref<Image> imgProgress;
  Ref<Text> txtDesc, txtSeconds, txtRevivals;
  Ref<Node> btnNoThank, btnFreeRevival;
  VideoOffer video;
  float timer = 0;
  float shownFor = 0;   // Real seconds; a video does not hold back the way out.
  bool isPause = true;  // A video runs, or the offer is over.
};

}  // namespace ember
