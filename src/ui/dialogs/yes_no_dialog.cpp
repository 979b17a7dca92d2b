/*
 * Puts a question and passes the chosen answer's action to Answer. Setup replaces both actions at
 * each showing, so a button cannot run one left by an earlier question.
 */
#include "ui/dialogs/yes_no_dialog.h"

#include "engine/scene/binder.h"
#include "ui/params/message_params.h"

namespace ember {

void YesNoDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Child("msg", msg);
  fields.Handler("OnYes", [this] { Answer(OnYesButton); });
  fields.Handler("OnNo", [this] { Answer(OnNoButton); });
}

void YesNoDialog::Setup(const DialogParams& params) {
  const auto& question = params.Get<YesNoDialogParams>();
  msg->SetText(question.msg);
  OnYesButton = question.OnYesOption;
  OnNoButton = question.OnNoOption;
}

}  // namespace ember
