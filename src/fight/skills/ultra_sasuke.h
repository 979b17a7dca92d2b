// A volley that falls from the sky around where the opponent stood.
#pragma once

#include "fight/skills/volley.h"

namespace ember {

class UltraSasuke final : public Volley {
 public:
  void Bind(Binder& fields) override;

 private:
  int UnitCount() const override { return unitCount; }
  SkillUnit& CreateUnit(int index) const override;

  int unitCount = 0;
};

}  // namespace ember
