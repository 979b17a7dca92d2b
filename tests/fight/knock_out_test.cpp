/*
 * Plays out how fights end: who goes down, who wins, and who steps in when a side has more than
 * one fighter. The tests start a match, deal a blow big enough to fell a fighter, let time pass,
 * and read the fighters' states together with the shared game managers. A fall takes a number of
 * steps to resolve, so they wait for it, and some land more blows meanwhile to show that the
 * outcome is settled once.
 */
#include "battle/in_game_gui.h"
#include "battle/in_game_manager.h"
#include "core/game_manager.h"
#include "fight/fight_test.h"

namespace ember {
namespace {

class KnockOut : public FightTest {
 protected:
  static void Fell(BaseCharacter& fighter) { fighter.OnGetHit(Blow(100000, HitType::Hard), {}); }
  static void UseUpTheRevive() { InGameManager::I().RebornCounter = InGameManager::sMaxReborn; }
  static bool IsDown(const BaseCharacter& fighter) { return fighter.currentState == fighter.deadState.get(); }
  static bool HasWon(const BaseCharacter& fighter) { return fighter.currentState == fighter.winState.get(); }

  void BeginTeamFight() { Begin({.mode = GameMode::MODE_3VS3, .heroes = {0, 2, 4}, .opponents = {1, 3, 5}}); }
};

TEST_F(KnockOut, WaitsForTheWinnersBeamAndThenNothingStirsEitherFighter) {
  Begin();
  Hit(Control::Beam);
  Fell(Foe());
  Step(5);
  EXPECT_FALSE(Foe().isDead());
  Until("the fall", [] { return Foe().isDead(); });
  // Blows after the decision must change nothing: the loser stays down, and the winner, struck
  // just as hard, keeps its win state.
  Fell(Foe());
  Fell(Hero());
  Wait(1);
  EXPECT_TRUE(IsDown(Foe()) && HasWon(Hero()) && GameManager::I().isWin);
  EXPECT_EQ(GameManager::I().currentHP, Hero().maxHP);
}

TEST_F(KnockOut, OfTwoWhoFallTogetherTheFirstLoses) {
  Begin();
  UseUpTheRevive();
  Foe().ChangeState(*Foe().ultimateMoveState);
  Fell(Hero());
  Fell(Foe());
  // Even a direct call to OnDead must not turn the result round once the hero has fallen first.
  Foe().OnDead();
  Wait(1);
  EXPECT_TRUE(IsDown(Hero()) && HasWon(Foe()) && InGameGUI::I().HasEnded());
  EXPECT_FALSE(Foe().isDead() || GameManager::I().isWin);
}

TEST_F(KnockOut, InSurvivalTheFallenTakeNoBlowsForTheirSuccessor) {
  BootToBareMenu();
  // Survival takes the hero's starting HP from currentHP, so it is set before the fight begins.
  GameManager::I().currentHP = 40;
  Begin({.mode = GameMode::SURVIVAL});
  EXPECT_EQ(Hero().HP(), 40);
  StandApart(50);
  Fell(Foe());
  Until("the next opponent", [] { return !Foe().isDead(); });
  StandApart(200);
  Hit(Control::Attack);
  Wait(0.5f);
  EXPECT_EQ(Lost(Foe()), 0);
}

TEST_F(KnockOut, ARevivedTeamGetsUpWithAShareOfItsHP) {
  BeginTeamFight();
  UseUpTheRevive();
  for (int member = 0; member < 3; ++member) {
    Fell(Hero());
    // Long enough for the next member to take the field, so that each blow fells a different one.
    Wait(1.5f);
  }
  ASSERT_TRUE(Hero().isDead());
  Hero().Reborn();
  Hero().StartFight();
  EXPECT_EQ(Hero().stateID(), StateID::IdleStateID);
  // The share is worked out in integers: a maxHP of 1005 gives 3015 / 10 = 301.
  for (const BaseCharInfo& member : Hero().baseCharInfos) EXPECT_EQ(member.hp, member.maxHP * 3 / 10);
}

TEST_F(KnockOut, ATeamMemberIsReplacedOnceWhateverHappensMeanwhile) {
  BeginTeamFight();
  Fell(Hero());
  // The twelve blows cover 1.2 s of the changeover; a blow that restarted it or counted as another
  // fall would show up in the checks after the loop.
  for (int blow = 0; blow < 12; ++blow) {
    EXPECT_TRUE(IsDown(Hero()));
    EXPECT_FALSE(InGameManager::I().isFighting);
    Fell(Hero());
    Wait(0.1f);
  }
  Wait(0.3f);
  EXPECT_TRUE(InGameManager::I().isFighting);
  EXPECT_EQ(Hero().currentChar, 1);
  EXPECT_EQ(Lost(Hero()), 0);
  // Hero 2 has traded places with the fallen hero 0 in the stored team, whose first two entries
  // were 0 and 2.
  EXPECT_EQ(GameManager::I().player, 2);
  EXPECT_EQ(GameManager::I().player2, 0);

  Hit(Control::Attack);
  Wait(0.2f);
  EXPECT_EQ(Hero().stateID(), StateID::AtkComboStateID);
}

TEST_F(KnockOut, MembersKeepTheirHPAndKIOffTheField) {
  BeginTeamFight();
  Hero().SetHP(7);
  Hero().SetKI(9);
  Hero().SwitchChar(2);
  // A team of three has no member 3, so the request leaves member 2, who is hero 4, on the field.
  Hero().SwitchChar(3);
  EXPECT_EQ(Hero().currentPowerData().ID, 4);
  EXPECT_EQ(Lost(Hero()), 0);
  Hero().SwitchChar(0);
  EXPECT_EQ(Hero().HP(), 7);
  EXPECT_EQ(Hero().KI(), 9);

  Fell(Foe());
  Until("the next opponent", [] { return Foe().currentChar == 1; });
  EXPECT_TRUE(Foe().IsMaxKi());
}

}  // namespace
}  // namespace ember
