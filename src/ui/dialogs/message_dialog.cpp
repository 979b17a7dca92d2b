/*
 * Shows one text taken from the caller's record; without a MessageDialogParams record, Get throws
 * before the text is touched.
 */
#include "ui/dialogs/message_dialog.h"

#include "engine/scene/binder.h"
#include "ui/params/message_params.h"

namespace ember {

void MessageDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Child("msg", msg);
}

void MessageDialog::Setup(const DialogParams& params) { msg->SetText(params.Get<MessageDialogParams>().msg); }

}  // namespace ember
