// A small shot that flies straight until it meets something, and then goes back to the pool by itself.
#pragma once

#include "engine/physics/physics.h"
#include "fight/skills/base_skill.h"

namespace ember {

class Blast : public BaseSkill {
 public:
  void GetDestroy() override;
  void Bind(Binder& fields) override;

 protected:
  explicit Blast(HitDataIndexName slot) : slot(slot) {}

 private:
  void OnSpawned() override;
  void Begin() override;
  void Step() override;
  void Collide(const CastHit& hit);

  HitDataIndexName slot;
  float moveSpeed = 500, lifeTime = 5;
  HitData hitData;
};

class KiBlast final : public Blast {
 public:
  KiBlast() : Blast(HitDataIndexName::NORMAL_MOVE) {}
};

// Thrown after a counter.
class CounterKi final : public Blast {
 public:
  CounterKi() : Blast(HitDataIndexName::COUNTER_ATK) {}
};

}  // namespace ember
