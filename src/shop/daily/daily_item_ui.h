// One day of the gift calendar.
#pragma once

#include <string_view>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "shop/rewards/video_offer.h"

namespace ember {

class DailyItemUI final : public Component {
 public:
  enum class State { Later, Today, Taken, ByVideo };

  // A press runs `onClaim` on today's cell, and after a video on tomorrow's.
  void Show(State shown, std::string_view icon, int value, Action onClaim, bool isHero0);
  void Claimed() { SetState(State::Taken); }
  void SetInteractable(bool on) { btnGet->interactable = on; }
  void Localize();

  void Bind(Binder& fields) override;

 private:
  void SetState(State shown);
  void OnGet();

  Ref<Button> btnGet;
  Ref<Image> imgIcon;
  Ref<Text> txtValue, txtTimer;
  Ref<Node> objHero0, objTarget, objDone, objAds;
  int day = 0;
  State state = State::Later;
  Action claim;
  VideoOffer video;
};

}  // namespace ember
