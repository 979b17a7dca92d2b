/*
 * Starts the cut-in and rescales the overlay every late frame, so that it follows the camera's
 * zoom.
 */
#include "battle/fx_skill.h"

#include "battle/high_light_skill.h"
#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/binder.h"

namespace ember {

void FxSkill::Bind(Binder& fields) { fields.Child("hlSkill", hlSkill); }

void FxSkill::OnShow(bool isPlayer) {
  SetActive(true);
  hlSkill->OnShowFx(isPlayer);
}

void FxSkill::OnLateFrame() {
  // The orthographic size is half the view's height, so a size of half kCanvasHeight gives a scale
  // of 1.
  if (const Camera* camera = Camera::Main()) GetNode().SetScale(2 * camera->orthographicSize / Screen::kCanvasHeight);
}

}  // namespace ember
