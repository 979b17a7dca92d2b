// The free gifts for watched videos: a tab of the OnlineAndFreeDialog, and a dialog of its own.
#pragma once

#include <vector>

#include "engine/scene/binder.h"
#include "shop/daily/free_gift_item.h"
#include "ui/base_dialog.h"

namespace ember {

class AchievementDialog final : public BaseDialog {
 public:
  void Localize() override { WalkIn(); }
  void WalkIn() override {
    for (FreeGiftItem* gift : freeGifts) gift->OnShow();
  }

  void Bind(Binder& fields) override {
    BaseDialog::Bind(fields);
    fields.Children("freeGifts", freeGifts);
  }

 private:
  std::vector<Ref<FreeGiftItem>> freeGifts;
};

}  // namespace ember
