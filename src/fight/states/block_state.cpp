/*
 * Guarding holds one pose, and any message that reaches the state turns the fighter to its enemy.
 */
#include "fight/states/block_state.h"

#include "fight/base_character.h"

namespace ember {

void BlockState::EnterState() {
  _parent.PlaySound(SoundIndex::JUMP);
  _parent.PlayAnimation(AnimationIndex::BLOCK);
}

void BlockState::ReloadState(const ReloadStateParam&) { _parent.ForceFacingEnemy(); }

}  // namespace ember
