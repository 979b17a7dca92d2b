/*
 * Draws each of the six stages with the fighters at the edges of the arena, and counts the pixels
 * that no scenery covers.
 */
#include "battle/battle_test.h"
#include "battle/camera_fx_handle.h"
#include "engine/render/renderer.h"

namespace ember {
namespace {

int BarePixels(const Picture& picture) {
  int bare = 0;
  // Adds red, green and blue and skips alpha. Pure black counts as bare, so scenery in view must
  // not contain it.
  for (std::size_t at = 0; at < picture.rgba.size(); at += 4)
    bare += picture.rgba[at] + picture.rgba[at + 1] + picture.rgba[at + 2] == 0;
  return bare;
}

TEST_F(BattleTest, EveryStageFillsTheWidestViewWhereverTheCameraGoes) {
  struct Shot {
    Vec2 hero, foe;
    float closeUp = 0;
  };
  host.screen = {210, 90};
  for (int stage = 1; stage <= 6; ++stage) {
    if (stage > 1) UseStage(*this, stage);
    Begin();
    for (const auto& shot :
         {Shot{{-380, 32}, {40, 32}}, Shot{{380, 290}, {-40, 290}}, Shot{{380, 190}, {300, 190}},
          Shot{{-380, 290}, {-300, 290}}, Shot{{-380, 32}, {0, 32}, 50}, Shot{{380, 290}, {0, 32}, 50}}) {
      if (shot.closeUp > 0) CameraFxHandle::I().ShowP1(shot.closeUp);
      for (int step = 0; step < 90; ++step) {
        // Both are put back before each step, so that neither drifts while the camera settles over
        // 90 steps.
        Hero().SetPosition(shot.hero);
        Foe().SetPosition(shot.foe);
        Step();
      }
      EXPECT_EQ(BarePixels(Draw().ReadPicture()), 0)
          << "stage " << stage << " at " << shot.hero.x << " " << shot.hero.y;
    }
    Quit();
  }
}

}  // namespace
}  // namespace ember
