/*
 * Plays the animations of a small leg-like rig and checks three things: the notifications raised,
 * frame by frame, the positions of bones, and the sprites drawn. The fixture loads the rig and
 * writes every start, end and event into one list, which HeardIn empties after stepping. Sketch
 * stands in for a painter and keeps names and colours instead of drawing. A frame is a sixtieth of
 * a second, so times in the rig turn directly into numbers of steps.
 */
#include "engine/skeleton/skeleton.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/base/time.h"
#include "engine/render/painter.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/rig_library.h"
#include "support/game_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The leg is 50 + 50 long but the foot is only 60 below the hip, so the knee has to bend. A slot's
// colour is looked up in steps: boots leads to trim, which is red by default and blue in the skins
// that build on blue. The tests count on these times and lengths, so a change here shifts their
// numbers.
constexpr const char* kPuppet = R"({
  "folder": "fighters",
  "bones": [
    {"name": "foot", "at": [0, -60]}, {"name": "hip"}, {"name": "thigh", "parent": "hip"},
    {"name": "knee", "parent": "thigh", "at": [0, -50]},
    {"name": "ankle", "parent": "knee", "at": [0, -50], "reach": {"target": "foot"}}
  ],
  "slots": [{"part": "boot", "bone": "ankle", "color": "boots"}, {"name": "smear"}],
  "skins": {
    "default": {"colors": {"boots": "trim", "trim": "#ff0000"}},
    "blue": {"colors": {"trim": "#0000ff"}},
    "armoured": {"from": "blue", "parts": {"boot": "greave"}}
  },
  "animations": {
    "kick": {"mix": 0, "keys": [{"t": 0, "event": "go"}, {"t": 0.1, "event": "Hit", "smear": "streak"}, {"t": 0.2}]},
    "walk": {"keys": [{"t": 0}, {"t": 0.05, "event": "footstep"}, {"t": 0.1}]},
    "squat": {"mix": 0, "ease": "linear", "keys": [{"t": 0}, {"t": 1, "hip": [20, -30, 40]}]},
    "aside": {"mix": 0.2, "keys": [{"t": 0, "hip": [100, 0]}]}
  }
})";

struct Sketch final : Painter {
  // Reads the sprite without a check, so a quad without one cannot be recorded. The first corner's
  // colour stands for the whole quad.
  void DrawQuad(const Sprite* sprite, const std::array<Corner, 4>& corners, bool) override {
    sprites.push_back(sprite->name);
    colors.push_back(corners[0].color);
  }

  std::vector<std::string> sprites;
  std::vector<Color> colors;
};

class Skeletons : public EngineTest {
 protected:
  Skeletons() {
    // The file must be there before Load reads it. The skeleton itself already exists by now, as
    // members are initialised before this body runs.
    AddFile("skeletons/puppet.json", kPuppet);
    puppet.Load("puppet");
    puppet.onStart.Subscribe(&puppet, [this](auto name) { heard.push_back(fmt::format("start {}", name)); });
    puppet.onComplete.Subscribe(&puppet, [this](auto name) { heard.push_back(fmt::format("end {}", name)); });
    puppet.onEvent.Subscribe(&puppet, [this](auto, auto event) { heard.emplace_back(event); });
  }

  // With 0 frames it returns what has been heard already, such as the start that Play raises at
  // once.
  std::vector<std::string> HeardIn(int frames) {
    Step(frames);
    return std::exchange(heard, {});
  }

  Sketch Drawn() const {
    Sketch sketch;
    puppet.Draw(sketch);
    return sketch;
  }

  Skeleton& puppet = Node::Create("puppet").Add<Skeleton>();
  std::vector<std::string> heard;
};

