/*
 * Plays a fight by sending touches to the on-screen controls, with some chance in its choices.
 * Fight repeats Choose until the battle is over, and Choose picks an action from a glimpse of both
 * fighters. Time passes through Wait, which steps the game and records a new glimpse in a queue of
 * fixed length. The actions come down to Touch and Lift, which keep track of where each thumb is
 * pressed.
 */
#include "driver/reference_player.h"

#include "battle/hub.h"
#include "battle/in_game_gui.h"
#include "battle/in_game_manager.h"
#include "battle/input_manager.h"
#include "battle/input_note.h"
#include "core/play_state.h"
#include "driver/driver.h"
#include "driver/sight.h"
#include "engine/base/time.h"
#include "engine/ui/rig_button.h"
#include "engine/ui/rig_pad.h"
#include "fight/base_character.h"
#include "fight/body/fighter_move_controller_2d.h"

namespace ember {
namespace {

using Kind = platform::InputEvent::Kind;

// At 60 steps a second, 15 minutes are 54,000 steps.
constexpr int kLongestFightSteps = 15 * 60 * 60;
constexpr float kReach = 66, kFar = 130;  // Between the fighters' middles.
constexpr float kPadTravel = 55;
constexpr float kLowHealth = 0.35f;

bool IsBigMove(StateID state) { return state == StateID::UltimateMoveStateID || state == StateID::UlTraMoveStateID; }
bool IsReeling(StateID state) { return state == StateID::HitNormalStateID || state == StateID::HitHardStateID; }

}  // namespace

void ReferencePlayer::Fight() {
  game.Until("a fight", [] { return InGameManager::Existing() && InGameManager::I().isFighting; });
  // Wait adds one glimpse and drops one, so the queue keeps this length; until it has turned over,
  // it still holds blank ones.
  glimpses.assign(kReactionSteps + 1, Glimpse{});
  const auto start = Time::Frame();
  while (!IsOver()) {
    if (Time::Frame() - start > kLongestFightSteps) game.Fail("the fight is still not decided after 15 minutes");
    Choose();
  }
  Lift(kLeft);
  Lift(kRight);
  game.Step();
}

bool ReferencePlayer::IsOver() {
  const InGameManager* battle = InGameManager::Existing();
  // The order matters: the GUI and the player are looked at only once a battle is known to exist.
  return !battle || InGameGUI::I().HasEnded() || battle->playerP1->isDead();
}

ReferencePlayer::Glimpse ReferencePlayer::Look() {
  const InGameManager& battle = InGameManager::I();
  const BaseCharacter &own = *battle.playerP1, &foe = *battle.npcP2;
  const InputNote& buttons = InputNote::I();
  // A move counts as ready when its lock is not enabled and, for the beam and the ultra, its
  // cool-down is not either.
  return {.fighting = battle.isFighting && !foe.isDead(),
          .clash = InGameGUI::I().pushBtn->IsActive(),
          .inAir = own.moveHandler->isJump(),
          .toFoe = foe.Position() - own.Position(),
          .own = own.stateID(),
          .foe = foe.stateID(),
          .health = static_cast<float>(own.HP()) / static_cast<float>(own.maxHP),
          .energy = own.KI() / own.maxKI,
          .blast = !buttons.lockKi->Enable(),
          .beam = !buttons.lockKame->Enable() && !buttons.coolDownKame->Enable(),
          .ultra = !buttons.lockUltra->Enable() && !buttons.coolDownUltra->Enable(),
          .teleport = !buttons.lockFlash->Enable()};
}

void ReferencePlayer::Choose() {
  const Glimpse seen = Seen();
  if (seen.clash) return Tap("SCREEN_TAB");
  if (!seen.fighting || IsBigMove(seen.own)) return Wait(1);
  if (PlayState::I().isTutorialUI) return FollowLesson();
  // The helpers return true once they have acted, so the first to act uses up the turn and
  // attacking is what remains.
  if (Defend() || BringInFresherHero() || UseBigMove()) return;
  glm::length(seen.toFoe) < kReach ? FightUpClose() : FightFromAfar();
}

void ReferencePlayer::FollowLesson() {
  // This is a copy from before the wait, so a control released in the meantime is left for the
  // next call.
  const TutorialControls released = TutorialControls::I();
  Wait(kReactionSteps);
  if (released.move) Steer(Seen().toFoe, 12);
  if (released.attack) Tap("ATK");
  if (released.block) Hold("BLOCK", 60);
  if (released.ki) Tap("KI");
  if (released.teleport) Tap("TELEPORT");
  if (released.charge) Hold("CHARGE", 80);
  if (released.kame) Tap("KAME");
  if (released.ultra) Tap("ULTRA");
}

bool ReferencePlayer::Defend() {
  const Glimpse seen = Seen();
  const bool close = glm::length(seen.toFoe) < kReach;
  if (IsBigMove(seen.foe)) {
    // An UltimateMoveStateID can be met with an ultra of its own; the other big move is blocked.
    const bool canClash = seen.ultra && seen.foe == StateID::UltimateMoveStateID;
    canClash ? Tap("ULTRA") : Hold("BLOCK", 40);
  } else if (close && seen.foe == StateID::AtkComboStateID && Chance(0.6f)) {
    Chance(0.25f) ? FromCharge("BLOCK") : Hold("BLOCK", 24);
  } else if (!close && glm::length(seen.toFoe) < kFar && seen.foe == StateID::MoveStateID && Chance(0.3f)) {
    FromCharge("BLOCK");  // A blow is too quick to counter on sight, but the run-up gives it away.
  } else if (!close && seen.foe == StateID::NormalMoveStateID && Chance(0.5f)) {
    Chance(0.5f) ? Hold("BLOCK", 24) : Steer({seen.toFoe.x > 0 ? 0.4f : -0.4f, 1}, 16);
  } else {
    // A failed roll also ends here, so some attacks go unanswered and the player goes on to its
    // own move.
    return false;
  }
  return true;
}

bool ReferencePlayer::BringInFresherHero() {
  if (Seen().health > kLowHealth || !Chance(0.3f)) return false;
  for (const CharHub* slot : InGameGUI::I().p1Hub->charHubs) {
    const auto& button = *slot->GetNode().Get<TouchTarget>();
    const BaseCharInfo& member = InGameManager::I().playerP1->baseCharInfos.at(slot->charSlot);
    // The replacement must be above the threshold that prompted the change, or it would be due for
    // replacement itself.
    if (member.HpFraction() <= kLowHealth || !sight::IsReachable(button)) continue;
    Touch(kLeft, button.TouchArea().Centre());
    Wait(4);
    Lift(kLeft);
    Wait(kReactionSteps);
    return true;
  }
  return false;
}

bool ReferencePlayer::UseBigMove() {
  const Glimpse seen = Seen();
  if (!(seen.beam || seen.ultra) || seen.foe == StateID::BlockStateID || IsReeling(seen.own)) return false;
  // Up close a big move needs a reeling foe; from farther away it needs no such opening.
  if (glm::length(seen.toFoe) < kReach && !IsReeling(seen.foe)) return false;
  Tap(seen.ultra ? "ULTRA" : "KAME");
  return true;
}

void ReferencePlayer::FightUpClose() {
  if (Chance(Seen().foe == StateID::BlockStateID ? 0.6f : 0.08f)) return FromCharge("ATK");
  Combo();
}

void ReferencePlayer::FightFromAfar() {
  // The rolls follow one another. Far off, on the ground, with low energy and both moves ready, it
  // charges in 50% of cases, fires in 10% (0.5 x 0.2), teleports in 6% (0.4 x 0.15), and otherwise
  // walks closer.
  const Glimpse seen = Seen();
  const bool far = glm::length(seen.toFoe) > kFar;
  if (far && !seen.inAir && seen.energy < 0.9f && Chance(0.5f)) return Charge();
  if (far && seen.blast && Chance(0.2f)) return Tap("KI");
  if (far && seen.teleport && Chance(0.15f)) {
    Tap("TELEPORT");
    Wait(kReactionSteps);
    return Combo();
  }
  Steer({seen.toFoe.x, 0}, far ? 14 : 8);
  if (!far && Chance(0.5f)) Tap("ATK");  // On the way in, without waiting to see the gap close.
}

void ReferencePlayer::Combo() {
  // The string of blows breaks off as soon as the player is seen reeling.
  for (int taps = whim.Range(4, 10); taps > 0 && !IsReeling(Seen().own); --taps) Tap("ATK");
  Wait(whim.Range(1, 8));
}

void ReferencePlayer::Charge() {
  Press(kRight, "CHARGE");
  const auto undisturbed = [this] { return glm::length(Seen().toFoe) > kFar && !IsBigMove(Seen().foe); };
  // Waiting a single step at a time lets the charge end early when the energy is full, the foe
  // comes near or a big move starts.
  for (int steps = whim.Range(30, 100); steps > 0 && Seen().energy < 1 && undisturbed(); --steps) Wait(1);
  Lift(kRight);
  Wait(4);
}

// The counter and the dashing blow both start from the charge.
void ReferencePlayer::FromCharge(std::string_view button) {
  // The left thumb holds the charge because Hold uses the right one, and a thumb can press one
  // place at a time.
  Press(kLeft, "CHARGE");
  Wait(5);
  Tap(button);
  Lift(kLeft);
  Wait(kReactionSteps);
}

void ReferencePlayer::Wait(int steps) {
  for (; steps > 0 && !IsOver(); --steps) {
    game.Step();
    // The step may have ended the battle, and Look needs its fighters and GUI.
    if (IsOver()) return;
    glimpses.push_back(Look());
    glimpses.pop_front();
  }
}

// A tap and the pause after it take nine steps or so: between six and seven a second.
void ReferencePlayer::Hold(std::string_view button, int steps) {
  Press(kRight, button);
  Wait(steps);
  Lift(kRight);
  Wait(whim.Range(5, 8));
}

void ReferencePlayer::Press(Thumb thumb, std::string_view button) {
  if (IsOver()) return;
  // If no active button has this name nothing is touched, and the Lift that follows has nothing to
  // do.
  for (const RigButton* control : InGameGUI::I().GetNode().GetAllInChildren<RigButton>())
    if (control->ButtonName() == button && control->IsActive()) return Touch(thumb, control->TouchArea().Centre());
}

void ReferencePlayer::Steer(Vec2 direction, int steps) {
  if (IsOver()) return;
  const Node& ring = *InGameGUI::I().GetNode().GetInChildren<RigPad>()->GetNode().Find("Base");
  // Only the direction counts, not its length: {0.4, 1} puts the thumb about 20 units across and
  // 51 up from the ring's middle.
  Touch(kLeft, ring.WorldPosition() + Normalized(direction) * kPadTravel);
  Wait(steps);
  Lift(kLeft);
}

void ReferencePlayer::Touch(Thumb thumb, Vec2 point) {
  // Lifting first gives an earlier press of this thumb its TouchUp before the next TouchDown.
  Lift(thumb);
  thumbs[thumb] = point;
  game.SendTouch(Kind::TouchDown, point, thumb);
}

void ReferencePlayer::Lift(Thumb thumb) {
  // The release is sent where the thumb went down. Lifting a thumb that is already up sends
  // nothing, so a repeated call does no harm.
  if (thumbs[thumb]) game.SendTouch(Kind::TouchUp, *thumbs[thumb], thumb);
  thumbs[thumb].reset();
}

}  // namespace ember
