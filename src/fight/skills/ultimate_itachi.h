// A series of hits that finds the opponent anywhere, and holds the move open until the last.
#pragma once

#include "fight/base_character.h"
#include "fight/skills/multi_hit_skill.h"

namespace ember {

class UltimateItachi final : public MultiHitSkill {
 private:
  void Step() override {
    Hit({owner->_oppenent, owner->_oppenent->Position()});
    if (!isEndSkill) Report({.isHitSuperSkill = true});
  }
};

}  // namespace ember
