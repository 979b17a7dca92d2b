/*
 * Decodes a real clip once and in a loop, then feeds the decoder nonsense.
 */
#include "platform/openal/ogg_decoder.h"

#include "engine/audio/audio_clips.h"
#include "support/game_test.h"

namespace ember::platform {
namespace {

using OggDecoding = EngineTest;

TEST_F(OggDecoding, GivesTheClipsLengthAndLoopsWithoutAGap) {
  const auto clip = AudioClips::I().Get("sounds/menu/coin");
  OggDecoder once(clip), looping(clip);
  const std::vector<std::int16_t> whole = once.Read(clip->seconds * 2, false);
  // Samples of all channels are interleaved, so the count is divided by channels and rate.
  EXPECT_NEAR(static_cast<float>(whole.size()) / once.Channels() / once.Rate(), clip->seconds, 0.001);

  const std::vector<std::int16_t>& repeated = looping.Read(clip->seconds * 2.5f, true);
  ASSERT_GT(repeated.size(), whole.size() * 2);
  // The second pass must start at the very next sample.
  EXPECT_TRUE(std::equal(whole.begin(), whole.end(), repeated.begin() + whole.size()));

  // Even a looping read must end when nothing can be decoded.
  OggDecoder broken(std::make_shared<AudioClip>(AudioClip{"broken", "OggS and nonsense", 1}));
  EXPECT_THAT(broken.Read(1, true), testing::IsEmpty());
}

}  // namespace
}  // namespace ember::platform
