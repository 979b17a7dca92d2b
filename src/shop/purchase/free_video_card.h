// The card of a store tab that gives something for a video, and then counts down to the next.
#pragma once

#include <string_view>

#include "data/current_user.h"
#include "engine/text/text.h"
#include "shop/rewards/video_offer.h"

namespace ember {

class FreeVideoCard final : public Component {
 public:
  void Setup(CooldownTimer CurrentUser::*timer, int amount);
  bool IsReady() const { return !Timer().IsCounDown(); }
  void Watch(std::string_view location, Action grant);  // Does nothing unless it is ready.

  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;
  CooldownTimer& Timer() const { return CurrentUser::main().*schedule; }

  CooldownTimer CurrentUser::*schedule = nullptr;
  Ref<Node> objReady, objWaiting;
  Ref<Text> txtTimer, txtAmount;
  VideoOffer video;
};

}  // namespace ember