TEST_F(Skeletons, EventsComeOnTheirFrameAndTheQueueFollows) {
  puppet.Play("kick").ThenLoop("walk");
  // The event at time 0 comes with Play itself. "Hit" at 0.1 seconds falls on the sixth frame, and
  // the end at 0.2 on the twelfth.
  EXPECT_THAT(HeardIn(0), ElementsAre("start kick", "go"));
  EXPECT_THAT(HeardIn(5), ElementsAre());
  EXPECT_THAT(HeardIn(1), ElementsAre("Hit"));
  EXPECT_THAT(HeardIn(6), ElementsAre("end kick", "start walk"));
  // A round of walk is 6 frames, so 12 hold two. Each round raises an end but no new start.
  EXPECT_THAT(HeardIn(12), ElementsAre("footstep", "end walk", "footstep", "end walk"));

  // What is queued behind a loop begins when the current round ends. Kick is last in the queue, so
  // it stays the current animation after it has stopped.
  puppet.Then("kick");
  EXPECT_THAT(HeardIn(60), ElementsAre("footstep", "end walk", "start kick", "go", "Hit", "end kick"));
  EXPECT_EQ(puppet.Current(), "kick");
  EXPECT_FALSE(puppet.IsPlaying());
}

TEST_F(Skeletons, AHandlerThatPlaysSomethingElseEndsTheOldAnimationAndItsQueue) {
  // Subscribing again as the same subscriber replaces the fixture's handler, which is why neither
  // "go" nor "Hit" is heard below.
  puppet.onEvent.Subscribe(&puppet, [this](auto, auto event) {
    if (event == "Hit") puppet.Play("squat");
  });
  // A step is then 15 / 60 = 0.25 seconds, longer than the whole kick. Once the handler has played
  // squat, the rest of that step must not raise the end of kick or start the queued walk.
  puppet.timeScale = 15;  // One step passes both the blow and the end.
  puppet.Play("kick").Then("walk");
  EXPECT_THAT(HeardIn(10), ElementsAre("start kick", "start squat", "end squat"));
}

TEST_F(Skeletons, OnlyAnUnscaledOneMovesWhileTheGameStandsStill) {
  Time::SetScale(0);
  puppet.Play("walk");
  EXPECT_THAT(HeardIn(30), ElementsAre("start walk"));
  puppet.unscaled = true;
  // Half a second would hold five rounds, but Play runs the walk once.
  EXPECT_THAT(HeardIn(30), ElementsAre("footstep", "end walk"));
}

TEST_F(Skeletons, AFootStaysPlantedAndTheKneeBendsForwardsWhicheverWayItFaces) {
  for (const float facing : {1.f, -1.f}) {
    puppet.GetNode().scale.x = facing;
    puppet.Play("squat");
    // Half of the linear squat, so the hip is halfway to (20, -30). From there the foot is about
    // 46 away, much less than the leg's 100, and the knee goes far out to the side. Multiplying by
    // facing checks the same pose mirrored.
    Step(30);
    EXPECT_LT(glm::distance(puppet.BonePosition("hip"), Vec2{10 * facing, -15}), 0.01f);
    EXPECT_LT(glm::distance(puppet.BonePosition("ankle"), Vec2{0, -60}), 0.01f);
    EXPECT_NEAR(glm::distance(puppet.BonePosition("knee"), puppet.BonePosition("hip")), 50, 0.01f);
    EXPECT_GT(puppet.BonePosition("knee").x * facing, 20);
  }
}

TEST_F(Skeletons, PosesBlendWithoutAJumpUnlessTheTrackWasCleared) {
  puppet.Play("kick").Play("aside");
  // Four of the 12 frames of a 0.2 second mix, so the hip is still on its way to 100.
  Step(4);
  const float midway = puppet.BonePosition("hip").x;
  EXPECT_THAT(midway, testing::AllOf(testing::Gt(10), testing::Lt(90)));
  puppet.Play("walk");
  // Compared before any step: the new animation must begin from the pose as it stands, in the
  // middle of a mix.
  EXPECT_FLOAT_EQ(puppet.BonePosition("hip").x, midway);

  puppet.Clear();
  EXPECT_EQ(puppet.Current(), "");
  puppet.Play("aside");
  // After Clear there is no pose left to blend from, so the mix of 0.2 seconds is skipped and the
  // hip is at 100 at once.
  EXPECT_FLOAT_EQ(puppet.BonePosition("hip").x, 100);
}

