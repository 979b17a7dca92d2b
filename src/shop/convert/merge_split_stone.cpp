/*
 * Runs merging and splitting through the same code: `isMerge` picks a Trade, whose `step` and slot
 * counts say what goes in and what comes out. OnShow picks the trade, OnSelectStone sets `chosen`
 * and fills the slots, and OnTrade charges for `chosen`. A change of stock redraws only the row of
 * stones, not the slots.
 */
#include "shop/convert/merge_split_stone.h"

#include "core/audio_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/ui/clip_animation.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/params/currency_params.h"

namespace ember {
namespace {

constexpr int kGemsPerKind = 10;

void Refuse(std::string_view key) {
  PlayClick();
  ShowMessage(Localized(key));
}

}  // namespace

// For merging this looks up "tfMerge", "mergeItems", "mergeItemsTarget", "txtGemMerge" and
// "animMerge". The counts matter beyond the layout, as OnTrade takes the sizes of the two lists
// for the stones given and received.
void MergeSplitStone::Trade::Bind(Binder& fields, std::string_view prefix, int sourceCount, int targetCount) {
  fields.Child(fmt::format("tf{}", name), group);
  fields.Children(fmt::format("{}Items", prefix), sources, sourceCount);
  fields.Children(fmt::format("{}ItemsTarget", prefix), targets, targetCount);
  fields.Child(fmt::format("txtGem{}", name), txtGem);
  fields.Child(fmt::format("anim{}", name), anim);
}

void MergeSplitStone::Bind(Binder& fields) {
  merging.Bind(fields, "merge", 2, 1);
  splitting.Bind(fields, "split", 1, 2);
  fields.Children("itemStones", itemStones, kStoneKinds);
  fields.Value("baseGem", baseGem);
  fields.Handler("OnMerge", [this] { OnTrade(); });
  fields.Handler("OnSplit", [this] { OnTrade(); });
  fields.Handler("OnSelectStone", [this](int kind) {
    PlayClick();
    OnSelectStone(kind);
  });
}

void MergeSplitStone::OnActivate() {
  DataManager::I().OnItemChange.Subscribe(this, [this] { OnRefreshStone(); });
}

void MergeSplitStone::OnDeactivate() {
  // Asks for an existing manager, which may be null, so that shutting down does not depend on one
  // being there.
  if (DataManager* data = DataManager::Existing()) data->OnItemChange.Unsubscribe(this);
}

void MergeSplitStone::OnShow(bool merge) {
  SetActive(true);
  isMerge = merge;
  merging.group->SetActive(merge);
  splitting.group->SetActive(!merge);
  for (ItemStone* stone : itemStones) stone->OnSelectedCard(false);
  OnRefreshStone();
  // Comes after `isMerge` is set, because Current() reads it to find the slots to clear.
  ClearSlots();
}

// With the default base of 30, kind 0 costs 30 and kind 3 costs 60. The max makes the -1 of no
// choice count as kind 0.
int MergeSplitStone::Price() const { return baseGem + kGemsPerKind * std::max(chosen, 0); }

void MergeSplitStone::OnRefreshStone() const {
  for (int kind = 0; kind < kStoneKinds; ++kind) itemStones[kind]->OnShow(kind, DataManager::I().GetStone(kind));
}

void MergeSplitStone::ClearSlots() {
  const Trade& trade = Current();
  chosen = -1;
  for (ItemStone* slot : trade.sources) slot->OnReset();
  for (ItemStone* slot : trade.targets) slot->OnReset();
  trade.txtGem->SetText("-");
  trade.anim->Play("off");
}

void MergeSplitStone::OnSelectStone(int kind) {
  for (int i = 0; i < kStoneKinds; ++i) itemStones[i]->OnSelectedCard(i == kind);
  const Trade& trade = Current();
  // Merging kind 2 gives kind 3. The last kind cannot merge and kind 0 cannot split, as the result
  // would fall outside the range.
  const int result = kind + trade.step;
  if (result < 0 || result >= kStoneKinds) {
    // Also drops the earlier choice, so a press on the trade button cannot act on a stone that is
    // no longer highlighted.
    ClearSlots();
    ShowMessage(Localized(trade.endWarning));
    return;
  }
  chosen = kind;
  int left = DataManager::I().GetStone(kind);
  // Deals the stock out over the slots: with one stone held, the two slots of a merge show 1 and
  // 0.
  for (ItemStone* slot : trade.sources) slot->OnShow(kind, left-- > 0 ? 1 : 0);
  for (ItemStone* slot : trade.targets) slot->OnShow(result, 1);
  trade.txtGem->SetText(Price());
  trade.anim->Play("update");
}

void MergeSplitStone::OnTrade() {
  DataManager& data = DataManager::I();
  const Trade& trade = Current();
  const int kind = chosen, result = kind + trade.step, given = static_cast<int>(trade.sources.size());
  // Has to be the first check, since the stock and the charges below are looked up by `kind`.
  if (kind < 0) return Refuse("Other.ChooseSoul");
  if (data.GetStone(kind) < given) return Refuse("Other.NotEnoughSoul");
  if (data.diamond() < Price()) return Refuse("Other.NotEnoughGem");

  // Merging kind 2 gives "Merge_Stone_2" for what is spent and "Merge_Stone_3" for what is
  // received.
  const auto location = [&](int of) { return fmt::format("{}_Stone_{}", trade.name, of); };
  PlaySound(MenuSoundIndex::OPEN_CARD);
  data.SpendDiamond(Price(), location(kind));
  data.SpendStone(kind, given, location(kind));
  data.UpdateDailyMission(isMerge ? TypeMission::MERGE : TypeMission::SPLIT);
  const StoneDialogParams stones{
      .value = static_cast<int>(trade.targets.size()), .id = result, .location = location(result)};
  // By the time this runs the panel may be gone or hidden by another tab, hence the two checks.
  // The choice stays if the stock allows another trade: a merge from 5 leaves 3 and keeps it, one
  // from 3 leaves 1 and clears it.
  DialogManager::Show(DialogIndex::BuyZeniDialog, stones, [self = Ref<MergeSplitStone>(this), kind, given] {
    if (!self || !self->IsActive()) return;
    DataManager::I().GetStone(kind) >= given ? self->OnSelectStone(kind) : self->ClearSlots();
  });
}

}  // namespace ember
