// One card of the team pick's grid. It is there only for a hero who is unlocked.
#pragma once

#include "engine/scene/component.h"
#include "shop/heroes/hero_face.h"

namespace ember {

class SelectHeroItem final : public Component {
 public:
  int fighterIndex = 0;

  void OnShow(int hero);
  void SetSelected(bool isSelected) const { face.objActive->SetActive(isSelected); }

  void Bind(Binder& fields) override { face.Bind(fields); }

 private:
  HeroFace face;
};

}  // namespace ember
