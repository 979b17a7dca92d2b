// One page of the combo carousel: a pack of heroes with coins and gems, of stones, or one of the two fixed packs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "shop/offers/hero_showcase.h"
#include "shop/offers/offer_strip.h"
#include "ui/params/pack_params.h"
#include "ui/pending_reward.h"

namespace ember {

class PopupCombo;

class PopupPackCombo final : public Component {
 public:
  void OnShow();
  void OnHide();

  void Bind(Binder& fields) override;

  Ref<PopupCombo> popupCombo;
  bool isShow = false;

 private:
  BuyPackDialogParams Contents() const;  // All but the heroes.
  void OnBuy();
  void OnPaid();
  Routine HandOut();
  void PresentFrom(std::size_t hero);

  int id = 0;
  std::string sku1, sku2;   // The product, and the one whose price is struck out.
  std::vector<int> idItem;  // Heroes.
  int coin = 0, gem = 0;
  std::vector<int> id_scroll, value_scroll;  // Kinds of stone, and how many of each.
  bool isStarterPack = false;
  PendingReward owed;

  Ref<Node> poster, objFake;
  Ref<OfferStrip> strip;
  std::vector<Ref<HeroShowcase>> showcases;
};

}  // namespace ember
