// A dialog with nothing but its button. No screen opens it.
#pragma once

#include "engine/scene/binder.h"
#include "ui/base_dialog.h"

namespace ember {

class BuyDiamondDialog final : public BaseDialog {
 public:
  void Bind(Binder& fields) override {
    BaseDialog::Bind(fields);
    fields.Handler("OnOK", [this] { OnBack(); });
  }
};

}  // namespace ember
