// Asks for a rating after a boss. A yes, or the third no, is the last time that it asks.
#pragma once

#include "ui/base_dialog.h"

namespace ember {

class RatingDialog final : public BaseDialog {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnYes();
  void OnNo();
};

}  // namespace ember
