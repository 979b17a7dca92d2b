/*
 * Turns the computer fighter's rate-driven choices into certain ones and checks what it then does.
 * `Always` restores the saved record, resets the fight and raises the chosen rates to 100; a test
 * then sets KI or a state, runs some steps and reads the task, state or KI that results. Reset
 * refills health and KI and lets time pass, so whatever a test changes must come after it.
 */
#include "engine/base/time.h"
#include "fight/body/fighter_move_controller_2d.h"
#include "fight/fight_test.h"

namespace ember {
namespace {

class Computer : public FightTest {
 protected:
  using Rate = int ConfigAIRecord::*;

  Computer() {
    Begin({.level = 4, .heroLevel = 9});
    // A copy, taken once the fight has begun, since `Always` writes to the live record.
    passive = Mind();
  }

  // A fresh start in which the computer always does what these rates are for, and nothing else.
  void Always(const std::vector<Rate>& rates, float distance) {
    // The passive record goes in before Reset and the rates after it, because Reset runs the fight
    // for half a second in which an eager computer could already act.
    Mind() = passive;
    Reset(distance);
    for (const Rate rate : rates) Mind().*rate = 100;
  }

  ConfigAIRecord passive;
};

TEST_F(Computer, ChoosesByDistanceKIAndItsRates) {
  using R = ConfigAIRecord;
  struct Case {
    std::vector<Rate> rates;
    float distance, ki;
    TaskIndex expected;
  };
  const float melee = Mind().melee_range;
  // With no rates raised, KI 29 makes it charge and 30 does not; with charge_rate it still charges
  // at 99 but not at 100. Where several rates compete, the combo goes before the strong attack,
  // and the normal move before the ultimate, which goes before the ultra. Exactly at melee_range
  // even an empty KI brings on neither a charge nor a blast.
  const Case cases[] = {{{}, 200, 29, TaskIndex::WantToChargeEnergy},
                        {{}, 200, 30, TaskIndex::None},
                        {{&R::charge_rate, &R::melee_rate}, 200, 99, TaskIndex::WantToChargeEnergy},
                        {{&R::charge_rate, &R::melee_rate}, 200, 100, TaskIndex::WantToCounter},
                        {{&R::melee_rate, &R::atk_strong_rate}, 40, 0, TaskIndex::WantToStrongAtk},
                        {{&R::melee_rate, &R::atk_strong_rate, &R::atk_combo_rate}, 40, 0, TaskIndex::WantToAtk},
                        {{&R::normal_skill_rate, &R::super_skill_rate}, 200, 100, TaskIndex::WantToNormalMove},
                        {{&R::super_skill_rate, &R::ultra_skill_rate}, 200, 100, TaskIndex::WantToUltimateMove},
                        {{&R::ultra_skill_rate}, 200, 100, TaskIndex::WantToUltraMove},
                        {{&R::normal_skill_rate}, melee, 0, TaskIndex::None}};
  for (const Case& c : cases) {
    Always(c.rates, c.distance);
    Foe().SetKI(c.ki);
    Step();
    EXPECT_EQ(Foe().aiControl->currentTask, c.expected) << "case " << &c - cases;
  }
}

TEST_F(Computer, AnswersWhatThePlayerStarts) {
  using R = ConfigAIRecord;
  struct Case {
    Control control;
    std::vector<Rate> rates;
    StateID expected;
  };
  // The foe starts out charging, so an answer shows as a change of state. In the last case
  // defend_rate alone does not answer a plain attack, and the charging goes on.
  const Case cases[] = {{Control::Attack, {&R::counter_atk_rate}, StateID::BlockStateID},
                        {Control::Blast, {&R::defend_rate}, StateID::BlockStateID},
                        {Control::Beam, {&R::defend_rate}, StateID::BlockStateID},
                        {Control::Ultra, {&R::defend_rate, &R::dash_counter_rate}, StateID::DashStateID},
                        {Control::Attack, {&R::defend_rate}, StateID::ChargeEnergyStateID}};
  for (const Case& c : cases) {
    Always(c.rates, 85);
    Foe().SetKI(50);
    Foe().ChangeState(*Foe().chargeEnergyState);
    Hit(c.control);
    Step();
    EXPECT_EQ(Foe().stateID(), c.expected) << "case " << &c - cases;
  }
}

TEST_F(Computer, ClosesInFromAnyDistanceAndFinishesItsCombo) {
  for (const float distance : {300, 100, 100}) {
    Always({&ConfigAIRecord::melee_rate, &ConfigAIRecord::atk_combo_rate}, distance);
    UntilIn(Hero(), StateID::HitHardStateID, 8);
  }
}

TEST_F(Computer, ABlowCancelsWhatItWasAboutToDo) {
  Always({}, 40);
  // The delay of 0.2 seconds outlasts the two steps below, so the blow arrives when the attack is
  // chosen but not yet begun.
  Mind().action_delay = 0.2f;
  Foe().aiControl->ForceChangeTask(TaskIndex::WantToAtk);
  Step(2);
  Foe().OnGetHit(Blow(1), {});
  Wait(2);
  EXPECT_EQ(Lost(Hero()), 0);
}

TEST_F(Computer, ThrowsThreeBlastsInARowAtMost) {
  const float cost = Foe().currentPowerData().normalMoveData.kiCost;
  float most = 0;
  for (int series = 0; series < 20; ++series) {
    Always({}, 300);
    Foe().ChangeState(*Foe().normalMoveState);
    UntilIn(Foe(), StateID::IdleStateID);
    // KI was full at the start, so what is missing is what this series spent. The equality below
    // needs a series of three to turn up among the twenty, and none longer.
    most = std::max(most, Foe().maxKI - Foe().KI());
  }
  EXPECT_EQ(most, 3 * cost);
}

TEST_F(Computer, DoesNotTeleportAgainOnceItHasChosenItsBeam) {
  Always({&ConfigAIRecord::super_skill_rate}, 200);
  Hero().canBeDashAtk = true;
  Foe().ChangeState(*Foe().dashState);
  // Noted once the dash has begun, so the beam's cost must account for the whole difference.
  const float ki = Foe().KI();
  UntilIn(Foe(), StateID::UltimateMoveStateID);
  EXPECT_EQ(Foe().KI(), ki - Foe().currentPowerData().ultimateMoveData.kiCost);
}

TEST_F(Computer, KeepsItsUltraForTheGroundAndForFightsThatAllowIt) {
  Always({}, 60);
  EXPECT_TRUE(Foe().ultraMoveState->CanEnterState());
  Foe().LockUltraSkill = true;
  EXPECT_FALSE(Foe().ultraMoveState->CanEnterState());
  // Unlocked again first, so that the next refusal can come only from the jump.
  Foe().LockUltraSkill = false;
  Foe().moveHandler->SetJump(true);
  EXPECT_FALSE(Foe().ultraMoveState->CanEnterState());
}

TEST_F(Computer, DecidesNothingInTrainingOrWhileTheGameStandsStill) {
  Always({&ConfigAIRecord::melee_rate}, 40);
  Foe().SetTraining(true);
  Step(5);
  Foe().SetTraining(false);
  // No step may run between leaving training and this line, or the computer would be free to
  // choose an attack.
  Time::SetScale(0);
  Step(5);
  EXPECT_EQ(Foe().aiControl->currentTask, TaskIndex::None);
}

}  // namespace
}  // namespace ember
