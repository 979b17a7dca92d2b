// A beam that grows along its node's x axis and hits whoever it touches. A clash can push it back, and one that is
// pushed back to nothing has lost.
#pragma once

#include <vector>
#include "fight/skills/multi_hit_skill.h"

namespace ember {

class FingerBeam;
class Line;

class GrowingBeam : public MultiHitSkill {
 public:
  void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
  void OppenentPushSpeed(float speed) override { oppSpeed = speed; }
  bool CanHitOppenent() override;
  void Bind(Binder& fields) override;

 protected:
  void Begin() override;
  virtual CastHits Cast() const;

  float height = 0;  // The cast's thickness.
  Ref<Node> startPoint, endPoint;

 private:
  void OnDeactivate() override;
  void Step() override;
  void Grow();
  void FitToLength();

  float moveSpeed = 1, slowSpeed = 0;  // The beam grows by three times its speed.
  bool slowWhenHit = false;
  bool hitStopMove = false;             // The end stays where it first hit.
  std::vector<Ref<Line>> lineRenderer;  // Its layers.
  Ref<FingerBeam> dressing;             // Optional.
  Ref<BoxCollider> boxCollider2D;
  Vec2 endPointStart{0};
  float currentSpeed = 0, oppSpeed = 0, currentDistance = 0;
};

}  // namespace ember
