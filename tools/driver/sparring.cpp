/*
 * Sets up a fight with a passive opponent and steers the hero by key events sent through the
 * Driver. Begin must come first, since Hero, Foe and Mind reach into the running fight.
 */
#include "driver/sparring.h"

#include "battle/camera_fx_handle.h"
#include "battle/in_game_manager.h"

namespace ember {

using Kind = platform::InputEvent::Kind;

void Sparring::Begin(const FightSetup& setup) {
  LoadFight(game, setup);
  // Resets the whole record to its defaults, then puts back the three ranges, which are distances
  // and not rates.
  const ConfigAIRecord mind = std::exchange(Mind(), {});
  Mind().melee_range = mind.melee_range;
  Mind().defend_move_range = mind.defend_move_range;
  Mind().strong_atk_range = mind.strong_atk_range;
  game.Until("the fight's start", [] { return InGameManager::I().isFighting; });
}

PlayerControl& Sparring::Hero() { return static_cast<PlayerControl&>(*InGameManager::I().playerP1); }
NpcControl& Sparring::Foe() { return static_cast<NpcControl&>(*InGameManager::I().npcP2); }

void Sparring::StandApart(float distance, float heroX) {
  Hero().GetNode().position.x = heroX;
  Foe().GetNode().position.x = heroX + distance;
  CameraFxHandle::I().Flash();
  game.Wait(1);
}

void Sparring::KeyDown(Control control) { game.Send({.kind = Kind::KeyDown, .key = platform::Key{ToInt(control)}}); }
void Sparring::KeyUp(Control control) { game.Send({.kind = Kind::KeyUp, .key = platform::Key{ToInt(control)}}); }

// The release is sent after the step, so it takes effect only when the caller steps again.
void Sparring::Hit(Control control) {
  KeyDown(control);
  game.Step();
  KeyUp(control);
}

void Sparring::UntilIn(const BaseCharacter& fighter, StateID state, float seconds) {
  game.Until(
      fmt::format("{} in state {}", fighter.GetNode().name, ToInt(state)), [&] { return fighter.stateID() == state; },
      seconds);
}

}  // namespace ember
