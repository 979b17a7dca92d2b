// One state of a fighter. A fighter makes each of its states once, and every frame runs ExcuseState and then
// CheckNextState of the current one. What a state does is written once, in a class of this folder; what comes next is
// up to its two thin kinds, in player_states.h and npc_states.h.
#pragma once

#include <variant>

namespace ember {

class BaseCharacter;

enum class StateID {
  NullStateID,  // Also the dead and win states.
  IdleStateID,
  MoveStateID,
  BlockStateID,
  ChargeEnergyStateID,
  DashStateID,
  AtkComboStateID,
  SuperMoveStateID,
  NormalMoveStateID,
  CounterStateID,
  UltimateMoveStateID,
  HitNormalStateID,
  HitHardStateID,
  UlTraMoveStateID
};

// From a fighter to its own state: how its blow was met.
struct AtkReloadParam {
  bool isHitOP = false;
  bool isHitBlock = false;
};

// From a skill object to its owner's state.
struct SuperSkillReloadParam {
  bool isEndSkill = false;
  bool isHitSuperSkill = false;  // A clash has begun.
  bool isLosehitFight = false;   // The owner has lost the clash.
};

// The empty message means "a blow was met": by a block, a counter stance, a rush, or a fighter already reeling.
using ReloadStateParam = std::variant<std::monostate, AtkReloadParam, SuperSkillReloadParam>;

class BasicState {
 public:
  BasicState(BaseCharacter& parent, StateID id) : _parent(parent), _stateID(id) {}
  virtual ~BasicState() = default;
  BasicState(const BasicState&) = delete;
  BasicState& operator=(const BasicState&) = delete;

  StateID ID() const { return _stateID; }

  virtual void LoadData() {}  // From the data of the member on the field.
  virtual void CheckNextState() {}
  virtual void ReloadState(const ReloadStateParam&) {}
  virtual void ExcuseState() {}  // One frame of work.
  virtual void EnterState() {}
  virtual void ExitState() {}
  virtual bool CanEnterState() const { return true; }

 protected:
  BaseCharacter& _parent;

 private:
  StateID _stateID;
};

// A fighter's state until its fight starts.
class NullState final : public BasicState {
 public:
  explicit NullState(BaseCharacter& parent) : BasicState(parent, StateID::NullStateID) {}
};

}  // namespace ember
