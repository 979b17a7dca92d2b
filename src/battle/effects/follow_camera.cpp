/*
 * Places a stage layer afresh in each late frame from the camera's place and size and the layer's
 * own resting values, taken in Bind. Nothing adds up from frame to frame.
 */
#include "battle/effects/follow_camera.h"

#include <algorithm>

#include "battle/floor_room.h"
#include "engine/render/camera.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kSeam = 4;
constexpr float kRestSize = 105;  // The camera's size for which the stages are laid out.

}  // namespace

void FollowCamera::Bind(Binder& fields) {
  fields.Required("ratio", ratio);
  fields.Value("depth", depth);
  if (fields.OptionalChild("Skirt", skirt)) skirtLength = skirt->size.y;
  restScale = GetNode().scale;
  restHeight = GetNode().position.y;
}

void FollowCamera::OnLateFrame() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const float size = camera->orthographicSize;
  const Vec2 eye = camera->GetNode().Parent()->WorldPosition();  // Above the shake.
  // Zero until the view has risen above its resting place, so the layer never sinks below
  // restHeight.
  const float climb = std::max(eye.y - size * (1 - FloorRoom::kShare), 0.f);
  GetNode().position = {eye.x * ratio, restHeight + climb * depth};
  // At size 210 and depth 0.5 the layer is drawn 1.5 times as large.
  GetNode().scale = restScale * Lerp(1.f, size / kRestSize, depth);
  // The skirt is scaled with the layer, so the climb is divided by that scale.
  if (skirt) skirt->size.y = std::min(climb * depth / GetNode().scale.y + kSeam, skirtLength);
}

}  // namespace ember
