/*
 * Shows a message with two buttons whose actions come from the caller. Setup copies both actions
 * into members, because the buttons are pressed after the borrowed record's call has ended.
 */
#include "ui/dialogs/message_with_option_dialog.h"

#include "engine/scene/binder.h"
#include "ui/params/message_params.h"

namespace ember {

void MessageWithOptionDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Child("msg", msg);
  fields.Child("optionText", optionText);
  fields.Child("okText", okText);
  fields.Required("okKey", okKey);
  fields.Handler("OnOption", [this] { Answer(OnOptionButton); });
}

void MessageWithOptionDialog::Setup(const DialogParams& params) {
  const auto& message = params.Get<MessageWithOptionDialogParams>();
  msg->SetText(message.msg);
  optionText->SetText(message.option);
  okText->SetKey(okKey);
  // Runs after SetKey so that the caller's words win; an empty defaultOption leaves the keyed text
  // in place.
  if (!message.defaultOption.empty()) okText->SetText(message.defaultOption);
  OnOptionButton = message.OnOptionButton;
  OnBackButton = message.OnBackButton;
}

}  // namespace ember
