/*
 * Reads the fighter's height in the late frame and derives the shadow's offset, scale and alpha
 * from it.
 */
#include "fight/body/floor_shadow.h"

#include "engine/scene/binder.h"
#include "fight/body/fighter_move_controller_2d.h"

namespace ember {

void FloorShadow::Bind(Binder& fields) { fields.Value("halfSizeHeight", halfSizeHeight); }

void FloorShadow::OnCreate() {
  mover = GetNode().GetInParents<FighterMoveController2D>();
  restingY = GetNode().position.y;
}

void FloorShadow::OnLateFrame() {
  const float height = mover->HeightAboveFloor();
  // With halfSizeHeight at 100, heights of 0, 100 and 300 give 1, 0.5 and 0.25.
  const float share = halfSizeHeight / (halfSizeHeight + std::max(height, 0.f));
  // Subtracting the height cancels the rise that the shadow takes over from its parent.
  GetNode().position.y = restingY - height;
  GetNode().SetScale(share);
  GetNode().alpha = share;
}

}  // namespace ember
