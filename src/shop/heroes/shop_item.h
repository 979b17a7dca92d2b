// One tile of the hero screen's carousel.
#pragma once

#include "engine/ui/carousel.h"
#include "engine/ui/clip_animation.h"
#include "shop/heroes/fragment_bar.h"
#include "shop/heroes/hero_face.h"

namespace ember {

// Being selected and being the fighter are separate marks: the first is switched by the two card
// methods, the second is worked out in OnShow.
class ShopItem final : public Component {
 public:
  // Kept by OnShow(int) for redraws without an argument.
  int fighterIndex = 0;

  void OnShow();
  void OnShow(int id);
  void Jump(int id) const;
  void OnSelectedCard();
  void OnUnSelectedCard() { face.objActive->SetActive(false); }

  void Bind(Binder& fields) override;

 private:
  HeroFace face;
  Ref<ClipAnimation> anim;
  Ref<FragmentBar> obj_progress;
  Ref<Node> objArrowUpgrade, objFighting;
};

}  // namespace ember
