/*
 * Loads Ogg Vorbis clips by name and works out their length from the raw bytes, without decoding
 * them. The first Get of a name reads and measures the file, and later ones return the cached
 * clip. A failed load throws before anything is cached, so the next call tries again.
 */
#include "engine/audio/audio_clips.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/base/log.h"
#include "platform/host.h"

namespace ember {
namespace {

std::uint32_t WordAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t word = 0;
  // Copied bytewise because the offset need not be aligned. A word that would reach past the end
  // reads as 0.
  if (offset + sizeof word <= bytes.size()) std::memcpy(&word, bytes.data() + offset, sizeof word);
  return word;
}

// The first page holds the sample rate and the last page the count of samples. Zero for anything but Ogg Vorbis.
float SecondsOf(std::string_view ogg) {
  constexpr std::size_t kRateOffset = 40, kCountOffset = 6;
  // The lengths are explicit because the text contains a zero byte.
  constexpr std::string_view kLastPage{"OggS\0\4", 6}, kLastPageContinued{"OggS\0\5", 6};
  std::size_t lastPage = ogg.rfind(kLastPage);
  if (lastPage == std::string_view::npos) lastPage = ogg.rfind(kLastPageContinued);
  const std::uint32_t rate = WordAt(ogg, kRateOffset);
  if (lastPage == std::string_view::npos || rate == 0) return 0;
  // For example, 441000 samples at a rate of 44100 make 10 seconds.
  return static_cast<float>(WordAt(ogg, lastPage + kCountOffset)) / static_cast<float>(rate);
}

}  // namespace

const std::shared_ptr<const platform::AudioClip>& AudioClips::Get(std::string_view name) {
  if (const auto known = clips.find(name); known != clips.end()) return known->second;

  auto ogg = CurrentHost().Content().Read(fmt::format("audio/{}.ogg", name));
  if (!ogg) throw ContentError(fmt::format("there is no audio clip '{}'", name));
  const float seconds = SecondsOf(*ogg);
  if (seconds <= 0) throw ContentError(fmt::format("the audio clip '{}' is empty or not Ogg Vorbis", name));
  platform::AudioClip clip{std::string(name), std::move(*ogg), seconds};
  return clips.emplace(name, std::make_shared<platform::AudioClip>(std::move(clip))).first->second;
}

}  // namespace ember
