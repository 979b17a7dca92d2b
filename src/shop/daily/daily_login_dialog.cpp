#include "shop/daily/daily_login_dialog.h"

#include "data/data_manager.h"
#include "engine/scene/binder.h"

namespace ember {

void DailyLoginDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Value("reward_daily", reward_daily);
  fields.Child("txtReward", txtReward);
  fields.Child("btnVideo", btnVideo);
  fields.Handler("OnVideo", [this] { OnVideo(); });
}

void DailyLoginDialog::Setup(const DialogParams& params) {
  BaseDialog::Setup(params);
  btnVideo->SetActive(true);
  Pay(reward_daily);
}

void DailyLoginDialog::OnVideo() {
  video.Show("DailyGift", [this](bool watched) {
    if (!watched) return;
    btnVideo->SetActive(false);
    Pay(2 * reward_daily);
  });
}

void DailyLoginDialog::Pay(int totalShown) {
  DataManager::I().AddZeni(reward_daily, "DailyLoginDialog");
  txtReward->SetText(totalShown);
}

// Without an index it is never on the manager's stack, so closing alone would leave it standing.
void DailyLoginDialog::OnBack() {
  Answer([this] { SetActive(false); });
}

}  // namespace ember
