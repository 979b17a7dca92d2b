/*
 * Turns a node's rectangle into a touch rectangle in canvas units, widening small controls.
 */
#include "engine/ui/touch_target.h"

#include "engine/render/camera.h"

namespace ember {

Rect TouchTarget::TouchArea() const {
  Rect area = GetNode().WorldRect();
  if (const Camera* camera = Camera::Main(); camera && !GetNode().IsInCanvas())
    area = camera->WorldToCanvas().Bounds(area);
  if (!IsControl() || area.Size().x <= 0) return area;
  // Each side grows on its own about the centre: 60 by 120 becomes 88 by 120.
  return Rect::Around(area.Centre(), glm::max(area.Size(), Vec2{kMinControlSize}));
}

}  // namespace ember
