// A dash that carries its owner through the opponent, within the stage. The move ends with it, hit or miss.
#pragma once

#include "engine/scene/tween.h"
#include "fight/skills/base_skill.h"
#include "fight/skills/contacts.h"

namespace ember {

class UltraKakashi final : public BaseSkill {
 public:
  bool CanHitOppenent() override { return ReachesFighter(Cast()); }
  void Bind(Binder& fields) override;

 private:
  void OnDeactivate() override;
  void Begin() override;
  void Step() override;
  Routine Dash();
  CastHits Cast() const;

  HitDataIndexName hitName = HitDataIndexName::ULTRA_MOVE;
  float height = 0;  // The cast's radius.
  float speed = 0, space = 0;
  HitData hitData;
  Tween ownGlide, ownerGlide;
};

}  // namespace ember
