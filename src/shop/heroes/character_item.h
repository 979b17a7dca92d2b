// One hero in a selection grid: <Node extends="heroes/Choice" onClick="OnSelect(3)"/>.
#pragma once

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "shop/heroes/hero_face.h"

namespace ember {

class CharacterItem final : public Component {
 public:
  int fighterIndex = 0;
  Ref<Button> btnSelect;

  void ShowData(int idHero);
  void SetChoosed(bool isChoosed) { face.objActive->SetActive(isChoosed); }

  void Bind(Binder& fields) override;

 private:
  HeroFace face;
  Ref<Text> _name;
};

}  // namespace ember
