// A question with two answers.
#pragma once

#include "engine/text/text.h"
#include "ui/base_dialog.h"

namespace ember {

class YesNoDialog final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void Bind(Binder& fields) override;

 private:
  Ref<Text> msg;
  Action OnYesButton, OnNoButton;
};

}  // namespace ember
