// A poster that sells one product. Its Setup says what with Sell; a purchase that fails leaves it open.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/audio_manager.h"
#include "shop/offers/offer_strip.h"
#include "shop/purchase/one_time_packs.h"
#include "ui/base_dialog.h"

namespace ember {

class OfferDialog : public BaseDialog {
 public:
  void OnBack() override;

  void Bind(Binder& fields) override;

 protected:
  // Once it is paid for, the offer closes and `grant` runs, if there is one.
  void Sell(const std::string& sku, std::string_view referenceSku, std::span<const Reward> contents, Action grant);
  // The same, and then the pack dialog credits the contents.
  void Sell(const OneTimePack& pack, std::string_view referenceSku = {}, Action onBought = {});

  MenuSoundIndex buySound = MenuSoundIndex::CHOOSE, closeSound = MenuSoundIndex::CLICK;

 private:
  Action ClosingThen(Action next);

  Ref<OfferStrip> strip;
  Action buy;
};

}  // namespace ember
