// One of the four steps of the melee combo: a short lunge that stops when the blow lands or is blocked.
#pragma once

#include "fight/data/move_data.h"
#include "fight/states/basic_state.h"

namespace ember {

class AtkComboState : public BasicState {
 public:
  AtkComboState(BaseCharacter& parent, int comboIndex)
      : BasicState(parent, StateID::AtkComboStateID), _comboIndex(comboIndex) {}

  void LoadData() override;
  void EnterState() override;
  void ReloadState(const ReloadStateParam& message) override;
  void ExcuseState() override;
  void ExitState() override;

 protected:
  const int _comboIndex;
  const AtkStateData* stateData = nullptr;
  float _runStateTime = 0;
  bool _isHitOP = false, _isHitBlock = false;

 private:
  float _atkSpeed = 0;
  Vec2 _atkDirection{0};
};

}  // namespace ember
