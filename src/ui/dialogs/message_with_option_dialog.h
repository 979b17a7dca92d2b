// A message with a button that leads on, and one that goes back.
#pragma once

#include <string>

#include "engine/text/text.h"
#include "ui/base_dialog.h"

namespace ember {

class MessageWithOptionDialog final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void OnBack() override { Answer(OnBackButton); }
  void Bind(Binder& fields) override;

 private:
  Ref<Text> msg, optionText, okText;
  std::string okKey;  // What the back button says unless the caller has other words.
  Action OnOptionButton, OnBackButton;
};

}  // namespace ember
