/*
 * Each frame the beam first changes its length by its own speed less the opposing push, then casts
 * between its two ends and hands any contact to the hit series of its base. The end point, the
 * collider and the lines all follow from the one running length, except that the end point may be
 * held in place after a hit.
 */
#include "fight/skills/growing_beam.h"

#include "engine/base/time.h"
#include "engine/render/line.h"
#include "engine/scene/binder.h"
#include "fight/skills/finger_beam.h"

namespace ember {
namespace {

constexpr float kGrowthFactor = 3;
constexpr float kTilesPerSecond = 3;

}  // namespace

void GrowingBeam::Bind(Binder& fields) {
  MultiHitSkill::Bind(fields);
  fields.Required("height", height);
  fields.Value("moveSpeed", moveSpeed);
  fields.Value("slowWhenHit", slowWhenHit);
  fields.Value("slowSpeed", slowSpeed);
  fields.Value("hitStopMove", hitStopMove);
  fields.Child("startPoint", startPoint);
  fields.Child("endPoint", endPoint);
  fields.Children("lineRenderer", lineRenderer);
  fields.OptionalChild("dressing", dressing);
  fields.Sibling(boxCollider2D);
  endPointStart = endPoint->position;
}

// Begin measures the starting length from the end point, so without this a reused beam would start
// as long as it last became.
void GrowingBeam::OnDeactivate() { endPoint->position = endPointStart; }

void GrowingBeam::Begin() {
  MultiHitSkill::Begin();
  currentSpeed = moveSpeed;
  oppSpeed = 0;
  currentDistance = glm::distance(startPoint->position, endPoint->position);
  FitToLength();
  if (dressing) dressing->StartSkill(*owner);
}

void GrowingBeam::Step() {
  Grow();
  if (currentDistance <= 0) {
    // Set before the report, since the answer may send the skill back to the pool; nothing may
    // touch the beam after that.
    isEndSkill = true;
    return Report({.isEndSkill = true, .isHitSuperSkill = true, .isLosehitFight = true});
  }
  const Contact contact = Touch(Cast());
  if (contact && slowWhenHit) currentSpeed = slowSpeed;
  Hit(contact);
}

void GrowingBeam::Grow() {
  // At speed 100 against a push of 40, a frame of 0.02 seconds adds 60 * 0.02 * 3 = 3.6. A push
  // greater than the speed shortens the beam.
  currentDistance += (currentSpeed - oppSpeed) * Time::Delta() * kGrowthFactor;
  oppSpeed = 0;
  // Only the end point is held: the running length and the collider still grow.
  if (!hitStopMove || series.Landed() == 0)
    endPoint->position = startPoint->position + Vec2{moveSpeed > 0 ? currentDistance - 1 : currentDistance, 0};
  FitToLength();
  for (const Ref<Line>& line : lineRenderer) line->tileOffset -= kTilesPerSecond * Time::Delta();
}

void GrowingBeam::FitToLength() {
  boxCollider2D->size.x = currentDistance;
  boxCollider2D->offset = {currentDistance / 2, 0};
  for (const Ref<Line>& line : lineRenderer) line->points = {startPoint->position, endPoint->position};
}

CastHits GrowingBeam::Cast() const { return CastAlong(*startPoint, *endPoint, height, targetMask); }

bool GrowingBeam::CanHitOppenent() { return ReachesFighter(CastAhead(*startPoint, height, targetMask)); }

}  // namespace ember
