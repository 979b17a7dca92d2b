// A message with nothing to choose.
#pragma once

#include "engine/text/text.h"
#include "ui/base_dialog.h"

namespace ember {

class MessageDialog final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void Bind(Binder& fields) override;

 private:
  Ref<Text> msg;
};

}  // namespace ember
