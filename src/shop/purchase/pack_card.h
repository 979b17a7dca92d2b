// A one-time pack on the store's shelf: what it holds, its price, and a cover once it is bought.
#pragma once

#include <vector>

#include "engine/scene/binder.h"
#include "shop/purchase/one_time_packs.h"
#include "shop/rewards/card_item2.h"

namespace ember {

class PackCard final : public Component {
 public:
  void Show(const OneTimePack& pack) {
    FillSlots(slots, pack.contents.listData);
    txtCost->SetText(pack.Price());
    imgBlock->SetActive(pack.IsBought());
  }

  void Bind(Binder& fields) override {
    fields.Children("slot", slots);
    fields.Child("txtCost", txtCost);
    fields.Child("imgBlock", imgBlock);
  }

 private:
  std::vector<Ref<CardItem2>> slots;
  Ref<Text> txtCost;
  Ref<Node> imgBlock;
};

}  // namespace ember
