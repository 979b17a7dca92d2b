/*
 * Decodes an Ogg Vorbis clip from memory, a stretch of seconds at a time. The decoder reads the
 * clip's own bytes, so the object holds a share in the clip. If the data cannot be opened, Read
 * gives no samples.
 */
#include "platform/openal/ogg_decoder.h"

#include <algorithm>
#include <utility>

// Last, because it leaks macros with one-letter names.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

namespace ember::platform {

OggDecoder::OggDecoder(std::shared_ptr<const AudioClip> source) : clip(std::move(source)) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(clip->ogg.data());
  vorbis = stb_vorbis_open_memory(bytes, static_cast<int>(clip->ogg.size()), nullptr, nullptr);
  if (!vorbis) return;
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  channels = std::min(info.channels, 2);
  rate = static_cast<int>(info.sample_rate);
}

OggDecoder::~OggDecoder() { stb_vorbis_close(vorbis); }

const std::vector<std::int16_t>& OggDecoder::Read(float seconds, bool loop) {
  // Half a second of stereo at 44100 Hz is 22050 frames, so 44100 samples. Multiplying by the
  // channels last keeps frames whole.
  const int wanted = vorbis ? static_cast<int>(seconds * static_cast<float>(rate)) * channels : 0;
  samples.resize(wanted);
  int filled = 0;
  for (bool rewound = false; filled < wanted;) {
    const int frames = stb_vorbis_get_samples_short_interleaved(vorbis, channels, &samples[filled], wanted - filled);
    filled += frames * channels;
    // No frames means the end. A clip that yields none right after a rewind stops here instead of
    // looping forever.
    if (frames == 0 && (!loop || rewound)) break;
    rewound = frames == 0 && stb_vorbis_seek_start(vorbis);
    if (frames == 0 && !rewound) break;
  }
  // Fewer samples than asked for mean that decoding stopped early. The next Read overwrites this
  // buffer.
  samples.resize(filled);
  return samples;
}

}  // namespace ember::platform
