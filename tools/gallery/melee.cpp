// Frame strips of the fighters' basic moves, played in the battle scene.
#include "driver/sparring.h"
#include "gallery/strip.h"

namespace ember {
namespace {

Sparring FaceOff(Gallery& game, float distance) {
  Sparring fight(game);
  fight.Begin({.level = 4});
  fight.StandApart(distance, -distance / 2);
  return fight;
}

void FoeAttacks() { Sparring::Foe().aiControl->ForceChangeTask(TaskIndex::WantToAtk); }

// A press while the charge is held: block makes it a counter, attack a strong attack. `meanwhile` runs just before it.
void HitWhileCharging(Gallery& game, Sparring& fight, Control control, void (*meanwhile)() = nullptr) {
  fight.KeyDown(Control::Charge);
  game.Wait(0.4f);
  if (meanwhile) meanwhile();
  fight.Hit(control);
  fight.KeyUp(Control::Charge);
}

}  // namespace

GALLERY(MeleeCombo) {
  Sparring fight = FaceOff(game, 62);
  Strip(game, 7,
        [&](int step) { step % 14 == 0 && step < 56 ? fight.KeyDown(Control::Attack) : fight.KeyUp(Control::Attack); });
}

GALLERY(MeleeBlock) {
  Sparring fight = FaceOff(game, 55);
  fight.KeyDown(Control::Block);
  FoeAttacks();
  Strip(game, 6);
}

GALLERY(MeleeCounter) {
  Sparring fight = FaceOff(game, 58);
  HitWhileCharging(game, fight, Control::Block, FoeAttacks);
  Strip(game, 3);
}

GALLERY(MeleeStrongAttack) {
  Sparring fight = FaceOff(game, 130);
  HitWhileCharging(game, fight, Control::Attack);
  Strip(game, 4);
}

GALLERY(MeleeTeleport) {
  Sparring fight = FaceOff(game, 170);
  fight.Hit(Control::Teleport);
  Strip(game, 2);
}

GALLERY(MeleeJump) {
  Sparring fight = FaceOff(game, 230);
  fight.KeyDown(Control::Right);
  Strip(game, 6, [&](int step) { step == 12 ? fight.KeyDown(Control::Up) : fight.KeyUp(Control::Up); });
}

}  // namespace ember
