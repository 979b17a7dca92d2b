#include "battle/floor_room.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kRigMargin = 20;  // How far below the ground the rig looks by itself.
constexpr float kFadeHeight = 90;

}  // namespace

void FloorRoom::Bind(Binder& fields) { fields.Child("mainCamera", camera); }

void FloorRoom::OnLateFrame() {
  const float size = camera->orthographicSize;
  const float climb = GetNode().Parent()->position.y - size + kRigMargin;
  GetNode().position.y = -std::max(kShare * size - kRigMargin, 0.f) * (1 - Clamp01(climb / kFadeHeight));
}

}  // namespace ember
