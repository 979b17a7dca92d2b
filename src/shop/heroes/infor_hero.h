// The hero screen's stats panel: what the next level adds to an unlocked hero, or what a locked one can become.
#pragma once

#include <vector>

#include "shop/heroes/fragment_bar.h"

namespace ember {

class InforHero {
 public:
  void OnShowInfor(int id) const;
  void Bind(Binder& fields);

 private:
  void ShowOwned(int id) const;
  void ShowLocked(int id) const;

  Ref<Text> txtHp, txtSpeed, txtAttack, txtKI, txtLevel, txtRank;
  Ref<Text> txtHpTitle, txtSpeedTitle, txtAttackTitle, txtKITitle;
  Ref<Image> imgRank;
  Ref<FragmentBar> levelFragments;
  std::vector<Ref<Node>> objEffect;  // Shown while there is a level to gain.
};

}  // namespace ember
