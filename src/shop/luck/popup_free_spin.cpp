/*
 * Prepares the wedges on activation, then trades a watched video for one turn of the wheel.
 * IsBusy() holds back presses while a video, a spin or the closing animation runs. After the spin
 * the video button is gone, and the popup ends either with the reward dialog of a hero prize or
 * through the close button.
 */
#include "shop/luck/popup_free_spin.h"

#include "core/audio_manager.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/stored_value.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "ui/base_dialog.h"

namespace ember {
namespace {

constexpr char kLocation[] = "PopupFreeSpin";
constexpr std::string_view kSpinsKey = "remaining.freespin";
constexpr int kSpinsADay = 5;
constexpr float kClosingSeconds = 0.5f;

}  // namespace

void PopupFreeSpin::RewardConfig::OnHero() {
  if (currencyType == CurrencyType::GEM) {
    // The gem prize grows with the map: a MapSelected of 2 gives 50. Fragments come in lots of 2
    // to 4, as the upper bound of Range() is exclusive. Other currencies keep the amount and
    // chance of the template.
    amount = PlayState::I().MapSelected * 10 + 30;
    chance = 5;
  } else if (currencyType == CurrencyType::FRAGMENT) {
    amount = Random::Rules().Range(2, 5);
    idHero = Random::Rules().Range(0, Tables().configHeroData.Count());
    chance = 10;
  }
}

void PopupFreeSpin::Bind(Binder& fields) {
  fields.Items("slot", [this](Attributes& item) {
    RewardConfig& slot = configHero.emplace_back();
    item.Choice("currencyType", slot.currencyType, kCurrencyNames);
    item.Value("amount", slot.amount);
    item.Value("chance", slot.chance);
    if (!CanBeHeld(slot.currencyType)) item.Fail("this currency cannot be won");
  });
  if (configHero.size() != PrizeWheel::kWedgeCount) fields.Fail("needs a <slot> for each wedge of the wheel");
  fields.Sibling(anim);
  fields.Child("wheel", wheel);
  fields.Child("btnVideo", btnVideo);
  fields.Child("btnClose", btnClose);
  fields.Child("txtCancel", txtCancel);
  fields.Child("txtRemainingValue", txtRemainingValue);
  fields.Handler("OnSpin", [this] { OnSpin(); });
  fields.Handler("OnBack", [this] { OnBack(); });
}

void PopupFreeSpin::OnActivate() {
  std::vector<PrizeWheel::Wedge> wedges;
  for (RewardConfig& slot : configHero) {
    slot.OnHero();
    wedges.push_back({RewardOf(slot.currencyType, slot.amount, slot.idHero), slot.chance});
  }
  wheel->SetWedges(wedges);
  ShowSpinsUsed();
}

void PopupFreeSpin::ShowSpinsUsed() {
  // Shows the spins used, not those left: after two it reads 2/5.
  txtRemainingValue->SetText(fmt::format("{}/{}", Prefs().GetInt(kSpinsKey), kSpinsADay));
}

void PopupFreeSpin::OnSpin() {
  if (IsBusy()) return;
  PlayClick();
  video.Show(kLocation, [this](bool watched) {
    if (watched) RequestSpin();
  });
}

void PopupFreeSpin::RequestSpin() {
  // Counted once the video is watched and before the wheel turns, so the count does not depend on
  // the spin being seen to its end.
  AddToPreference(kSpinsKey, 1);
  ShowSpinsUsed();
  btnVideo->SetUsable(false);
  btnClose->SetUsable(false);
  wheel->RequestSpin(kLocation, [this](const Reward& prize, BaseDialog* dialog) {
    btnVideo->SetActive(false);
    btnClose->SetUsable(true);
    txtCancel->SetKey("Dialog.Close");
    // Other prizes, or a prize without a dialog, leave the popup open until the player closes it.
    if (!dialog || prize.item != RewardKind::HERO) return;
    // The dialog may outlive this popup, so the callback holds a Ref and tests it before use.
    dialog->AddOnClose([self = Ref<PopupFreeSpin>(this)] {
      if (self) self->OnClose();
    });
  });
}

void PopupFreeSpin::OnBack() {
  if (IsBusy()) return;
  isClosing = true;
  PlaySound(MenuSoundIndex::BACK);
  anim->Play("CloseFreeSpin");
  // Leaves the closing clip half a second before the popup deactivates.
  After(kClosingSeconds, [this] { OnClose(); });
}

}  // namespace ember
