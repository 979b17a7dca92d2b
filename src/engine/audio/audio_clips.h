// The run's sounds and music, read on first use and kept compressed.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/run.h"
#include "platform/audio_device.h"

namespace ember {

class AudioClips final {
 public:
  static AudioClips& I() { return RunState<AudioClips>(); }

  // `name` is a path under audio/, without extension. Throws a ContentError if that is no Ogg Vorbis file.
  const std::shared_ptr<const platform::AudioClip>& Get(std::string_view name);

 private:
  std::map<std::string, std::shared_ptr<const platform::AudioClip>, std::less<>> clips;
};

}  // namespace ember
