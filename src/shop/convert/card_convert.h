// One side of a conversion. It keeps its hero from one showing of the dialog to the next.
#pragma once

#include "shop/convert/card_hero.h"

namespace ember {

class CardConvert final : public Component {
 public:
  int ID() const { return idHero; }
  bool isSelected() const { return idHero >= 0; }

  void OnShowData(int id);
  void OnRefresh();
  void OnSelect(bool active) { objActive->SetActive(active); }  // The next hero picked goes here.

  void Bind(Binder& fields) override;

 private:
  int idHero = -1;
  Ref<CardHero> card;
  Ref<Node> objActive;
};

}  // namespace ember
