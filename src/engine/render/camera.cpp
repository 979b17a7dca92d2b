/*
 * Keeps the active cameras in order of activation and maps the world to the canvas. The last one
 * activated is the main one; when it is switched off, the one before takes over.
 */
#include "engine/render/camera.h"

#include "engine/base/run.h"
#include "engine/base/screen.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

struct ActiveCameras {
  std::vector<Ref<Camera>> all;
};

}  // namespace

Camera* Camera::Main() {
  const auto& cameras = RunState<ActiveCameras>().all;
  return cameras.empty() ? nullptr : cameras.back().Get();
}

void Camera::OnActivate() { RunState<ActiveCameras>().all.emplace_back(this); }

void Camera::OnDeactivate() {
  std::erase_if(RunState<ActiveCameras>().all, [this](const Ref<Camera>& camera) { return camera.Get() == this; });
}

Affine Camera::WorldToCanvas() const {
  // The size is half the visible height: at 5, zoom is 72, and a point 5 units above an unscaled,
  // unturned camera lands at 360, the canvas's top edge.
  const float zoom = Screen::kCanvasHeight / (2 * orthographicSize);
  return Affine::From(Vec2{0}, 0, Vec2{zoom}) * GetNode().WorldTransform().Inverse();
}

void Camera::Bind(Binder& fields) { fields.Value("orthographicSize", orthographicSize); }

}  // namespace ember
