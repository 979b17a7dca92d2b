// The counter stance. The fighter's hit routine strikes back at a blow that it catches; this state follows through.
#pragma once

#include <cstddef>

#include "fight/data/move_data.h"
#include "fight/states/basic_state.h"

namespace ember {

class CounterState : public BasicState {
 public:
  explicit CounterState(BaseCharacter& parent) : BasicState(parent, StateID::CounterStateID) {}

  void LoadData() override;
  void EnterState() override;
  void ReloadState(const ReloadStateParam& message) override;
  void ExcuseState() override;
  void ExitState() override;

 protected:
  bool IsOver() const { return _runStateTime > (counterActive ? stateData->counterTime : stateData->endTime); }

  bool counterActive = false;  // The stance has caught a blow.

 private:
  void Lunge();
  void SpawnWhatIsDue();

  const CounterStateData* stateData = nullptr;
  float _runStateTime = 0;
  float _counterSpeed = 0;
  Vec2 _counterDirection{0};
  std::size_t spawnProjectileIndex = 0, spawnFXIndex = 0;
};

}  // namespace ember
