/*
 * Checks which fighter clips get played and how a fighter's sound sources follow the sound setting
 * and pausing. `Heard` narrows the host's record of played sounds to clips with "fighter" in their
 * path, while `Sources` searches a fighter's whole node tree.
 */
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "engine/audio/audio_source.h"
#include "fight/fight_test.h"

namespace ember {
namespace {

class FighterSounds : public FightTest {
 protected:
  std::vector<std::string> Heard() const {
    std::vector<std::string> clips;
    for (const auto& sound : host.audio.played)
      if (sound.clip.find("fighter") != std::string::npos) clips.push_back(sound.clip);
    return clips;
  }

  static std::vector<AudioSource*> Sources(BaseCharacter& fighter) {
    std::vector<AudioSource*> sources;
    fighter.GetNode().Visit([&](Node& node) {
      if (auto* source = node.Get<AudioSource>()) sources.push_back(source);
    });
    return sources;
  }
};

TEST_F(FighterSounds, AFightThatBeganInSilenceStaysSilent) {
  // Must come before Begin: the sound is switched on again afterwards, yet the fight has to stay
  // silent and without sources.
  SetPref("SoundOn", 0);
  Begin();
  DataManager::I().isSoundOn = true;
  host.audio.played.clear();
  Hit(Control::Teleport);
  Hero().PlaySound(SoundIndex::ATK_1);
  Wait(1);
  EXPECT_THAT(Heard(), testing::IsEmpty());
  EXPECT_THAT(Sources(Hero()), testing::IsEmpty());
}

TEST_F(FighterSounds, PlayByIndexAndPauseTogether) {
  Begin();
  // Drops what was played while the fight started, so that the list holds this test's sounds
  // alone.
  host.audio.played.clear();
  Hero().PlaySound(SoundIndex::ATK_1);
  Hero().PlaySound(SoundIndex::None);
  EXPECT_THAT(Heard(), testing::ElementsAre(testing::HasSubstr("atk")));

  Hero().PlaySound(SoundIndex::KI_CHARGE_LOOP);
  Hero().OnPause();
  for (AudioSource* source : Sources(Hero())) EXPECT_FALSE(source->IsPlaying()) << source->GetNode().name;
  Hero().OnResume();
  int playing = 0;
  for (AudioSource* source : Sources(Hero())) playing += source->IsPlaying();
  // One is enough, since the short attack clip need not sound as long as the loop.
  EXPECT_GE(playing, 1);
}

}  // namespace
}  // namespace ember
