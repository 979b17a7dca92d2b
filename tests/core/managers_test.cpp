/*
 * Checks that sound follows the player's switches and that scene singletons are found, created,
 * replaced and dropped at the right times. The audio test reads the host's list of played clips;
 * the singleton tests load an empty scene to see what survives.
 */
#include "core/audio_manager.h"
#include "core/global_data.h"
#include "core/scene_index.h"
#include "support/data_test.h"

namespace ember {
namespace {

using Audio = DataTest;
using Singletons = EngineTest;

TEST_F(Audio, RespectsThePlayersSwitches) {
  AudioManager& audio = AudioManager::I();
  audio.PlayMusic(MusicIndex::WORLDMAP);
  audio.PlaySound(MenuSoundIndex::STAR_1);
  audio.PlaySound(MenuSoundIndex::None);

  Data().isMusicOn = Data().isSoundOn = false;
  // With the switch off a new track is refused, but the one already running goes on.
  audio.PlayMusic(MusicIndex::BATTLE);
  audio.PlaySound(MenuSoundIndex::CLICK);
  EXPECT_TRUE(audio.isMusicPlaying());

  Data().isMusicOn = true;
  audio.StopMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  // Without an argument the last accepted track starts again: worldmap, not the refused BATTLE.
  audio.PlayMusic();

  std::vector<std::string> played;
  for (const auto& sound : host.audio.played) played.push_back(sound.clip);
  EXPECT_THAT(played, testing::ElementsAre("music/worldmap", "sounds/menu/star_1", "music/worldmap"));
}

struct Keeper final : SceneSingleton<Keeper> {};
struct Manual final : ManualSceneSingleton<Manual> {};

TEST_F(Singletons, AreFoundOrMadeAndGoWithTheirScene) {
  Keeper& placed = Node::Create("Placed").Add<Keeper>();
  EXPECT_EQ(&Keeper::I(), &placed);
  Manual& first = Node::Create("First").Add<Manual>();
  Node::Create("Second").Add<Manual>();
  EXPECT_EQ(Manual::I().Get(), &first);

  Scenes::I().LoadNow(SceneIndex::EmptyScene);
  EXPECT_FALSE(Manual::I());
  // Asked before I(), which would create a new Keeper and hide that the old one went with its
  // scene.
  EXPECT_EQ(Keeper::Existing(), nullptr);
  EXPECT_EQ(Keeper::I().GetNode().name, "[@Keeper]");
}

TEST_F(Singletons, ANewerKeptNodeReplacesItsNamesakeExceptForTheEventSystem) {
  for (const std::string name : {"Kept manager", "!EventSystem"}) {
    // These references turn null when their node is destroyed, which is how the survivor is told
    // apart after the load.
    const Ref<Node> older = &Node::Create(name), newer = &Node::Create(name);
    older->Add<GlobalData>();
    newer->Add<GlobalData>();
    Scenes::I().LoadNow(SceneIndex::EmptyScene);
    EXPECT_EQ(older != nullptr, name == "!EventSystem");
    EXPECT_EQ(newer != nullptr, name != "!EventSystem");
  }
}

}  // namespace
}  // namespace ember
