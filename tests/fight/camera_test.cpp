#include "battle/camera_fx_handle.h"
#include "battle/map_info.h"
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
};

TEST_F(BattleCamera, ZoomsOutAsTheFightersPartAndStaysOnTheMap) {
  Begin();
  const float nearest = SettledView(60, 0).Size().y, farthest = SettledView(400, -200).Size().y;
  EXPECT_LT(nearest, farthest);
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
  EXPECT_NEAR(view.Size().y, 120, 0.1);
  EXPECT_NEAR(view.Centre().x, 200, 0.1);
}

}  // namespace
}  // namespace ember
