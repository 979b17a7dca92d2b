// The foot of an offer's poster: what the pack holds, its price, and the struck-out price beside it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "shop/rewards/card_item2.h"

namespace ember {

class OfferStrip final : public Component {
 public:
  // `referenceSku` is a product that is never sold and only lends its price; it may be empty.
  void Show(std::string_view sku, std::string_view referenceSku, std::span<const Reward> contents);

  void Bind(Binder& fields) override;

 private:
  std::vector<Ref<CardItem2>> slots;
  Ref<Text> txtCost, txtCostOrigin;
};

// Every showing of an offer counts its preference down, from `initial` when it was never stored.
void LowerOfferCounter(std::string_view key, int step, int initial);

}  // namespace ember
