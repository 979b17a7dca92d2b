// A loudspeaker that makes no sound and remembers what it was asked to play.
#pragma once

#include <vector>

#include "platform/audio_device.h"

namespace ember::platform {

class SilentAudio final : public AudioDevice {
 public:
  struct Played {
    std::string clip;
    Voice::Settings settings;  // As it began.
  };

  std::vector<Played> played;  // The latest ones, oldest first.

  std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip, const Voice::Settings& settings) override {
    if (played.size() == kRemembered) played.erase(played.begin());
    played.push_back({clip->name, settings});
    return nullptr;
  }

 private:
  static constexpr std::size_t kRemembered = 256;
};

}  // namespace ember::platform
