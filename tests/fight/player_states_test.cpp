/*
 * Checks what a single fighter does in and between its states: reading controls, charging,
 * teleporting, jumping, moving, being thrown, and running its beam and cool-downs. Most tests
 * place the fighters with StandApart or Reset, start a move by a key press or a direct
 * ChangeState, advance the clock, and compare position, KI, HP and state. Some moves also touch
 * shared state, such as the time scale, the camera flags and the highlight flag, so those are
 * checked for being put back when a move is cut short.
 */
#include <vector>

#include "battle/camera_fx_handle.h"
#include "battle/cool_down_skill.h"
#include "battle/in_game_manager.h"
#include "battle/input_note.h"
#include "battle/map_info.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/base/time.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/template.h"
#include "fight/body/fighter_move_controller_2d.h"
#include "fight/fight_test.h"

namespace ember {
namespace {

using PlayerStates = FightTest;

TEST_F(PlayerStates, APressChangesTheStateInTheStepThatReadsIt) {
  Begin({.heroLevel = 9});
  struct Case {
    std::vector<Control> held, pressed;
    StateID expected;
  };
  // Where several controls go down in one step, the expected state shows which one wins: Block
  // beats Attack and Charge, Charge beats Blast, and Blast beats Beam. The last three cases need a
  // control that was already down a step earlier, so Teleport with Right held gives a dash, while
  // both pressed together only give a move.
  const Case cases[] = {{{}, {Control::Attack, Control::Block, Control::Charge}, StateID::BlockStateID},
                        {{}, {Control::Blast, Control::Charge}, StateID::ChargeEnergyStateID},
                        {{}, {Control::Blast, Control::Beam}, StateID::NormalMoveStateID},
                        {{}, {Control::Beam, Control::Ultra}, StateID::UltimateMoveStateID},
                        {{}, {Control::Attack, Control::Ultra}, StateID::UlTraMoveStateID},
                        {{}, {Control::Attack, Control::Right}, StateID::AtkComboStateID},
                        {{}, {Control::Teleport, Control::Right}, StateID::MoveStateID},
                        {{Control::Right}, {Control::Teleport}, StateID::DashStateID},
                        {{Control::Charge}, {Control::Block}, StateID::CounterStateID},
                        {{Control::Charge}, {Control::Attack}, StateID::SuperMoveStateID}};
  for (const Case& c : cases) {
    Reset(200);
    // Held controls get a step of their own before the pressed ones, and the state is read right
    // after the step that sees the last press.
    for (const auto* controls : {&c.held, &c.pressed}) {
      for (const Control control : *controls) KeyDown(control);
      Step();
    }
    EXPECT_EQ(Hero().stateID(), c.expected) << "case " << &c - cases;
    // Both groups are released, or a control still down would leak into the next case.
    for (const auto* controls : {&c.held, &c.pressed})
      for (const Control control : *controls) KeyUp(control);
  }
}

TEST_F(PlayerStates, ChargingFillsTheGaugeAndAlwaysLetsGo) {
  Begin();
  EXPECT_EQ(Hero().KI(), Hero().maxKI / 2) << "the opening pose gives the player nothing";
  EXPECT_GT(Foe().KI(), 0);

  // The key is only tapped here, yet three steps later the fighter must still be charging, because
  // the wind-up cannot be abandoned by letting go.
  Hit(Control::Charge);
  Step(3);
  EXPECT_EQ(Hero().stateID(), StateID::ChargeEnergyStateID) << "committed while winding up";
  KeyDown(Control::Charge);
  Wait(4);
  EXPECT_NEAR(Hero().KI(), Hero().maxKI, 2);

  // Cut a wind-up short, so that its clock is left unfinished, and then charge with a full gauge.
  KeyUp(Control::Charge);
  Step();
  Hero().SetKI(0);
  Hit(Control::Charge);
  Reset(200);
  Hit(Control::Charge);
  Step();
  EXPECT_EQ(Hero().stateID(), StateID::IdleStateID);
}

TEST_F(PlayerStates, AFullChargeTransformsAFighterWhoHasAFurtherPowerLevel) {
  Begin();
  // The second power level is a copy of the first with a larger maxHP, which makes the change
  // visible in the HP.
  CharacterInfo stronger = CharacterInfo::OfHero(0);
  stronger.maxHP = 5000;
  auto& fighter = Instantiate<BaseCharacter>("Characters/PLAYER");
  fighter.InitFighter({CharacterInfo::OfHero(0), stronger});
  // This fighter is created outside the match set-up, so its opponent has to be linked by hand
  // before it takes its pose.
  fighter._oppenent = &Foe();
  fighter.SetHP(fighter.maxHP - 30);
  fighter.SetKI(fighter.maxKI);
  fighter.TakeOpeningPose();
  // The 30 HP missing before the change are still missing after it: 5000 - 30 = 4970. The change
  // itself is paid for with 50 KI.
  EXPECT_EQ(fighter.HP(), 4970);
  EXPECT_EQ(fighter.KI(), fighter.maxKI - 50);
}

TEST_F(PlayerStates, ATeleportCostsKIAndStrikesFromTheNearSide) {
  Begin();
  // The hero stands at -100 and the foe at 150, so arriving at 135 puts the hero 15 short of the
  // foe, on the side it came from.
  StandApart(250, -100);
  const float cost = Hero().currentPowerData().dashStateData.kiCost;
  // Exactly the price of one teleport, which leaves 0 KI and makes the second press below do
  // nothing.
  Hero().SetKI(cost);
  Hit(Control::Teleport);
  UntilIn(Foe(), StateID::HitNormalStateID, 0.3f);
  EXPECT_FLOAT_EQ(Hero().Position().x, 135);
  EXPECT_EQ(Hero().KI(), 0);
  UntilIn(Hero(), StateID::IdleStateID);
  EXPECT_EQ(Lost(Foe()), HeroDamage(HitDataIndexName::DASH_ATK));

  Hit(Control::Teleport);
  EXPECT_EQ(Hero().stateID(), StateID::IdleStateID);
}

TEST_F(PlayerStates, AJumpLandsOnceWhereItBegan) {
  Begin();
  FighterMoveController2D& mover = *Hero().moveHandler;
  const Vec2 start = Hero().Position();
  int landings = 0;
  // Counts the landing callbacks, as a fighter that reported the ground again on a later step
  // would still end at the right position.
  mover.becameGroundedAction = [&] { ++landings; };
  KeyDown(Control::Up);
  Step(2);
  KeyUp(Control::Up);
  Wait(0.35f);
  EXPECT_GT(mover.HeightAboveFloor(), 64) << "it clears an opponent";
  Wait(2);
  EXPECT_EQ(Hero().Position(), start);
  EXPECT_EQ(landings, 1);
  EXPECT_FALSE(mover.isJump());
}

TEST_F(PlayerStates, StepsStopAtTheOpponentTheViewAndTheMap) {
  Begin();
  StandApart(100);
  FighterMoveController2D& mover = *Hero().moveHandler;
  const float width = Hero().bodyTrans->Get<BoxCollider>()->size.x;
  // The second pass starts when the bodies already touch, so it shows that a step neither pushes
  // into the opponent nor bounces off.
  for (int step = 0; step < 2; ++step) {
    mover.moveATK({500, 0});
    EXPECT_NEAR(Hero().DistanceToOpponent(), width, 0.01);
  }
  mover.move({-5000, 0});
  // Positions are body centres, so the limit lies half a body width inside the edge of the view.
  EXPECT_NEAR(Hero().Position().x, CameraFxHandle::I().FightSpace().min.x + width / 2, 0.01);
  // With the view's limit switched off, the edge of the map is the one left to stop the step.
  CameraFxHandle::I().skipUseFightSpace = true;
  mover.move({-5000, -5000});
  EXPECT_NEAR(Hero().Position().x, MapInfo::Current().left + width / 2, 0.01);
  Step();
  EXPECT_EQ(mover.HeightAboveFloor(), 0);
}

TEST_F(PlayerStates, AHardBlowBouncesOffTheWall) {
  Begin();
  const float start = MapInfo::Current().left + 30;
  // The foe stands to the right, so the blow throws the hero left into a wall only 30 away. Ending
  // up more than 30 to the right of the start takes a rebound.
  StandApart(100, start);
  Hero().OnGetHit(*Foe().GetHitData(HitDataIndexName::SUPER_ATK_1), {});
  EXPECT_TRUE(Hero().canBeDashAtk);
  UntilIn(Hero(), StateID::IdleStateID);
  EXPECT_GT(Hero().Position().x, start + 30);
  EXPECT_FALSE(Hero().canBeDashAtk);
}

TEST_F(PlayerStates, AnInterruptedBeamUndoesItsStagingButLeavesAStoppedClock) {
  Begin();
  // The scale set just before the blow decides what the interruption does: 0.5, the beam's own
  // slow motion, goes back to 1, while 0 stays 0, so that ending a beam does not restart a clock
  // that was stopped.
  for (const float scale : {0.5f, 0.f}) {
    Reset(200);
    Hero().ChangeState(*Hero().ultimateMoveState);
    Step();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(Hero().isStrongSkill && Hero().canBeDashAtk && InGameManager::I().isHightLightSkill());

    Time::SetScale(scale);
    Hero().OnGetHit(Blow(1), {});
    EXPECT_EQ(Time::Scale(), scale == 0 ? 0 : 1);
    EXPECT_FALSE(Hero().isStrongSkill || Hero().canBeDashAtk || InGameManager::I().isHightLightSkill() ||
                 CameraFxHandle::I().showOnlyP1 || CameraFxHandle::I().skipUseFightSpace);
  }
}

TEST_F(PlayerStates, AClashHoldsTheBeamUntilItIsLost) {
  Begin();
  Reset(200);
  Hit(Control::Beam);
  Hero().currentState->ReloadState(SuperSkillReloadParam{.isHitSuperSkill = true});
  ExpectShown("pushBtn");
  Foe().GetNode().position.x = -300;  // Out of the beam's way.
  // Waits 2 s past the beam's normal end, which shows that the clash is what keeps the state
  // going.
  Wait(Hero().currentPowerData().ultimateMoveData.endTime + 2);
  EXPECT_EQ(Hero().stateID(), StateID::UltimateMoveStateID);

  Hero().currentState->ReloadState(SuperSkillReloadParam{true, true, true});
  // The loser pays from its own ULTIMATE_MOVE_LOSE slot, and the dame is taken as it stands,
  // without scaling by level.
  EXPECT_EQ(Lost(Hero()), Hero().GetHitData(HitDataIndexName::ULTIMATE_MOVE_LOSE)->dame);
  EXPECT_FALSE(Hero().isStrongSkill);
  ExpectHidden("pushBtn");
}

TEST_F(PlayerStates, EachCoolDownHasItsOwnTalent) {
  Begin({.heroLevel = 9});
  // Starts the move, returns the hero to the fight at once, and counts the steps until the dial is
  // no longer enabled. The result is in seconds, so 120 steps would give 120 * Time::kStep.
  const auto coolDown = [&](BasicState& move, CoolDownSkill& dial) {
    Hero().ChangeState(move);
    Hero().StartFight();
    int steps = 0;
    for (; dial.Enable(); ++steps) Step();
    return static_cast<float>(steps) * Time::kStep;
  };
  const CharacterInfo& data = Hero().currentPowerData();
  const InputNote& note = InputNote::I();
  // The names cross over: SKILL_ULTIMATE shortens the cool-down of ultraMoveState, and
  // SKILL_SPECIAL that of ultimateMoveState. Upgrading one talent at a time and measuring both
  // dials each time shows that neither talent touches the other's dial.
  DataManager::I().UpgradeTalent(ETalent::SKILL_ULTIMATE);
  const float ultra = data.coolDownUltra - TalentValue(ETalent::SKILL_ULTIMATE);
  EXPECT_NEAR(coolDown(*Hero().ultimateMoveState, *note.coolDownKame), data.coolDownKame, 0.05);
  EXPECT_NEAR(coolDown(*Hero().ultraMoveState, *note.coolDownUltra), ultra, 0.05);
  DataManager::I().UpgradeTalent(ETalent::SKILL_SPECIAL);
  EXPECT_NEAR(coolDown(*Hero().ultimateMoveState, *note.coolDownKame),
              data.coolDownKame - TalentValue(ETalent::SKILL_SPECIAL), 0.05);
  EXPECT_NEAR(coolDown(*Hero().ultraMoveState, *note.coolDownUltra), ultra, 0.05);
}

}  // namespace
}  // namespace ember
