// A fight against a partner who does as told, for tests and pictures. The player is steered with the keyboard.
#pragma once

#include "driver/driver.h"
#include "driver/fight_setup.h"
#include "fight/ai/ai_control.h"
#include "fight/npc_control.h"
#include "fight/player_control.h"

namespace ember {

enum class Control : char {
  Left = 'a',
  Right = 'd',
  Up = 'w',
  Attack = 'j',
  Block = 'k',
  Charge = 'l',
  Teleport = ' ',
  Blast = 'u',
  Beam = 'i',
  Ultra = 'o'
};

class Sparring {
 public:
  explicit Sparring(Driver& game) : game(game) {}

  // As StartFight, but every rate of the computer's Mind is 0: it does nothing until it is given some.
  void Begin(const FightSetup& setup = {});

  static PlayerControl& Hero();
  static NpcControl& Foe();
  static ConfigAIRecord& Mind() { return Foe().aiControl->aiParam; }

  void StandApart(float distance, float heroX = 0);  // The hero on the left. Lets the camera follow.
  void KeyDown(Control control);                     // These two are seen by the next step.
  void KeyUp(Control control);
  void Hit(Control control);  // A press that lasts one step.
  void UntilIn(const BaseCharacter& fighter, StateID state, float seconds = 5);

 private:
  Driver& game;
};

}  // namespace ember
