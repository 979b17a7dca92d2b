// Shows what a pack holds (ui/params/pack_params.h), and credits it half a second later or as soon as it is cut short.
#pragma once

#include <vector>

#include "shop/rewards/card_item2.h"
#include "ui/base_dialog.h"
#include "ui/pending_reward.h"

namespace ember {

class BuyPackDialog final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void OnShown() override;

  void Bind(Binder& fields) override;

 private:
  Routine OnGetReward();

  std::vector<Ref<CardItem2>> slots;
  BuyPackDialogParams pack;
  PendingReward owed;
};

}  // namespace ember
