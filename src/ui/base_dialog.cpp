#include "ui/base_dialog.h"

#include <utility>

#include "core/audio_manager.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/ui/clip_animation.h"
#include "ui/dialog_manager.h"

namespace ember {

void BaseDialog::Bind(Binder& fields) {
  fields.Handler("OnBack", [this] { OnBack(); });
}

void BaseDialog::AddOnClose(Action action) {
  if (!action) return;
  onClose = [earlier = std::move(onClose), action = std::move(action)] {
    if (earlier) earlier();
    action();
  };
}

void BaseDialog::Close() {
  if (DialogManager::IsShowLoadingIAP() || IsTutorial()) return;
  DialogManager::I().Dismiss(*this);
}

void BaseDialog::Setup(const DialogParams&) {
  if (auto* anim = GetNode().Get<ClipAnimation>(); anim && anim->Has("Open")) anim->Play("Open");
}

void BaseDialog::OnBack() { Answer(nullptr); }

// By value: closing may show this dialog anew, and so replace the member that was passed.
void BaseDialog::Answer(Action action) {  // NOLINT(performance-unnecessary-value-param)
  PlayClick();
  Close();
  if (action) action();
}

void BaseDialog::OnDeactivate() {
  if (Application::IsQuitting()) return;  // Nobody closed it, so whatever follows a close must not start.
  if (DialogManager* manager = DialogManager::Existing()) manager->Dismiss(*this);
}

}  // namespace ember
