/*
 * Switches between three pages and keeps a notice mark on each tab that has something waiting.
 * Setup only picks the tab; the page itself opens in OnShown through ShowTab, which closes the
 * other pages. The calendar is opened and closed by its own Show and Back, while the other two go
 * through the usual dialog steps.
 */
#include "shop/daily/online_and_free_dialog.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/base/screen.h"
#include "engine/scene/binder.h"
#include "shop/daily/daily_rules.h"

namespace ember {
namespace {

constexpr int kTabCount = 3;
constexpr float kFullWidth = 1200;  // A narrower canvas shrinks the pages: to 0.8 on a tablet.

OnlineTab FirstWaitingTab() {
  if (IsDailyGiftWaiting()) return OnlineTab::DAILY;
  if (IsOnlineRewardWaiting()) return OnlineTab::ONLINE;
  return AreFreeGiftsWaiting() ? OnlineTab::FREE : OnlineTab::DAILY;
}

// A page is set up afresh each time it is shown. WalkOut also reaches pages that were never
// opened, so it must tolerate that.
void ShowPage(BaseDialog& page, bool shown) {
  page.SetActive(shown);
  if (!shown) return page.WalkOut();
  page.Setup({});
  page.WalkIn();
}

}  // namespace

void OnlineAndFreeDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Child("popupDaily", popupDaily);
  fields.Child("noelGiftDialog", noelGiftDialog);
  fields.Child("achievementDialog", achievementDialog);
  fields.Children("toggles", toggles, kTabCount);
  fields.Child("tfPages", tfPages);
  fields.Child("objNotiDaily", objNotiDaily);
  fields.Child("objNotiOnline", objNotiOnline);
  fields.Child("objNotiFree", objNotiFree);
  fields.Handler("OnTab", [this](int chosen) { ShowTab(static_cast<OnlineTab>(chosen)); });
}

void OnlineAndFreeDialog::Setup(const DialogParams& params) {
  BaseDialog::Setup(params);
  // A canvas 960 wide gives 0.8, and one wider than 1200 stays at 1.
  tfPages->SetScale(std::min(Screen::CanvasSize().x / kFullWidth, 1.0f));
  const auto* request = params.Find<OnlineParams>();
  tab = request ? request->tab : FirstWaitingTab();
}

void OnlineAndFreeDialog::WalkIn() {
  CheckNoti();
  // WalkOut leaves the page active but unsubscribed, so it has to walk in again here.
  if (noelGiftDialog->IsActive()) noelGiftDialog->WalkIn();
}

// Closing the dialog leaves its calendar too, which offers a sale after a claim.
void OnlineAndFreeDialog::WalkOut() {
  noelGiftDialog->WalkOut();
  if (popupDaily->IsShowing()) popupDaily->Back();
}

void OnlineAndFreeDialog::CheckNoti() {
  objNotiDaily->SetActive(IsDailyGiftWaiting());
  objNotiOnline->SetActive(IsOnlineRewardWaiting());
  objNotiFree->SetActive(AreFreeGiftsWaiting());
}

void OnlineAndFreeDialog::ShowTab(OnlineTab chosen) {
  PlayClick();
  tab = chosen;
  for (int index = 0; index < kTabCount; ++index) toggles[index]->SetActive(index == ToInt(tab));
  ShowPage(*noelGiftDialog, tab == OnlineTab::ONLINE);
  ShowPage(*achievementDialog, tab == OnlineTab::FREE);
  if (tab == OnlineTab::DAILY) {
    // Choosing this tab again does nothing to an open calendar, as Show returns early while it is
    // showing.
    popupDaily->Show(nullptr, nullptr);
  } else {
    popupDaily->Back();
  }
  CheckNoti();  // Last, since a page may have begun a new day.
}

}  // namespace ember
