// A button's way to a rewarded video: asking again while one runs does nothing, so it never pays twice.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/base/ref.h"
#include "services/ads_manager.h"

namespace ember {

class VideoOffer final : public Object {
 public:
  void Show(std::string_view location, std::function<void(bool watched)> onClosed) {
    if (std::exchange(running, true)) return;
    AdsManager::Instance().ShowRewardBasedVideo(
        location, [self = Ref<VideoOffer>(this), onClosed = std::move(onClosed)](bool watched) {
          if (!self) return;
          self->running = false;
          onClosed(watched);
        });
  }

  bool IsRunning() const { return running; }

 private:
  bool running = false;
};

}  // namespace ember
