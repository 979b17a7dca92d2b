/*
 * A routine started at each activation rebuilds the bolt, holds it briefly and starts over. All
 * the lines get the same points, so they lie on top of each other as layers of one bolt.
 */
#include "fight/skills/looks/lightning_bolt.h"

#include "engine/base/random.h"
#include "engine/render/line.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr int kBends = 12;
constexpr float kHold = 0.06f;

}  // namespace

void LightningBolt::Bind(Binder& fields) {
  fields.Required("length", length);
  fields.Required("spread", spread);
  lines = GetNode().GetAllInChildren<Line>();
}

void LightningBolt::OnActivate() { Start(Flicker()); }

Routine LightningBolt::Flicker() {
  Random& dice = Random::Looks();
  for (;;) {
    for (Line* line : lines) line->points.assign(1, Vec2{0});
    for (int bend = 1; bend <= kBends; ++bend) {
      // A bend slips back by at most half a step, so the points stay in order: with a length of
      // 1200, bend 3 lies between 250 and 300.
      const float along = (static_cast<float>(bend) - dice.Range(0.f, 0.5f)) / kBends;
      const float side = (bend % 2 == 0 ? spread : -spread) * dice.Range(-0.3f, 1.f);
      for (Line* line : lines) line->points.emplace_back(along * length, side);
    }
    co_await Seconds(kHold);
  }
}

}  // namespace ember
