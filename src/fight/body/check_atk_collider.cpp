/*
 * Casts the attack box against the opponent's layer each frame and passes the first hit's point to
 * the fighter above it in the node tree.
 */
#include "fight/body/check_atk_collider.h"

#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/binder.h"
#include "fight/base_character.h"

namespace ember {

void CheckAtkCollider::Bind(Binder& fields) {
  fields.Sibling(collider);
  fields.Read("opMask", [&](std::string_view name) { opMask = Layer(name); });
}

void CheckAtkCollider::OnCreate() { parent = GetNode().GetInParents<BaseCharacter>(); }

void CheckAtkCollider::OnFrame() {
  // No blow lands while time stands still.
  if (Time::Delta() == 0) return;
  const CastHits hits = Physics::BoxCast(GetNode().WorldPosition(), collider->size, GetNode().rotation, opMask);
  if (hits.empty()) return;
  // Switching off after the call would undo an arming made inside hitOpponent.
  SetActive(false);
  parent->hitOpponent(hits.front().point);
}

}  // namespace ember
