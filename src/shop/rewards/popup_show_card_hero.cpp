/*
 * Runs one card through its turn and an optional video. OnShown starts the turn, ItemComplete
 * unlocks the dialog when the card has paid, and OnX2 locks it again until the video reports back;
 * OnBack obeys that lock.
 */
#include "shop/rewards/popup_show_card_hero.h"

#include "core/audio_manager.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kHintDelay = 1;

}  // namespace

void PopupShowCardHero::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Child("cardItem", cardItem);
  fields.Child("btnVideoX2", btnVideoX2);
  fields.Child("objTaptap", objTaptap);
  fields.Handler("OnX2", [this] { OnX2(); });
}

void PopupShowCardHero::Setup(const DialogParams& params) {
  won = params.Get<PopupShowCardHeroParams>();
  BaseDialog::Setup(params);
  btnVideoX2->SetActive(false);
  // Undoes the state that a watched video leaves on the button.
  btnVideoX2->SetUsable(true);
  objTaptap->SetActive(false);
  SetReadyClose(false);
}

void PopupShowCardHero::OnShown() {
  const Reward fragments{RewardKind::HERO, won.value, won.ID};
  PlaySound(MenuSoundIndex::OPEN_CARD);
  cardItem->OnShow(fragments, CardItem::Owe(*this, fragments));
  cardItem->OnShowComplete = [this] { ItemComplete(); };
}

void PopupShowCardHero::SetReadyClose(bool ready) {
  isReadyClose = ready;
  isSkipDevice = !ready;
}

void PopupShowCardHero::ItemComplete() {
  SetReadyClose(true);
  btnVideoX2->SetActive(won.isX2);
  Start(WaitTaptap());
}

Routine PopupShowCardHero::WaitTaptap() {
  co_await RealSeconds(kHintDelay);
  // The player may have started the video during the delay; the dialog is then locked and the hint
  // stays hidden.
  objTaptap->SetActive(isReadyClose);
}

void PopupShowCardHero::OnX2() {
  PlayClick();
  btnVideoX2->SetUsable(false);
  objTaptap->SetActive(false);
  SetReadyClose(false);
  video.Show("PopupShowCardHero", [this](bool watched) {
    if (watched) cardItem->OnShowHeroProfile2(won.ID, won.value);
    // After a watched video the button stays unusable, so the fragments are doubled once; after an
    // unwatched one it can be tried again.
    btnVideoX2->SetUsable(!watched);
    objTaptap->SetActive(true);
    SetReadyClose(true);
  });
}

void PopupShowCardHero::OnBack() {
  if (!isReadyClose) return;
  Close();
  PlaySound(MenuSoundIndex::BACK);
}

}  // namespace ember
