// Something that a move launches into the world. A state takes it from the effect pool, places it and starts it; from
// then on it runs by itself, and reports to its owner's current state. See docs/skills.md.
#pragma once

#include "engine/scene/component.h"
#include "fight/data/hit_data.h"
#include "fight/states/basic_state.h"

namespace ember {

class BaseSkill : public Component {
 public:
  LayerMask targetMask = 0;  // The skill's own layer and the opponent's hurt box.
  Ref<BaseCharacter> owner;

  void StartSkill(BaseCharacter& launcher);
  // The pushes of a beam clash: one of the owner's, and the opposing skill's for this frame.
  virtual void OwnerPushSpeed(float /*speed*/) {}
  virtual void OppenentPushSpeed(float /*speed*/) {}
  virtual bool CanHitOppenent() { return false; }
  virtual void GetDestroy() {}  // Another skill has touched this one.

 protected:
  virtual void Begin() = 0;
  virtual void Step() {}  // Every frame from the start until `isEndSkill`.

  // The owner's record of a slot. Throws where there is none.
  const HitData& HitOf(HitDataIndexName slot) const;
  void AimAtOpponent() const;
  void CloseUpOnPlayer() const;  // Does nothing for the computer.

  // The owner's state may answer by sending the skill back to the pool at once.
  void Report(const SuperSkillReloadParam& message) const;
  void Finish();

  bool isEndSkill = false;

 private:
  void OnFrame() final;
};

}  // namespace ember
