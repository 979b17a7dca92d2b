// Asks whether to leave the game.
#pragma once

#include "ui/base_dialog.h"

namespace ember {

class ExitGameDialog final : public BaseDialog {
 public:
  void Bind(Binder& fields) override;
};

}  // namespace ember
