// Frame strips of every beam and ultra, and of a clash, played in the battle scene.
#include "driver/sparring.h"
#include "gallery/strip.h"

namespace ember {
namespace {

constexpr int kUltraLevel = 9;

// The common start of all entries here: begins the fight, places the two fighters and fills the KI
// of both. A distance of 190 is passed on as 190 and -95.
Sparring FaceOff(Gallery& game, int hero, int opponent, float distance) {
  Sparring fight(game);
  fight.Begin({.heroes = {hero}, .opponents = {opponent}, .chapter = 3, .level = 4, .heroLevel = kUltraLevel});
  fight.StandApart(distance, -distance / 2);
  Sparring::Hero().SetKI(Sparring::Hero().maxKI);
  Sparring::Foe().SetKI(Sparring::Foe().maxKI);
  return fight;
}

void Perform(Gallery& game, int hero, Control move, int stepsPerPicture) {
  // The opponent's number follows from the hero's: hero 9 meets opponent 19. The returned Sparring
  // is gone after this line, but the fight plays on in the game.
  FaceOff(game, hero, hero + 10, 190).Hit(move);
  game.Wait(0.5f);
  Strip(game, stepsPerPicture);
}

// Puts the foe straight into its ultra state instead of pressing a control, and starts the strip
// at once, without the half second that Perform waits.
void Suffer(Gallery& game, int opponent, int stepsPerPicture) {
  FaceOff(game, 0, opponent, 190);
  Sparring::Foe().ChangeState(*Sparring::Foe().ultraMoveState);
  Strip(game, stepsPerPicture);
}

}  // namespace

GALLERY(SkillBlast) {
  Sparring fight = FaceOff(game, 0, 3, 220);
  // Five steps for each of 12 pictures make 60 steps, so the key goes down at steps 0, 20 and 40
  // and is up again one step later.
  Strip(game, 5, [&](int step) { step % 20 == 0 ? fight.KeyDown(Control::Blast) : fight.KeyUp(Control::Blast); });
}

GALLERY(SkillCharge) {
  Sparring fight = FaceOff(game, 0, 3, 160);
  // Undoes the full KI from FaceOff, so that there is something to charge. The key then stays down
  // for the whole strip.
  Sparring::Hero().SetKI(0);
  fight.KeyDown(Control::Charge);
  Strip(game, 4);
}

GALLERY(SkillTorrent) { Perform(game, 9, Control::Beam, 11); }
GALLERY(SkillPinwheel) { Perform(game, 0, Control::Beam, 11); }
GALLERY(SkillLance) { Perform(game, 12, Control::Beam, 10); }
GALLERY(SkillThunder) { Perform(game, 2, Control::Beam, 10); }
GALLERY(SkillSeals) { Perform(game, 4, Control::Beam, 10); }
GALLERY(SkillCranes) { Perform(game, 8, Control::Beam, 12); }

GALLERY(SkillLantern) { Perform(game, 0, Control::Ultra, 9); }
GALLERY(SkillFan) { Perform(game, 1, Control::Ultra, 8); }
GALLERY(SkillTide) { Perform(game, 9, Control::Ultra, 12); }
GALLERY(SkillCyclone) { Perform(game, 10, Control::Ultra, 9); }
GALLERY(SkillStroke) { Perform(game, 4, Control::Ultra, 6); }
GALLERY(SkillShoal) { Perform(game, 12, Control::Ultra, 12); }
GALLERY(SkillDownpour) { Perform(game, 13, Control::Ultra, 11); }
GALLERY(SkillBell) { Perform(game, 3, Control::Ultra, 8); }
GALLERY(SkillGuardian) { Perform(game, 5, Control::Ultra, 9); }

// The computer's skills run the other way.
GALLERY(SkillMirroredFan) { Suffer(game, 4, 7); }
GALLERY(SkillMirroredTide) { Suffer(game, 19, 11); }

// The foe answers the hero's ultra 0.63 seconds later, and the strip waits until both moves are
// under way. With two steps a picture it covers only 24 steps, so these waits decide whether the
// clash is in it.
GALLERY(SkillClash) {
  FaceOff(game, 0, 34, 114).Hit(Control::Ultra);
  BaseCharacter& foe = Sparring::Foe();
  game.Wait(0.63f);
  foe.ChangeState(*foe.ultimateMoveState);
  game.Wait(0.8f);
  Strip(game, 2);
}

}  // namespace ember
