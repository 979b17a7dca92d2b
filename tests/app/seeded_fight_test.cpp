// The phone's browser runs the same fight from tests/web/seeded_fight.json and checks the same end (tests/web/).
#include <fstream>

#include <nlohmann/json.hpp>

#include "driver/look.h"
#include "driver/source_folder.h"
#include "support/game_test.h"

namespace ember {
namespace {

using Kind = platform::InputEvent::Kind;

constexpr int kTapFrames = 3;

TEST_F(GameTest, ASeededFightEndsAsItDoesInTheBrowser) {
  std::ifstream file(SourceFolder() / "tests/web/seeded_fight.json");
  const auto fight = nlohmann::json::parse(file);
  host.options.seed = fight["seed"];
  host.screen = {fight["screen"][0], fight["screen"][1]};
  Launch();

  // A touch is one finger, in pixels; a hold and a drag last the frames they name, and taps are a number of taps, each
  // followed by the same wait.
  const auto touch = [this](Kind kind, float x, float y) { Send({.kind = kind, .x = x, .y = y}); };
  for (const auto& step : fight["touches"]) {
    const std::string verb = step[0];
    if (verb == "wait") {
      Step(step[1]);
    } else if (verb == "drag") {
      touch(Kind::TouchDown, step[1], step[2]);
      Step(2);
      touch(Kind::TouchMove, float{step[1]} + float{step[3]}, float{step[2]} + float{step[4]});
      Step(step[5]);
      touch(Kind::TouchUp, float{step[1]} + float{step[3]}, float{step[2]} + float{step[4]});
    } else if (verb == "taps") {
      for (int tap = 0; tap < step[3]; ++tap) {
        touch(Kind::TouchDown, step[1], step[2]);
        Step(kTapFrames);
        touch(Kind::TouchUp, step[1], step[2]);
        Step(step[4]);
      }
    } else {
      touch(Kind::TouchDown, step[1], step[2]);
      Step(verb == "hold" ? int{step[3]} : kTapFrames);
      touch(Kind::TouchUp, step[1], step[2]);
    }
  }

  nlohmann::json seen;
  for (const std::string name : fight["seen"]) seen[name] = nlohmann::json::parse(sight::Look(name));
  EXPECT_EQ(seen, fight.value("end", nlohmann::json())) << "the end that this host reached:\n" << seen.dump();
}

}  // namespace
}  // namespace ember
