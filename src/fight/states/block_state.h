// Guarding. The fighter's hit routine takes the edge off the blows that meet it.
#pragma once

#include "fight/states/basic_state.h"

namespace ember {

class BlockState : public BasicState {
 public:
  explicit BlockState(BaseCharacter& parent) : BasicState(parent, StateID::BlockStateID) {}

  void EnterState() override;
  void ReloadState(const ReloadStateParam& message) override;
};

}  // namespace ember
