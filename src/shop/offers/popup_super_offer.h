// Announces the double-gem sale and leads to the gems. Nothing opens it.
#pragma once

#include "data/current_user.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "shop/offers/offer_strip.h"
#include "ui/base_dialog.h"
#include "ui/messages.h"

namespace ember {

// Shows the time left of the double-gem sale and offers a button that answers the dialog by
// opening the store at its gems.
class PopupSuperOffer final : public BaseDialog {
 public:
  void Setup(const DialogParams&) override { LowerOfferCounter("counter.supersale", 10, 50); }

  void Bind(Binder& fields) override {
    BaseDialog::Bind(fields);
    fields.Child("txtTimer", txtTimer);
    fields.Handler("OnGo", [this] { Answer([] { ShowStore(PopupIapParams::TypePopup::GEMS); }); });
  }

 private:
  // Read afresh on each frame from the user's own schedule, so the dialog keeps no clock.
  void OnFrame() override { txtTimer->SetText(CurrentUser::main().x2SuperSaleSchedule.GetTimer()); }

  Ref<Text> txtTimer;
};

}  // namespace ember
