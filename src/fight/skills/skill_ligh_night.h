// Lightning: it has its full length at once, and hits whoever stands between its ends.
#pragma once

#include "fight/skills/multi_hit_skill.h"

namespace ember {

class SkillLighNight final : public MultiHitSkill {
 public:
  bool CanHitOppenent() override;
  void Bind(Binder& fields) override;

 private:
  void Step() override;
  const Template* RepeatedEffect() const override { return hitData.hitFx; }

  float height = 0;  // The cast's thickness.
  Ref<Node> startPoint, endPoint;
};

}  // namespace ember
