/*
 * Draws one online reward in the state it is given and pays it out when tapped. The owner sets the
 * state through OnShow and calls OnUpdate each frame, where the item makes one change by itself,
 * from counting down to ready. Both ways of collecting require the ready state and end in Pay,
 * which marks the item collected before the reward dialog opens.
 */
#include "shop/daily/item_online_reward.h"

#include "core/audio_manager.h"
#include "data/data_manager.h"
#include "data/true_time.h"
#include "engine/scene/binder.h"
#include "shop/daily/daily_rules.h"
#include "shop/rewards/reward_dialog.h"

namespace ember {
namespace {

constexpr int kCoinsPerChapter = 500, kGemsPerChapter = 20;
constexpr const char* kLocation = "ItemOnlineReward";

std::string VideoKey(int ID) { return fmt::format("onlinereward.itemonline{}", ID); }

}  // namespace

void ItemOnlineReward::Bind(Binder& fields) {
  fields.Choice("currencyType", currencyType, kCurrencyNames);
  fields.Required("baseValue", baseValue);
  fields.Required("spritesBG", spritesBG);
  fields.Child("imageBG", imageBG);
  fields.Child("imgArrow", imgArrow);
  fields.Child("objCollect", objCollect);
  fields.Child("objTimer", objTimer);
  fields.Child("objDone", objDone);
  fields.Child("txtTimer", txtTimer);
  fields.Child("txtValue", txtValue);
  fields.Child("animClock", animClock);
  fields.Handler("OnCollect", [this](int ID) { OnCollect(ID); });
  fields.Handler("OnCollectVideo", [this](int ID) { OnCollectVideo(ID); });
}

bool ItemOnlineReward::IsVideoTaken(int ID) { return Prefs().GetInt(VideoKey(ID)) == 1; }

// With a baseValue of 1000, chapter 3 pays 2500 coins; keys and other currencies stay at
// baseValue.
int ItemOnlineReward::Value() const {
  const int chapter = DataManager::I().MapCurrent;
  if (currencyType == CurrencyType::ZENIE) return baseValue + chapter * kCoinsPerChapter;
  if (currencyType == CurrencyType::GEM) return baseValue + chapter * kGemsPerChapter;
  return baseValue;
}

void ItemOnlineReward::OnShow(ItemState state) {
  itemState = state;
  const bool counts = state == ItemState::TIMER_COUNTDOWN, isReady = state == ItemState::WAIT_COLLECT;
  // The sprites must follow the order of ItemState, and at() throws if one is missing.
  imageBG->SetSprite(spritesBG.at(ToInt(state)));
  imgArrow->grey = !counts && !isReady;
  objCollect->SetActive(isReady);
  objTimer->SetActive(counts || state == ItemState::WAIT_COUNTDOWN);
  objDone->SetActive(state == ItemState::COLLECTED);
  txtValue->SetText(Value());
  // A row that isn't counting shows the full wait, not the time left for another row.
  ShowSeconds(counts ? SecondsToOnlineReward() : kSecondsPerOnlineReward);
  if (counts) {
    animClock->Play();
  } else {
    animClock->Stop();
  }
}

void ItemOnlineReward::OnUpdate() {
  if (itemState != ItemState::TIMER_COUNTDOWN) return;
  ShowSeconds(SecondsToOnlineReward());
  // OnShow changes the state, so the next frame returns at the first check.
  if (SecondsToOnlineReward() == 0) OnShow(ItemState::WAIT_COLLECT);
}

void ItemOnlineReward::ShowSeconds(int seconds) {
  // 185 seconds read as 03:05.
  txtTimer->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void ItemOnlineReward::OnCollect(int ID) {
  PlayClick();
  if (itemState != ItemState::WAIT_COLLECT) return;
  // ID must be the row's index from zero, because the dialog treats every row up to this counter
  // as collected. Restarting the clock gives the next row its full wait.
  DataManager::I().saveData.get_online_reward_counter = ID;
  TrueTime::I().OnResetTimeGetRewardOnline();
  Pay(/*isX2=*/currencyType != CurrencyType::KEY_EPIC && currencyType != CurrencyType::KEY_COMMON);
}

void ItemOnlineReward::OnCollectVideo(int ID) {
  PlayClick();
  if (itemState != ItemState::WAIT_COLLECT) return;
  video.Show(kLocation, [this, ID](bool watched) {
    // The state is checked again because a refresh may have changed it while the video played.
    if (!watched || itemState != ItemState::WAIT_COLLECT) return;
    ++DataManager::I().saveData.get_online_reward_counter_video;
    Prefs().SetInt(VideoKey(ID), 1);
    Pay(/*isX2=*/false);
  });
}

void ItemOnlineReward::Pay(bool isX2) {
  // Marking it collected first makes a further tap fail the state check.
  OnShow(ItemState::COLLECTED);
  DataManager::I().UpdateDailyMission(TypeMission::ONLINE_GIFT);  // This stores the counters too.
  ShowRewardDialog(DrawGift(currencyType, Value()), kLocation, isX2);
}

}  // namespace ember
