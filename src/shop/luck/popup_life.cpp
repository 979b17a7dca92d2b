/*
 * Sells a refill of 30 lives for 50 gems or a watched video, and shows the time to the next life.
 * Both ways end in Refill(), which hands the lives to DialogManager to fly from tfDogtag to their
 * target. The remaining time is polled each frame.
 */
#include "shop/luck/popup_life.h"

#include <utility>

#include "core/audio_manager.h"
#include "data/current_user.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"

namespace ember {
namespace {

constexpr std::string_view kVideosKey = "remainning.life";
constexpr int kVideosADay = 3, kRefill = 30, kPrice = 50;

bool HasVideoLeft() { return Prefs().GetInt(kVideosKey) < kVideosADay; }

// An empty string stands for full lives; ShowNextLife() chooses its text by that.
std::string TimeToNextLife() {
  const LifeSystemTask& lives = CurrentUser::main().lifeSystem;
  return lives.IsFull() ? std::string() : lives.GetTimer();
}

}  // namespace

void PopupLife::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Child("txtRemaining", txtRemaining);
  fields.Child("txtDesc", txtDesc);
  fields.Child("txtPrice", txtPrice);
  fields.Child("txtRefill", txtRefill);
  fields.Child("tfDogtag", tfDogtag);
  fields.Child("btnFree", btnFree);
  fields.Handler("OnGem", [this] { OnGem(); });
  fields.Handler("OnFree", [this] { OnFree(); });
}

void PopupLife::Localize() { ShowNextLife(TimeToNextLife()); }

void PopupLife::WalkIn() {
  txtPrice->SetText(kPrice);
  txtRefill->SetText(fmt::format("+{}", kRefill));
  txtRemaining->SetText(fmt::format("{}/{}", Prefs().GetInt(kVideosKey), kVideosADay));
  // The grey is only the look of the button; OnFree() checks the limit itself.
  btnFree->grey = !HasVideoLeft();
}

void PopupLife::OnFrame() {
  // Compared with the time on show, so the text is rebuilt only when the timer's string changes.
  if (std::string time = TimeToNextLife(); time != shownTime) ShowNextLife(std::move(time));
}

void PopupLife::ShowNextLife(std::string time) {
  shownTime = std::move(time);
  txtDesc->SetText(shownTime.empty() ? Localized("Other.DogtagFull") : Localized("Other.DogtagDesc", shownTime));
}

void PopupLife::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  Close();
}

void PopupLife::OnGem() {
  if (isRefilling || video.IsRunning()) return;
  PlayClick();
  // Exactly 50 gems are enough; with 49 the shortfall is shown and nothing is spent.
  if (DataManager::I().diamond() < kPrice) {
    ShowShortfall(Shortfall::Gems, {}, "OK");
    return;
  }
  DataManager::I().SpendDiamond(kPrice, "PopupLife");
  Refill();
}

void PopupLife::OnFree() {
  if (!HasVideoLeft()) return;
  PlayClick();
  video.Show("PopupRevive", [this](bool watched) {
    if (!watched) return;
    // An unfinished video costs none of the day's three. WalkIn() runs again to refresh the count
    // and the grey: after the third video it shows 3/3 and a grey button.
    AddToPreference(kVideosKey, 1);
    Refill();
    WalkIn();
  });
}

void PopupLife::Refill() {
  DialogManager& dialogs = DialogManager::I();
  isRefilling = true;
  // The callback can come after the popup is gone, hence the Ref. Until it comes, or the popup
  // walks out, OnGem() refuses to sell.
  dialogs.OnClaimDogtag(kRefill, tfDogtag->WorldPosition(), dialogs.vtTargetDogtag, {}, [self = Ref<PopupLife>(this)] {
    if (self) self->isRefilling = false;
  });
}

}  // namespace ember
