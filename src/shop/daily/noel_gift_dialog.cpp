/*
 * Works out the state of every online reward from the saved counters and pushes it into the items.
 * Setup starts a new day if one is due and scrolls to the next reward, while WalkIn draws the rows
 * and listens for item changes until WalkOut. Between refreshes the frame update only lets the
 * items run their countdown.
 */
#include "shop/daily/noel_gift_dialog.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "shop/daily/daily_rules.h"
#include "ui/messages.h"

namespace ember {
namespace {

using ItemState = ItemOnlineReward::ItemState;

constexpr int kVideoRewardCount = 5;  // As many as a new day clears.

// With 1 as the last row taken, rows 0 and 1 are collected, row 2 counts down or is ready, and row
// 3 onwards waits.
ItemState TimerState(int row) {
  const int lastTaken = DataManager::I().get_online_reward_counter();
  if (row <= lastTaken) return ItemState::COLLECTED;
  if (row != lastTaken + 1) return ItemState::WAIT_COUNTDOWN;
  return SecondsToOnlineReward() == 0 ? ItemState::WAIT_COLLECT : ItemState::TIMER_COUNTDOWN;
}

// A row waits until the video before it is taken. After that it copies its twin's countdown, and
// it stays ready once the twin is collected, unless the video counter is ahead.
ItemState VideoState(int row) {
  if (row > 0 && !ItemOnlineReward::IsVideoTaken(row - 1)) return ItemState::WAIT_COUNTDOWN;
  if (ItemOnlineReward::IsVideoTaken(row)) return ItemState::COLLECTED;
  const DataManager& data = DataManager::I();
  const ItemState twin = TimerState(row);
  const bool isAhead = data.get_online_reward_counter_video() > data.get_online_reward_counter();
  return twin != ItemState::COLLECTED || isAhead ? twin : ItemState::WAIT_COLLECT;
}

}  // namespace

void NoelGiftDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Child("tfContent", tfContent);
  fields.Children("itemOnlineRewards", itemOnlineRewards, kOnlineRewardCount);
  fields.Children("itemOnlineRewardsVideo", itemOnlineRewardsVideo, kVideoRewardCount);
  fields.Handler("OnShowGems", [] { ShowStore(PopupIapParams::TypePopup::GEMS); });
  fields.Handler("OnShowCoins", [] { ShowStore(PopupIapParams::TypePopup::COINS); });
}

void NoelGiftDialog::Setup(const DialogParams& params) {
  BaseDialog::Setup(params);
  DataManager::I().CheckResetNewDay();
  // A counter of -1 means nothing is taken and reveals row 0; past the end it stays on the last
  // row.
  const int next = std::clamp(DataManager::I().get_online_reward_counter(), -1, kOnlineRewardCount - 2) + 1;
  tfContent->Reveal(itemOnlineRewards[next]->GetNode());
}

void NoelGiftDialog::WalkIn() {
  ItemRefresh();
  DataManager::I().OnItemChange.Subscribe(this, [this] { ItemRefresh(); });
}

void NoelGiftDialog::WalkOut() { DataManager::I().OnItemChange.Unsubscribe(this); }

void NoelGiftDialog::ItemRefresh() {
  for (int row = 0; row < kOnlineRewardCount; ++row) itemOnlineRewards[row]->OnShow(TimerState(row));
  for (int row = 0; row < kVideoRewardCount; ++row) itemOnlineRewardsVideo[row]->OnShow(VideoState(row));
}

void NoelGiftDialog::OnFrame() {
  for (ItemOnlineReward* item : itemOnlineRewards) item->OnUpdate();
  for (ItemOnlineReward* item : itemOnlineRewardsVideo) item->OnUpdate();
}

}  // namespace ember
