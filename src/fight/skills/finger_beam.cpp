/*
 * Stretches three pictures and a collider to one running length, which Begin sets and Step
 * lengthens each frame.
 */
#include "fight/skills/finger_beam.h"

#include "engine/base/time.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/binder.h"

namespace ember {

void FingerBeam::Bind(Binder& fields) {
  fields.Value("moveSpeed", moveSpeed);
  fields.Child("butt", startPoint);
  fields.Child("shaft", midPoint);
  fields.Child("head", endPoint);
  fields.Sibling(boxCollider2D);
  // Kept from the template because FitToLength overwrites the shaft's size, and a reused beam must
  // start short again.
  midSprWidth = midPoint->size.x;
}

void FingerBeam::Begin() {
  currentDistance = startPoint->size.x + midSprWidth + endPoint->size.x;
  FitToLength();
}

void FingerBeam::Step() {
  currentDistance += moveSpeed * Time::Delta();
  FitToLength();
}

void FingerBeam::FitToLength() {
  endPoint->position = startPoint->position + Vec2{currentDistance, 0};
  // With a butt of 10 and a head of 20, a length of 60 leaves 30 for the shaft, and 75 leaves 45.
  midPoint->size.x = currentDistance - startPoint->size.x - endPoint->size.x;
  boxCollider2D->size.x = currentDistance;
  boxCollider2D->offset = {currentDistance / 2, 0};
}

}  // namespace ember
