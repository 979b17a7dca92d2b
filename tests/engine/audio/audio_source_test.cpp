/*
 * Plays a clip through a source on a node and follows IsPlaying as simulated time passes, through
 * pauses, loops, deactivation and a missing clip.
 */
#include "engine/audio/audio_source.h"

#include "support/game_test.h"

namespace ember {
namespace {

class Sound : public EngineTest {
 protected:
  Sound() { source.clip = "sounds/menu/you_win"; }

  AudioSource& source = Node::Create("Speaker").Add<AudioSource>();
};

TEST_F(Sound, PlaysForItsLengthAtItsPitchNotCountingPauses) {
  source.pitch = 2;
  source.Play();
  // At pitch 2 this uses up 0.8 of the clip. The pause adds nothing, and the last 0.15 brings it
  // to 1.1, past the end.
  Wait(source.Length() * 0.4f);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  Wait(source.Length());
  source.Resume();
  EXPECT_TRUE(source.IsPlaying());
  Wait(source.Length() * 0.15f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(host.audio.played, testing::SizeIs(1));
}

TEST_F(Sound, ALoopEndsWithItsNodeAndAMissingClipIsAnError) {
  source.loop = true;
  source.Play();
  Wait(source.Length() * 2.5f);
  EXPECT_TRUE(source.IsPlaying());
  source.SetActive(false);
  // Switching the node back on does not restart the sound.
  source.SetActive(true);
  EXPECT_FALSE(source.IsPlaying());

  ExpectError("no audio clip 'nowhere'");
  source.clip = "nowhere";
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace ember
