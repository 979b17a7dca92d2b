// Sound through OpenAL. Short clips are decoded once and kept; long ones are decoded a little ahead of the ear. Without
// a sound card it stays silent.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio_device.h"

namespace ember::platform {

class OpenAlDevice final : public AudioDevice {
 public:
  OpenAlDevice();
  ~OpenAlDevice() override;
  OpenAlDevice(const OpenAlDevice&) = delete;
  OpenAlDevice& operator=(const OpenAlDevice&) = delete;

  std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip, const Voice::Settings& settings) override;

  void Update();  // Once a frame.
  void SetSuspended(bool on);

 private:
  class Source;

  ALuint Decoded(const std::shared_ptr<const AudioClip>& clip);

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::map<std::string, ALuint> decoded;
  std::vector<Source*> sources;
  bool suspended = false;
};

}  // namespace ember::platform
