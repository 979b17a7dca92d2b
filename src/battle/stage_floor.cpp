/*
 * Draws the floor as rows of quads, projected by hand from the camera's position on each draw. A
 * row's two edges are distances from the eye; dividing by them narrows the far tiles and lifts
 * them towards the horizon. Columns are counted from the world's origin, so tiles keep their
 * places while the camera moves.
 */
#include "battle/stage_floor.h"

#include <cmath>

#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kHorizon = 72;
constexpr int kRows = 6;
// Distances from the eye; the fighters stand at 1. The far edge comes out at height 12, the near one at -78.
constexpr float kFar = 1.2f, kNear = 0.48f;

// From 0 to 1, in no pattern that the eye picks up.
float Age(int row, int column) { return static_cast<float>(((column * 7 + row * 3) % 5 + 5) % 5) / 4; }

}  // namespace

void StageFloor::Bind(Binder& fields) {
  Graphic::Bind(fields);
  fields.Required("sprite", sprite);
  fields.Required("farTint", farTint);
  fields.Value("tileWidth", tileWidth);
  fields.Value("stagger", stagger);
  fields.Value("wear", wear);
}

void StageFloor::Draw(Painter& painter) const {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  // The parent's position is taken, so an offset of the camera against it does not shift the
  // perspective.
  const float eye = camera->GetNode().Parent()->WorldPosition().x;
  const float halfView = camera->orthographicSize * Screen::Aspect() + tileWidth / 2;
  const Rect& uv = sprite->uv;
  for (int row = 0; row < kRows; ++row) {
    const float back = static_cast<float>(row) / kRows, front = static_cast<float>(row + 1) / kRows;
    // The back edge is the farther one and shows the most floor, so its reach serves the whole
    // row: 1.2 half views for row 0.
    const float shift = stagger * static_cast<float>(row), reach = halfView * Lerp(kFar, kNear, back);
    const int last = static_cast<int>(std::floor((eye + reach) / tileWidth - shift));
    // Rounds down left of the origin too: -0.5 gives column -1, where a cast alone would give 0
    // and leave a gap.
    for (int column = static_cast<int>(std::floor((eye - reach) / tileWidth - shift)); column <= last; ++column) {
      const auto corner = [&](int side, float nearness, Vec2 texel) {
        const float distance = Lerp(kFar, kNear, nearness);
        const float x = (static_cast<float>(column + side) + shift) * tileWidth;
        const Color color = Lerp(farTint, tint, nearness);
        // At distance 1 a point keeps its x and gets height 0; at 1.08, the front of row 0, the
        // height is about 5.3. Wear scales the tone by Age's share and leaves alpha as it was.
        return Painter::Corner{{eye + (x - eye) / distance, kHorizon * (1 - 1 / distance)},
                               texel,
                               (color * (1 - wear * Age(row, column))).WithAlpha(color.a)};
      };
      painter.DrawQuad(sprite,
                       {corner(0, front, uv.min), corner(1, front, {uv.max.x, uv.min.y}), corner(1, back, uv.max),
                        corner(0, back, {uv.min.x, uv.max.y})},
                       additive);
    }
  }
}

}  // namespace ember
