// Reeling from a blow: pushed away from the opponent, and stunned. A further blow starts it afresh.
#pragma once

#include "engine/base/math.h"
#include "fight/data/hit_data.h"
#include "fight/states/basic_state.h"

namespace ember {

class HitState : public BasicState {
 public:
  using BasicState::BasicState;

  HitData hitData;  // The fighter sets it before it enters or reloads the state.

  void EnterState() override { Begin(); }
  void ReloadState(const ReloadStateParam&) override { Begin(); }

 protected:
  virtual void Begin();
  bool IsPushed() const { return _runStateTime < hitData.moveTime; }
  bool HasRecovered() const { return _runStateTime > hitData.stunTime; }
  void Advance();

  Vec2 hitDirection{0};

 private:
  float _runStateTime = 0;
  float _hitSpeed = 0;
};

class HitNormalState : public HitState {
 public:
  explicit HitNormalState(BaseCharacter& parent) : HitState(parent, StateID::HitNormalStateID) {}

  void ExcuseState() override { Advance(); }

 private:
  void Begin() override;
};

// Sent flying: off the walls, into the floor, and open to a teleport on the way.
class HitHardState : public HitState {
 public:
  explicit HitHardState(BaseCharacter& parent) : HitState(parent, StateID::HitHardStateID) {}

  void EnterState() override;
  void ExcuseState() override;
  void ExitState() override;

 private:
  void Begin() override;
  void Bounce();
};

}  // namespace ember
