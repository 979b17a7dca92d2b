// The rewards for time spent in the game, a tab of the OnlineAndFreeDialog. They are taken in order, each after four
// more minutes; the first ones have twins for a video, in an order of their own.
#pragma once

#include <vector>

#include "engine/ui/scroll_list.h"
#include "shop/daily/item_online_reward.h"
#include "ui/base_dialog.h"

namespace ember {

class NoelGiftDialog final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void WalkIn() override;
  void WalkOut() override;

  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;
  void ItemRefresh();

  Ref<ScrollList> tfContent;
  std::vector<Ref<ItemOnlineReward>> itemOnlineRewards, itemOnlineRewardsVideo;
};

}  // namespace ember
