/*
 * Counts watched videos in two preferences and pays a gift when the running total reaches the
 * cost. A tap on the reward handler plays the video, a full watch adds one to both counts, and the
 * item then redraws itself from the stored values. Nothing is cached between calls, so OnShow has
 * to run again after any change to the counts.
 */
#include "shop/daily/free_gift_item.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "data/stored_value.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "engine/text/text_case.h"
#include "shop/daily/daily_rules.h"
#include "shop/rewards/reward_dialog.h"

namespace ember {

void FreeGiftItem::Bind(Binder& fields) {
  fields.Choice("currencyItem", currencyItem, kCurrencyNames);
  // The same attribute is read a second time as plain text, so each currency gets its own video
  // location.
  fields.Read("currencyItem", [this](std::string_view name) { videoLocation = fmt::format("FreeGiftItem_{}", name); });
  fields.Required("value", value);
  fields.Required("cost", cost);
  fields.Required("max_value_daily", max_value_daily);
  fields.Value("isSaveValue", isSaveValue);
  fields.Required("key", key);
  fields.Required("keyDaily", keyDaily);
  fields.Required("sprite_black", sprite_black);
  fields.Required("sprite_enable", sprite_enable);
  fields.Child("imgBG", imgBG);
  fields.Child("imgProgress", imgProgress);
  fields.Child("txtRemaining", txtRemaining);
  fields.Child("costProgress", costProgress);
  fields.Child("objAnim", objAnim);
  fields.Handler("OnShowReward", [this] { OnShowReward(); });
}

bool FreeGiftItem::IsSpent() const {
  // With cost 3 and isSaveValue off, the videos that bring the total to 3, 4 and 5 each pay, until
  // the daily limit stops them; with it on, the item is spent at 3.
  return Prefs().GetInt(keyDaily) >= max_value_daily || (isSaveValue && Prefs().GetInt(key) >= cost);
}

void FreeGiftItem::OnShow() {
  const int total = Prefs().GetInt(key);
  imgBG->SetSprite(IsSpent() ? sprite_black : sprite_enable);
  objAnim->SetActive(!IsSpent());
  imgProgress->fill = std::min(static_cast<float>(total) / static_cast<float>(cost), 1.0f);
  costProgress->SetText(fmt::format("{}/{}", total, cost));
  txtRemaining->SetText(
      fmt::format("{} {}/{}", ToUpper(Localized("Other.Remaining")), Prefs().GetInt(keyDaily), max_value_daily));
}

void FreeGiftItem::OnShowReward() {
  PlayClick();
  if (IsSpent()) return;
  video.Show(videoLocation, [this](bool watched) {
    if (watched) OnCollectReward();
  });
}

void FreeGiftItem::OnCollectReward() {
  AddToPreference(keyDaily, 1);
  if (AddToPreference(key, 1) >= cost) ShowRewardDialog(DrawGift(currencyItem, value), "FreeGiftItem", /*isX2=*/false);
  OnShow();
}

}  // namespace ember
