/*
 * Sells a single booster, chosen by the parameters, for gems or for watching a video. Setup stores
 * the type, which the texts, the payment label and the flag to set are all taken from, so it has
 * to run before the rest. Both ways of paying end by setting the booster's flag and closing, and
 * awaitsVideo keeps them from overlapping.
 */
#include "modes/boosters/buy_booster_dialog.h"

#include <array>

#include "core/audio_manager.h"
#include "data/data_manager.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/text/text_case.h"
#include "modes/boosters/booster.h"
#include "services/ads_manager.h"
#include "ui/messages.h"

namespace ember {

void BuyBoosterDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Child("txtBoosterName", txtBoosterName);
  fields.Child("txtBoosterName2", txtBoosterName2);
  fields.Child("txtBoosterDesc", txtBoosterDesc);
  fields.Child("txtCostGem", txtCostGem);
  fields.Child("imgIcon", imgIcon);
  fields.Required("sprites", sprites);
  fields.Handler("OnGem", [this] { OnGem(); });
  fields.Handler("OnVideo", [this] { OnVideo(); });
}

void BuyBoosterDialog::Setup(const DialogParams& params) {
  BaseDialog::Setup(params);
  boosterType = params.Get<BuyBoosterParams>().boosterType;
  // The sprite list must have an entry for each booster type, since at() throws on a missing one.
  imgIcon->SetSprite(sprites.at(ToInt(boosterType)));
  txtCostGem->SetText(BoosterPrice());
}

void BuyBoosterDialog::Localize() {
  txtBoosterName2->SetText(BoosterEffect(boosterType));
  if (boosterType == BoosterType::KI) {
    txtBoosterName->SetText("CHAKRA");
    txtBoosterDesc->SetText(Localized("Other.BuyBoosterDesc3"));
    return;
  }
  // KI has returned by now, so whatever is not damage is health.
  const bool isDamage = boosterType == BoosterType::DMG;
  txtBoosterName->SetText(ToUpper(Localized(isDamage ? "Heroes.Damage" : "Other.HealthPoint")));
  txtBoosterDesc->SetText(
      Localized(isDamage ? "Other.BuyBoosterDesc1" : "Other.BuyBoosterDesc2", BoosterPercent(boosterType)));
}

void BuyBoosterDialog::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  Close();
}

std::string BuyBoosterDialog::Location() const {
  constexpr std::array<std::string_view, kBoosterCount> kNames{"DMG", "HP", "KI"};
  // For the HP booster this gives BuyBoosterDialog_HP, used both for the gem spending and for the
  // video.
  return fmt::format("BuyBoosterDialog_{}", kNames.at(ToInt(boosterType)));
}

void BuyBoosterDialog::OnGem() {
  // While a video is pending, a tap here must not pay gems for the same booster.
  if (awaitsVideo) return;
  PlayClick();
  if (DataManager::I().diamond() < BoosterPrice()) {
    ShowShortfall(Shortfall::Gems, {}, "OK");
    return;
  }
  DataManager::I().SpendDiamond(BoosterPrice(), Location());
  BoosterFlag(boosterType) = true;
  Close();
}

void BuyBoosterDialog::OnVideo() {
  if (awaitsVideo) return;
  PlayClick();
  awaitsVideo = true;
  // The type is copied when the video is requested. An unfinished video gives nothing and leaves
  // the dialog open, with both buttons working again.
  AdsManager::Instance().ShowRewardBasedVideo(Location(), [this, type = boosterType](bool watched) {
    awaitsVideo = false;
    if (!watched) return;
    BoosterFlag(type) = true;
    DataManager::I().SaveGameData();
    Close();
  });
}

}  // namespace ember