TEST_F(Skeletons, SkinsAndKeysChooseWhatIsDrawnAndMovingLeavesFadingAfterImages) {
  // One colour, because the smear slot has no part until a key of kick gives it one.
  EXPECT_THAT(Drawn().colors, ElementsAre(Color{1, 0, 0}));
  puppet.Play("kick");
  puppet.SetSkin("armoured");
  Step(6);
  EXPECT_THAT(Drawn().sprites, ElementsAre("fighters/greave", "fighters/streak"));
  EXPECT_THAT(Drawn().colors, ElementsAre(Color{0, 0, 1}, Color{}));

  puppet.ShowAfterImages(true);
  Step(1);
  // Each image repeats both sprites, so 4 is the figure and one image, and 8 further down is the
  // figure and three.
  EXPECT_EQ(Drawn().sprites.size(), 4u) << "the trail begins where it is switched on";
  Step(10);
  EXPECT_EQ(Drawn().sprites.size(), 2u) << "standing still leaves no more";
  for (int step = 0; step < 10; ++step) {
    puppet.GetNode().position.x += 10;
    Step(1);
  }
  EXPECT_EQ(Drawn().sprites.size(), 8u) << "three images trail the run";
  puppet.ShowAfterImages(false);
  Step(20);
  EXPECT_EQ(Drawn().sprites.size(), 2u);
}

TEST_F(Skeletons, MistakesAreNamed) {
  const struct {
    const char *json, *message;
  } cases[] = {
      {R"({"bones": [{"name": "arm", "parent": "torso"}]})", "no bone 'torso'"},
      {R"({"animations": {"a": {"keys": [{"t": 0, "lid": 5}]}}})", "no bone 'lid'"},
      {R"({"animations": {"a": {"keys": [{"t": 0}, {"t": 0}]}}})", "times must"},
      {R"({"poses": {"p": {"pose": "p"}}, "rest": "p"})", "made from itself"},
      {R"({"skins": {"s": {"from": "s"}}})", "made from itself"},
      {R"({"slots": [{"part": "nothing"}]})", "no sprite 'nothing'"},
      {R"({"rig": "puppet", "skin": "green"})", "no skin 'green'"},
  };
  int index = 0;
  // The case that names the rig "puppet" relies on the file that the fixture has added.
  for (const auto& c : cases) {
    const std::string path = fmt::format("bad{}", index++);
    AddFile("skeletons/" + path + ".json", c.json);
    EXPECT_THAT([&] { RigLibrary::I().Check(path); }, ThrowsMessage<ContentError>(HasSubstr(c.message))) << c.json;
  }
  EXPECT_THAT([&] { puppet.Play("dance"); }, ThrowsMessage<ContentError>(HasSubstr("no animation 'dance'")));
}

TEST_F(Skeletons, FightersShareOneRigAndHavePortraits) {
  EXPECT_EQ(RigLibrary::I().Get("characters/DataAssets/Players/13").rig,
            RigLibrary::I().Get("characters/DataAssets/Enemys/59").rig);
  const Sprite& plain = Resources::I().GetSprite("portraits/h0_0");
  EXPECT_EQ(plain.size, Vec2{128});
  // The second portrait is made of more layers than the plain one, though both come from the same
  // kind of name.
  EXPECT_GT(Resources::I().GetSprite("portraits/h0_2").layers.size(), plain.layers.size());
  // An unknown name gives null here instead of an exception.
  EXPECT_EQ(Resources::I().FindSprite("portraits/nobody"), nullptr);
}

}  // namespace
}  // namespace ember
