/*
 * Lays the lines and the collider upright along the node once, then swings the whole node, so that
 * picture, collider and cast turn together.
 */
#include "fight/skills/ultra_beam_vegeto.h"

#include "engine/base/time.h"
#include "engine/render/line.h"
#include "engine/scene/binder.h"
#include "fight/base_character.h"

namespace ember {
namespace {

constexpr float kColliderWidth = 15;

}  // namespace

void UltraBeamVegeto::Bind(Binder& fields) {
  ClashStarter::Bind(fields);
  fields.Value("delayScale", delayScale);
  fields.Child("tfStart", tfStart);
  fields.Child("tfEnd", tfEnd);
  fields.Children("lineRenderer", lineRenderer);
}

void UltraBeamVegeto::Begin() {
  ClashStarter::Begin();
  _skillDirect = owner->Flip() ? -1 : 1;
  GetNode().rotation = AngleOf(owner->Up()) - 90;
  tfEnd->position = tfStart->position + Vec2{0, height};
  for (const Ref<Line>& line : lineRenderer) line->points = {tfStart->position, tfEnd->position};
  if (auto* box = GetNode().Get<BoxCollider>()) {
    box->size = {kColliderWidth, height};
    box->offset = {0, tfStart->position.y + height / 2};
  }
  Swell({_skillDirect, 1}, delay - delayScale).Delay(delayScale);
}

// With `moveSpeed` 90 and an upright owner facing right, the rotation goes from 0 to -90 in a
// second, and the cast, which adds 90, from straight up to straight forwards. Facing left, the
// sign turns it the other way.
void UltraBeamVegeto::Move() { GetNode().rotation -= moveSpeed * _skillDirect * Time::Delta(); }

CastHits UltraBeamVegeto::Cast() const {
  return Physics::RayCast(GetNode().WorldPosition(), Direction(GetNode().rotation + 90), height, targetMask);
}

}  // namespace ember
