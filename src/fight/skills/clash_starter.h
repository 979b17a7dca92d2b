// An ultra that swells, then moves, and ends with one hit. If it would reach a fighter when it first touches a beam
// that would too, it pushes that beam back instead: a beam clash.
#pragma once

#include "engine/scene/tween.h"
#include "fight/skills/base_skill.h"
#include "fight/skills/contacts.h"

namespace ember {

class ClashStarter : public BaseSkill {
 public:
  void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
  void OppenentPushSpeed(float speed) override { oppSpeed = speed; }
  bool CanHitOppenent() override { return ReachesFighter(Cast()); }
  void Bind(Binder& fields) override;

 protected:
  void Begin() override;
  virtual void Move() = 0;
  virtual CastHits Cast() const = 0;

  Tween Swell(Vec2 scale, float seconds);  // From nothing.

  float height = 0, moveSpeed = 1;
  float delay = 0;  // Before it moves or hits.
  float currentSpeed = 0, oppSpeed = 0;

 private:
  void Step() override;
  void CheckHit();
  bool Pushes(BaseSkill& beam);

  Ref<Node> clashFx;  // Shown where it pushes.
  HitData hitData;
  bool isCheckHitKiBeam = false;  // It has met a beam,
  bool canHitOp = false;          // and clashed with it.
  float _coolDown = 0, sincePush = 0;
};

}  // namespace ember
