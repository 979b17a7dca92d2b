/*
 * It fills an offer's slots and prices, and counts its showings down.
 */
#include "shop/offers/offer_strip.h"

#include "data/stored_value.h"
#include "engine/scene/binder.h"
#include "services/in_app_manager.h"

namespace ember {

void OfferStrip::Bind(Binder& fields) {
  fields.Children("slot", slots);
  fields.Child("txtCost", txtCost);
  fields.Child("txtCostOrigin", txtCostOrigin);
}

void OfferStrip::Show(std::string_view sku, std::string_view referenceSku, std::span<const Reward> contents) {
  const InAppManager& store = InAppManager::Instance();
  FillSlots(slots, contents);
  txtCost->SetText(store.GetPrice(sku));
  // Without a reference product the label is hidden and no second price is asked for.
  txtCostOrigin->SetActive(!referenceSku.empty());
  if (!referenceSku.empty()) txtCostOrigin->SetText(store.GetPrice(referenceSku));
}

// With an initial 50 and a step of 10, the first showing stores 40. The sum saturates instead of
// wrapping.
void LowerOfferCounter(std::string_view key, int step, int initial) {
  Prefs().SetInt(key, SaturatingAdd(Prefs().GetInt(key, initial), -step));
}

}  // namespace ember
