/*
 * Fills the slots from the pack in Setup, records the same rewards as owed, and lets OnGetReward
 * settle that debt after a short delay by sending the rewards flying from their slots.
 */
#include "shop/rewards/buy_pack_dialog.h"

#include "core/audio_manager.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kCreditDelay = 0.5f;

}  // namespace

void BuyPackDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Children("slot", slots);
  fields.Handler("OnCollect", [this] { OnBack(); });
}

void BuyPackDialog::Setup(const DialogParams& params) {
  const auto* given = params.Find<BuyPackDialogParams>();
  if (!given) return Close();
  BaseDialog::Setup(params);
  pack = *given;
  owed = PendingReward(*this, pack.listData, pack.location);
  FillSlots(slots, pack.listData);
}

void BuyPackDialog::OnShown() {
  PlaySound(MenuSoundIndex::UNLOCK);
  Start(OnGetReward());
}

Routine BuyPackDialog::OnGetReward() {
  co_await RealSeconds(kCreditDelay);
  // A false result means there is nothing left to credit here, so the rewards are not given twice.
  if (!owed.HandOver()) co_return;
  // Rewards beyond the last slot start from Vec2{0}.
  for (std::size_t k = 0; k < pack.listData.size(); ++k)
    CreditFlying(pack.listData[k], pack.location, k < slots.size() ? slots[k]->GetNode().WorldPosition() : Vec2{0});
}

}  // namespace ember
