// The daily gift, the online rewards and the free gifts, on three tabs. It opens on the tab that its OnlineParams name,
// or else on the first where something waits.
#pragma once

#include <vector>

#include "shop/daily/achievement_dialog.h"
#include "shop/daily/noel_gift_dialog.h"
#include "shop/daily/popup_daily_gift.h"
#include "ui/base_dialog.h"
#include "ui/params/store_params.h"

namespace ember {

class OnlineAndFreeDialog final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void Localize() override { achievementDialog->Localize(); }
  void WalkIn() override;
  void OnShown() override { ShowTab(tab); }
  void WalkOut() override;

  void Bind(Binder& fields) override;

 private:
  void CheckNoti();
  void ShowTab(OnlineTab chosen);

  Ref<PopupDailyGift> popupDaily;
  Ref<NoelGiftDialog> noelGiftDialog;
  Ref<AchievementDialog> achievementDialog;
  std::vector<Ref<Node>> toggles;  // The lit faces, by OnlineTab.
  Ref<Node> tfPages, objNotiDaily, objNotiOnline, objNotiFree;
  OnlineTab tab = OnlineTab::DAILY;
};

}  // namespace ember
