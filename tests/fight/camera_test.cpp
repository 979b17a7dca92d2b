/*
 * Measures what the battle camera shows and how far it shakes. `SettledView` places the fighters
 * and waits for the zoom to come to rest before it reads the view. `Tremor` compares positions
 * with `rest`, so a test must store that before the first blow.
 */
#include "battle/camera_fx_handle.h"

#include <algorithm>

#include "battle/camera_shake.h"
#include "battle/map_info.h"
#include "engine/base/time.h"
#include "fight/fight_test.h"

namespace ember {
namespace {

class BattleCamera : public FightTest {
 protected:
  Rect SettledView(float distance, float heroX) {
    StandApart(distance, heroX);
    Wait(3);
    return CameraFxHandle::I().FightSpace();
  }

  // The farthest that the shaken camera strays from where it rests, over that time.
  float Tremor(float seconds) {
    const Node& shaken = CameraFxHandle::I().GetNode().GetInChildren<CameraShake>()->GetNode();
    float most = 0;
    // Time is counted in steps here, so the loop also ends while the game's time scale is 0.
    for (float time = 0; time < seconds; time += Time::kStep) {
      Step();
      most = std::max(most, glm::length(shaken.position - rest));
    }
    return most;
  }

  Vec2 rest{0};
};

TEST_F(BattleCamera, ZoomsOutAsTheFightersPartAndStaysOnTheMap) {
  Begin();
  const float nearest = SettledView(60, 0).Size().y, farthest = SettledView(400, -200).Size().y;
  EXPECT_LT(nearest, farthest);
  // Up to 180 apart the view stays at its nearest. 290 is midway between 180 and 400, and so is
  // the view's height.
  EXPECT_NEAR(SettledView(180, 0).Size().y, nearest, 0.1);
  EXPECT_NEAR(SettledView(290, -100).Size().y, (nearest + farthest) / 2, 0.1);

  const MapInfo& map = MapInfo::Current();
  const Rect corner = SettledView(50, map.left + 20);
  EXPECT_NEAR(corner.min.x, map.left - 20, 0.1);
  EXPECT_NEAR(corner.min.y, map.ground - 20, 0.1);
}

TEST_F(BattleCamera, ACloseUpIgnoresTheOtherFighter) {
  Begin();
  CameraFxHandle::I().ShowP2(60);
  const Rect view = SettledView(400, -200);
  // The height is twice the 60 asked for. The hero stands at -200 and the foe 400 further on, at
  // 200.
  EXPECT_NEAR(view.Size().y, 120, 0.1);
  EXPECT_NEAR(view.Centre().x, 200, 0.1);
}

TEST_F(BattleCamera, ABlowShakesItBrieflyAndAHardOneLongerUnlessTheGameStandsStill) {
  Begin();
  rest = CameraFxHandle::I().GetNode().GetInChildren<CameraShake>()->GetNode().position;
  Hero().OnGetHit(Blow(1), {});
  EXPECT_GT(Tremor(0.1f), 0);
  Wait(0.1f);
  EXPECT_EQ(Tremor(0.5f), 0);

  Hero().OnGetHit(Blow(1), {});
  Wait(0.05f);
  Hero().OnGetHit(Blow(1, HitType::Hard), {});  // Starts again, at full strength.
  // From the hard blow, the shaking is sought between 0.3 and 0.45 seconds and must be over by
  // 0.55.
  Wait(0.3f);
  EXPECT_GT(Tremor(0.15f), 0);
  Wait(0.1f);
  EXPECT_EQ(Tremor(0.5f), 0);

  Hero().OnGetHit(Blow(1, HitType::Hard), {});
  const float frozen = Tremor(Time::kStep);
  Time::SetScale(0);
  EXPECT_GT(frozen, 0);
  // With time stopped, the camera must keep the offset of that one step, neither shaking on nor
  // settling.
  EXPECT_EQ(Tremor(1), frozen);
  Time::SetScale(1);
  Wait(0.6f);
  EXPECT_EQ(Tremor(0.5f), 0);
}

}  // namespace
}  // namespace ember
