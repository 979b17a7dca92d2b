// A skill that deals a series of one of its owner's hits, and ends the move with another.
#pragma once

#include "fight/skills/base_skill.h"
#include "fight/skills/contacts.h"
#include "fight/skills/hit_series.h"

namespace ember {

class MultiHitSkill : public BaseSkill {
 public:
  void Bind(Binder& fields) override;

 protected:
  void Begin() override;
  virtual const Template* RepeatedEffect() const;
  virtual void OnStrike() {}

  // Deals the hit that is due, if there is a fighter to take it.
  void Hit(const Contact& contact);

  HitSeries series;
  HitDataIndexName hitdataIndexName = HitDataIndexName::ULTIMATE_MOVE_0;
  HitDataIndexName hitDataIndexNameNormal = HitDataIndexName::ULTIMATE_MOVE_1;
  HitData hitData, hitNormal;  // The final hit and the repeated one.
};

}  // namespace ember
