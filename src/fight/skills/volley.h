// A skill that shares one hit among units, which set off one after another. It reports no end, and takes with it the
// units that have not left.
#pragma once

#include <vector>
#include "fight/skills/base_skill.h"

namespace ember {

class SkillUnit;

class Volley : public BaseSkill {
 public:
  void Bind(Binder& fields) override;

 protected:
  virtual int UnitCount() const = 0;
  virtual SkillUnit& CreateUnit(int index) const = 0;

  const Template* unit = nullptr;

 private:
  void OnDeactivate() override;
  void Begin() override;
  Routine ResetView();

  HitDataIndexName hitName = HitDataIndexName::NONE;
  float timeStartAttack = 0, timeNextAttack = 0;
  std::vector<Ref<SkillUnit>> units;
};

}  // namespace ember
