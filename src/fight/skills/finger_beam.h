// A lengthening beam of three pictures that hurts nobody: a butt, a tiled shaft and a head. It is the `dressing` of a
// beam that does.
#pragma once

#include "fight/skills/base_skill.h"

namespace ember {

class BoxCollider;

class FingerBeam final : public BaseSkill {
 public:
  void Bind(Binder& fields) override;

 private:
  void Begin() override;
  void Step() override;
  void FitToLength();

  Ref<Node> startPoint, midPoint, endPoint;
  Ref<BoxCollider> boxCollider2D;
  float moveSpeed = 1;
  float midSprWidth = 0;  // Of the shaft as the template has it.
  float currentDistance = 0;
};

}  // namespace ember
