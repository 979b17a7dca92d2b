/*
 * Stages blows between the two fighters and checks the health lost, the KI and the states that
 * follow. A blow comes from pressed controls, from a fighter forced into a state, or from a
 * HitData handed straight to OnGetHit, which leaves reach and timing out of it. Tests that compare
 * several exchanges call Reset before each, so that `Lost` counts one exchange alone.
 */
#include "core/game_manager.h"
#include "core/play_state.h"
#include "fight/fight_test.h"

namespace ember {
namespace {

using Blows = FightTest;
using Slot = HitDataIndexName;

TEST_F(Blows, AMashedComboLandsFourBlowsFromAnywhereInReachAndEarnsKI) {
  Begin();
  for (const float distance : {5, 48, 60, 72}) {
    Reset(distance);
    // Reset has just filled the KI; it is emptied to measure what the combo earns.
    Hero().SetKI(0);
    // Sixteen presses are more than four blows need, and the spare ones must not add a fifth.
    for (int press = 0; press < 16; ++press) {
      Hit(Control::Attack);
      Step(3);
    }
    UntilIn(Hero(), StateID::IdleStateID);
    EXPECT_EQ(Lost(Foe()), HeroDamage(Slot::ATK_COMBO_1) + HeroDamage(Slot::ATK_COMBO_2) +
                               HeroDamage(Slot::ATK_COMBO_3) + HeroDamage(Slot::ATK_COMBO_4))
        << "from " << distance;
    EXPECT_EQ(Hero().KI(), 20);
    EXPECT_GT(Foe().DistanceToOpponent(), 100);
  }
}

TEST_F(Blows, WhatMeetsAGuardDependsOnTheBlow) {
  Begin();
  HitData piercing = Blow(50);
  piercing.canBreakBlock = true;
  struct Case {
    HitData hit;
    int lost;
    StateID state;
  };
  // A guard lets a tenth through, 5 of 50, yet a blow of 2 still costs 1. A piercing or Broken
  // blow costs its full 50 and stuns.
  for (const Case& c :
       {Case{Blow(50), 5, StateID::BlockStateID}, Case{Blow(2, HitType::Hard), 1, StateID::BlockStateID},
        Case{piercing, 50, StateID::HitNormalStateID},
        Case{Blow(50, HitType::Broken), 50, StateID::HitNormalStateID}}) {
    // Pressed before Reset, whose wait gives the hero time to raise the guard.
    KeyDown(Control::Block);
    Reset(200);
    Hero().OnGetHit(c.hit, {});
    EXPECT_EQ(Lost(Hero()), c.lost);
    EXPECT_EQ(Hero().stateID(), c.state) << "losing " << c.lost;
  }
}

TEST_F(Blows, ACounterBeatsAComboWhichBeatsTheStrongAttackWhichBeatsACounter) {
  Begin();
  // Both states are entered with no step between them, so neither side gets a head start. Waiting
  // ends at the first blow, and the foe's loss is returned to be matched with the damage of one
  // slot.
  const auto clash = [&](BasicState& winning, BasicState& losing) {
    Reset(56);
    Hero().ChangeState(winning);
    Foe().ChangeState(losing);
    Until(
        "a blow", [] { return Lost(Foe()) + Lost(Hero()) > 0; }, 1);
    EXPECT_EQ(Lost(Hero()), 0) << ToInt(winning.ID());
    return Lost(Foe());
  };
  EXPECT_EQ(clash(*Hero().counterState, *Foe().atkComboState[0]), HeroDamage(Slot::COUNTER));
  EXPECT_EQ(clash(*Hero().atkComboState[0], *Foe().superMoveState), HeroDamage(Slot::ATK_COMBO_1));
  EXPECT_EQ(clash(*Hero().superMoveState, *Foe().counterState), HeroDamage(Slot::SUPER_ATK_PUSH));
}

TEST_F(Blows, TheStrongAttackBreaksAGuardAndFollowsThrough) {
  Begin();
  KeyDown(Control::Block);
  Reset(120);
  Foe().ChangeState(*Foe().superMoveState);
  UntilIn(Hero(), StateID::HitHardStateID, 1);
  // The guard takes nothing off: the loss is the push and the blow after it, both in full.
  EXPECT_EQ(Lost(Hero()), Foe().GetHitData(Slot::SUPER_ATK_PUSH)->dame + Foe().GetHitData(Slot::SUPER_ATK_1)->dame);
}

TEST_F(Blows, ACounterStanceThatJabsAGuardHasCaughtNothing) {
  Begin();
  KeyDown(Control::Block);
  Reset(50);
  Foe().ChangeState(*Foe().counterState);
  UntilIn(Foe(), StateID::IdleStateID);
  EXPECT_EQ(Lost(Hero()), 1);
  EXPECT_EQ(Foe().aiControl->currentTask, TaskIndex::None);
}

TEST_F(Blows, AFurtherBlowRestartsTheStun) {
  Begin();
  for (int blow = 0; blow < 3; ++blow) {
    Hero().OnGetHit(Blow(1), {});
    // The stun lasts 0.3 seconds, so it holds 0.25 after each blow only if that blow restarted it.
    // The extra 0.1 at the end makes 0.35 and lets it run out.
    Wait(0.25f);
    EXPECT_EQ(Hero().stateID(), StateID::HitNormalStateID);
  }
  Wait(0.1f);
  EXPECT_EQ(Hero().stateID(), StateID::IdleStateID);
  EXPECT_EQ(host.vibrations, 3);
}

TEST_F(Blows, TrainingAndTheTutorialSpareTheFighters) {
  Begin({.mode = GameMode::TRANING});
  Hero().OnGetHit(Blow(50), {});
  Foe().OnGetHit(Blow(50), {});
  EXPECT_EQ(Lost(Hero()) + Lost(Foe()), 0);

  // Training would spare the hero altogether, so it is switched off to test the tutorial alone.
  // There, three blows of 10 from half health cost 10 in all.
  Hero().SetTraining(false);
  PlayState::I().isTutorial = true;
  Hero().SetHP(Hero().maxHP / 2);
  for (int blow = 0; blow < 3; ++blow) Hero().OnGetHit(Blow(10), {});
  EXPECT_EQ(Hero().HP(), Hero().maxHP / 2 - 10);
}

TEST_F(Blows, BoostersHoldForOneFight) {
  BootToBareMenu();
  // Set before Begin, which applies the boosters and clears the flags.
  GameManager::I().BoostHp = GameManager::I().BoostKi = GameManager::I().BoostPower = true;
  Begin();
  EXPECT_EQ(Hero().maxHP, static_cast<int>(1.3f * static_cast<float>(Hero().currentPowerData().maxHP)));
  EXPECT_EQ(Hero().KI(), Hero().maxKI);
  Foe().OnGetHit(Blow(20), {});
  EXPECT_EQ(Lost(Foe()), 36);
  EXPECT_FALSE(GameManager::I().BoostHp || GameManager::I().BoostKi || GameManager::I().BoostPower);
}

}  // namespace
}  // namespace ember
