// Sells spin tickets, as often as the player likes.
#pragma once

#include <array>
#include <string>

#include "engine/scene/binder.h"
#include "shop/offers/offer_dialog.h"
#include "shop/rewards/reward_dialog.h"

namespace ember {

// Sells five spin tickets at a time through the base dialog's Sell. The product comes from the
// scene, so Bind has to run before Setup reads it.
class PopupTicketSpin final : public OfferDialog {
 public:
  PopupTicketSpin() {
    buySound = MenuSoundIndex::CLICK;
    closeSound = MenuSoundIndex::BACK;
  }

  void Setup(const DialogParams&) override {
    // The same constant fills the offer and the reward, so the two cannot differ.
    Sell(sku, {}, std::array{kTickets}, [] { ShowRewardDialog(kTickets, "PopupTicketSpin", false); });
  }
  void WalkIn() override { LogInfo("WalkIn"); }

  void Bind(Binder& fields) override {
    OfferDialog::Bind(fields);
    fields.Required("sku", sku);
  }

 private:
  static constexpr Reward kTickets{RewardKind::TICKET_SPIN, 5};

  std::string sku;
};

}  // namespace ember
