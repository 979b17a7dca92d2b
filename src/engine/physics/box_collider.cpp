/*
 * Enters a box in the run's Physics while it is active. Activation appends and deactivation erases
 * without reordering, which keeps the order that settles ties.
 */
#include "engine/physics/box_collider.h"

#include "engine/base/run.h"
#include "engine/physics/physics.h"
#include "engine/scene/binder.h"

namespace ember {

void BoxCollider::Bind(Binder& fields) {
  fields.Value("boxSize", size);
  fields.Value("boxOffset", offset);
}

void BoxCollider::OnActivate() { RunState<Physics>().colliders.push_back(this); }

void BoxCollider::OnDeactivate() { std::erase(RunState<Physics>().colliders, this); }

}  // namespace ember
