/*
 * Wires the two buttons: OnOK asks the application to quit, while OnCancel takes the same OnBack
 * path as backing out.
 */
#include "ui/dialogs/exit_game_dialog.h"

#include "engine/engine.h"
#include "engine/scene/binder.h"

namespace ember {

void ExitGameDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Handler("OnOK", [] { Application::RequestQuit(); });
  fields.Handler("OnCancel", [this] { OnBack(); });
}

}  // namespace ember
