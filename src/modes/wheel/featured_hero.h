// The lucky wheel's panel of the hero that ten spin tickets unlock. It hides itself once that hero is unlocked.
#pragma once

#include <vector>

#include "engine/render/image.h"
#include "engine/text/text.h"

namespace ember {

class HeroUIManager;

class FeaturedHero final : public Component {
 public:
  int ID_Hero = 8;

  void Choose();  // The hero that the hero screen asked for, else one of those still locked.
  void CheckMinato();

  void Bind(Binder& fields) override;

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  void UnlockMinato();

  Ref<HeroUIManager> heroUI;
  Ref<Text> txtNameHero, txtHP, txtDmg, txtSpeed, txtKI, txtValueTicketCurrent;
  Ref<Image> imgRank, imgTickets;
  Ref<Node> objMinato, objGetMinato, objBtnGetMinato, rtfSpin;
  Vec2 spinBesideHero{0};
  std::vector<int> heroWeights;
};

}  // namespace ember
