// One house advert on screen. It counts down, and can be closed at any time.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "services/local/overlay.h"

namespace ember {

class AdvertScreen final : public Overlay {
 public:
  // `onClosed` learns whether the countdown ran out.
  void Play(bool rewarded, std::function<void(bool)> onClosed);

  void Bind(Binder& fields) override;

 private:
  void Tick() override;
  void Dismiss() override { Answer(stepsLeft == 0); }
  void Redraw();

  Ref<Text> txtCountdown;
  Ref<Image> imgCountdown;
  std::vector<Ref<Node>> objCounting, objWatched, objRewarded;
  int stepsLeft = 0;
};

}  // namespace ember
