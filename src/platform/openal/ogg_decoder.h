// Turns a clip into 16-bit samples, piece by piece. One that cannot be decoded has no samples.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio_device.h"

struct stb_vorbis;

namespace ember::platform {

class OggDecoder final {
 public:
  explicit OggDecoder(std::shared_ptr<const AudioClip> source);
  ~OggDecoder();
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;

  int Channels() const { return channels; }
  int Rate() const { return rate; }

  // The next samples, interleaved, valid until the next call. There are fewer than asked for only at the end.
  const std::vector<std::int16_t>& Read(float seconds, bool loop);

 private:
  std::shared_ptr<const AudioClip> clip;
  stb_vorbis* vorbis = nullptr;
  int channels = 1, rate = 44100;
  std::vector<std::int16_t> samples;
};

}  // namespace ember::platform
