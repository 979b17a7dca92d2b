// The host's loudspeaker. It only makes sound: the engine keeps track of what is playing, so the game behaves the same
// with any device, or with none.
#pragma once

#include <memory>
#include <string>

namespace ember::platform {

struct AudioClip {
  std::string name;
  std::string ogg;
  float seconds = 0;
};

// One playing of a clip, which ends at the latest when this is destroyed. It must not outlive its device.
class Voice {
 public:
  struct Settings {
    float volume = 1, pitch = 1;
    bool loop = false, paused = false;

    bool operator==(const Settings&) const = default;
  };

  virtual ~Voice() = default;
  virtual void Change(const Settings& settings) = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Null when the clip cannot be sounded just now.
  virtual std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip, const Voice::Settings& settings) = 0;
};

}  // namespace ember::platform
