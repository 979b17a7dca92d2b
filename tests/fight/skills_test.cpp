/*
 * Runs the projectile skills of both sides in real matches and checks the damage they deal, how
 * they end, and what happens when two of them meet. A table lists the blows expected from each
 * skill; Meet finds fighters who own the skill, Use starts it, and Wounds records the HP lost step
 * by step for comparison with Expected. Skills can slow the clock and leave objects in the scene,
 * so ExpectHandedBack checks that the fighter is idle, nothing is in flight and time runs at full
 * speed. The clash tests build on Clash, whose distance and delays are tuned to make two skills
 * touch.
 */
#include <string>
#include <vector>

#include "battle/in_game_gui.h"
#include "battle/in_game_manager.h"
#include "battle/map_info.h"
#include "data/config_data_manager.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "fight/fight_test.h"
#include "fight/skills/base_skill.h"
#include "fight/skills/skill_unit.h"

namespace ember {
namespace {

using Slot = HitDataIndexName;

constexpr int kUltraLevel = 9;

// `count` blows, each with the damage of a slot divided by `shares`.
struct Blows {
  int count;
  Slot slot;
  int shares = 1;
};

struct Skill {
  std::string name;  // Of its template.
  bool isUltra;
  std::vector<Blows> blows;
};

const std::vector<Blows> kBeamBlows{{5, Slot::ULTIMATE_MOVE_1}, {1, Slot::ULTIMATE_MOVE_0}};
// Three blows worth a third of ULTIMATE_MOVE_LOSE each, followed by one full ULTRA_MOVE.
const std::vector<Blows> kTwoStageBlows{{3, Slot::ULTIMATE_MOVE_LOSE, 3}, {1, Slot::ULTRA_MOVE}};

const Skill kSkills[] = {
    {"Torrent", false, kBeamBlows},
    {"Pinwheel", false, kBeamBlows},
    {"Lance", false, kBeamBlows},
    {"Thunder", false, kBeamBlows},
    {"Seals", false, kBeamBlows},
    {"Cranes", false, {{4, Slot::SUPER_ATK_2, 4}}},
    {"Lantern", true, {{1, Slot::ULTRA_MOVE}}},
    {"Fan", true, {{1, Slot::ULTRA_MOVE}}},
    {"Tide", true, {{4, Slot::ULTIMATE_MOVE_1}, {1, Slot::ULTRA_MOVE}}},
    {"Cyclone", true, {}},  // Its blows depend on the player's level.
    {"Stroke", true, {{1, Slot::ULTRA_MOVE}}},
    {"Shoal", true, {{5, Slot::ULTRA_MOVE, 5}}},
    {"Downpour", true, {{5, Slot::ULTRA_MOVE, 5}}},
    {"Bell", true, kTwoStageBlows},
    {"Guardian", true, kTwoStageBlows},
};

class Skills : public FightTest {
 protected:
  // The first hero and the first opponent who have these skills face each other, with HP and KI to spare.
  void Meet(const std::string& heroSkill, const std::string& foeSkill, float distance = 180) {
    // The game is booted once just to read the tables, then shut down, because the fighters have
    // to be known before the match begins.
    Boot();
    const int hero = FirstWith(heroSkill, Tables().configHeroData.Count(), CharacterInfo::OfHero);
    const int foe = FirstWith(foeSkill, Tables().configFighterNPC.Count(), CharacterInfo::OfOpponent);
    Quit();
    Begin({.heroes = {hero}, .opponents = {foe}, .chapter = 1, .level = 4, .heroLevel = kUltraLevel});
    // So much HP keeps a whole skill from felling its target, which would cut the list of wounds
    // short.
    Hero().maxHP = Foe().maxHP = 100000;
    Reset(distance);
  }

  static void Use(BaseCharacter& fighter, bool isUltra) {
    fighter.ChangeState(isUltra ? *fighter.ultraMoveState : *fighter.ultimateMoveState);
  }

  // What `target` loses in each step that hurts.
  std::vector<int> Wounds(const BaseCharacter& target, float seconds = 5) {
    std::vector<int> wounds;
    for (float time = 0; time < seconds; time += Time::kStep) {
      // HP is compared once per step, so two blows landing in the same step would appear as one
      // larger wound.
      const int before = target.HP();
      Step();
      if (target.HP() != before) wounds.push_back(before - target.HP());
    }
    return wounds;
  }

  // Scales a raw dame the way the attacker's side does: by level and hero for the player, by the
  // campaign for the computer. The result is at least 1, so even a blow with a dame of 0 is
  // expected to hurt.
  static int Damage(const BaseCharacter& attacker, int dame) {
    const HitData hit = Blow(dame);
    return std::max(
        1, attacker.IsPlayer() ? hit.getDamage(kUltraLevel, Hero().currentPowerData().ID) : hit.getDamage_NPC());
  }

  static int DamageOf(const BaseCharacter& attacker, Slot slot) {
    return Damage(attacker, attacker.GetHitData(slot)->dame);
  }

  static std::vector<int> Expected(const BaseCharacter& attacker, const Skill& skill) {
    std::vector<int> wounds;
    for (const Blows& blows : skill.blows)
      wounds.insert(wounds.end(), blows.count, Damage(attacker, attacker.GetHitData(blows.slot)->dame / blows.shares));
    if (!skill.blows.empty()) return wounds;
    // An empty table entry means that the blows come from the player's level. The whole is scaled
    // as the hero's even when the foe attacks, then split into fifths plus the remainder, and each
    // part is scaled again for the attacker. A whole of 52 gives five blows of 10 and one of 2
    // before that second scaling.
    const int whole = Damage(Hero(), attacker.GetHitData(Slot::SUPER_ATK_2)->dame);
    wounds.assign(5, Damage(attacker, whole / 5));
    wounds.push_back(Damage(attacker, whole % 5));
    return wounds;
  }

  static int Airborne() {
    int count = 0;
    // Counts active nodes that carry a BaseSkill or a SkillUnit; a node with both counts once, and
    // inactive nodes are passed over.
    Scenes::I().Root().Visit(
        [&](Node& node) { count += node.IsActive() && (node.Get<BaseSkill>() || node.Get<SkillUnit>()); });
    return count;
  }

  static void ExpectHandedBack(const BaseCharacter& fighter) {
    EXPECT_EQ(fighter.stateID(), StateID::IdleStateID);
    EXPECT_EQ(Airborne(), 0);
    EXPECT_EQ(Time::Scale(), 1);
  }

  // The hero's lantern sets off while it touches both the opponent and the young beam.
  void Clash() {
    Meet("Lantern", "Torrent", 114);
    Use(Hero(), true);
    // The lantern needs this head start to be in place when the beam comes out; another delay or
    // distance can make the two miss each other.
    Wait(0.68f);
    Use(Foe(), false);
    Until(
        "the clash", [] { return InGameGUI::I().pushBtn->IsActive(); }, 2);
  }

 private:
  static int FirstWith(const std::string& skill, int count, const CharacterInfo& (*dataOf)(int)) {
    for (int i = 0; i < count; ++i)
      for (const Projectile* shot : {&dataOf(i).ultimateMoveData.projectile, &dataOf(i).ultraMoveData.projectile})
        if (shot->source->Path() == "skills/" + skill) return i;
    throw DriverError("one side has nobody who uses " + skill);
  }
};

class EachSkill : public Skills, public testing::WithParamInterface<Skill> {};

TEST_P(EachSkill, HurtsAsDescribedAndAlwaysHandsTheFighterBack) {
  const Skill& skill = GetParam();
  Meet(skill.name, skill.name);
  for (BaseCharacter* attacker : std::initializer_list<BaseCharacter*>{&Hero(), &Foe()}) {
    SCOPED_TRACE(attacker->GetNode().name);
    BaseCharacter& target = *attacker->_oppenent;

    // Point-blank and at a distance, the skill must land the same blows in the same order.
    for (const float distance : {50.f, 180.f}) {
      Reset(distance);
      Use(*attacker, skill.isUltra);
      EXPECT_EQ(Wounds(target), Expected(*attacker, skill)) << "from " << distance;
      ExpectHandedBack(*attacker);
    }

    SCOPED_TRACE("after a miss");
    Reset(180);
    Use(*attacker, skill.isUltra);
    // Worked out while the target is still in front, since the direction points at the opponent
    // and the target is about to be moved to the other side.
    const Vec2 behind = attacker->Position() - attacker->GetOpDirection() * 150.f;
    Until(
        "the launch", [] { return Airborne() > 0; }, 2);
    target.SetPosition(behind);
    Wait(6);
    ExpectHandedBack(*attacker);

    SCOPED_TRACE("after being struck");
    Reset(180);
    Use(*attacker, skill.isUltra);
    Until(
        "the launch", [] { return Airborne() > 0; }, 2);
    // Even a blow of 1 has to call off a skill that is already in flight: the target must lose
    // nothing in the next 3 s.
    attacker->OnGetHit(Blow(1), {});
    EXPECT_THAT(Wounds(target, 3), testing::IsEmpty());
    ExpectHandedBack(*attacker);
  }
}

// The skill's name becomes part of the test's name, so names in the table have to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Skills, EachSkill, testing::ValuesIn(kSkills), [](const auto& row) { return row.param.name; });

TEST_F(Skills, ABlastHurtsUnlessItMeetsAnotherOrABeam) {
  Meet("Torrent", "Torrent", 260);
  Hit(Control::Blast);
  EXPECT_THAT(Wounds(Foe(), 1), testing::ElementsAre(DamageOf(Hero(), Slot::NORMAL_MOVE)));

  Reset(260);
  Foe().SetKI(Foe().currentPowerData().normalMoveData.kiCost);  // Enough for one.
  Foe().ChangeState(*Foe().normalMoveState);
  Hit(Control::Blast);
  Wait(1);
  // None of the three terms should be negative, so a sum of 0 means that neither fighter was hurt
  // and both blasts are gone.
  EXPECT_EQ(Lost(Hero()) + Lost(Foe()) + Airborne(), 0);

  Use(Foe(), false);
  Wait(0.6f);
  Hit(Control::Blast);
  // The beam swallows the blast and goes on to hurt the hero, so the foe stays unhurt while the
  // hero does not.
  EXPECT_THAT(Wounds(Foe(), 3), testing::IsEmpty());
  EXPECT_GT(Lost(Hero()), 0);
}

TEST_F(Skills, ARiposteFollowsACounter) {
  Meet("Seals", "Seals");
  for (BaseCharacter* fighter : std::initializer_list<BaseCharacter*>{&Hero(), &Foe()}) {
    Reset(60);
    fighter->ChangeState(*fighter->counterState);
    fighter->OnGetHit(*fighter->_oppenent->GetHitData(Slot::ATK_COMBO_1), {});
    EXPECT_THAT(Wounds(*fighter->_oppenent, 2), testing::ElementsAre(DamageOf(*fighter, Slot::COUNTER_ATK)));
  }
}

TEST_F(Skills, TheDashStaysOnTheStage) {
  Meet("Stroke", "Stroke");
  const float edge = InGameManager::I().currentMap->right;
  // The foe stands 40 from the edge and the hero 100 behind it, so a dash through the foe would
  // soon leave the stage.
  StandApart(100, edge - 140);
  Use(Hero(), true);
  Until(
      "the dash's end", [&] { return Hero().Position().x > edge || !Hero().isStrongSkill; }, 3);
  EXPECT_LE(Hero().Position().x, edge);
  EXPECT_GT(Lost(Foe()), 0);
}

TEST_F(Skills, PushingABeamBackToNothingCostsItsOwnerTheClash) {
  Clash();
  // The dame comes from the foe's own slot but is scaled as a blow by the hero.
  const int backlash = Damage(Hero(), Foe().GetHitData(Slot::ULTIMATE_MOVE_LOSE)->dame);
  const auto& beam = *Scenes::I().Root().FindDeep("Torrent")->Get<BoxCollider>();
  const auto shrinkInAStep = [&] {
    const float before = beam.size.x;
    Step();
    return before - beam.size.x;
  };
  // The beam already shrinks without help, so that rate is measured first and subtracted to
  // isolate what one tap adds.
  const float unaided = shrinkInAStep();
  EXPECT_GT(unaided, 0);
  TapAt({0, 0});
  EXPECT_NEAR(shrinkInAStep() - unaided, 3 * Hero().currentPowerData().ultraMoveData.pushSpeed * Time::kStep, 0.01f);

  // One tap per step until the foe is hurt; the second condition ends the loop if the hero's skill
  // stops first.
  while (Lost(Foe()) == 0 && Hero().isStrongSkill) {
    SendTouch(platform::InputEvent::Kind::TouchDown, {0, 0});
    SendTouch(platform::InputEvent::Kind::TouchUp, {0, 0});
    Step();
  }
  Wait(3);
  EXPECT_EQ(Lost(Foe()), backlash + DamageOf(Hero(), Slot::ULTRA_MOVE));
  EXPECT_EQ(Lost(Hero()), 0);
  EXPECT_FALSE(InGameGUI::I().pushBtn->IsActive());
  ExpectHandedBack(Hero());
}

// The hero's growing ultra is met by the opponent's ball, which then outpushes it: its owner pays with the ultra's own
// blow, and then takes the ball.
TEST_F(Skills, AHeroWhoseUltraIsPushedBackTakesItsOwnUltraBlow) {
  Meet("Tide", "Lantern", 150);
  Use(Foe(), true);
  Wait(0.3f);
  Use(Hero(), true);
  std::vector<int> wounds;
  for (float time = 0; time < 6; time += Time::kStep) {
    // The ball may not exist yet or may already be spent, so it is looked up afresh in each step.
    if (Node* ball = Scenes::I().Root().FindDeep("Lantern"); ball && ball->IsActive())
      ball->Get<BaseSkill>()->OwnerPushSpeed(50);
    const int before = Hero().HP();
    Step();
    if (Hero().HP() != before) wounds.push_back(before - Hero().HP());
  }
  EXPECT_THAT(wounds, testing::ElementsAre(Damage(Foe(), Hero().GetHitData(Slot::ULTRA_MOVE)->dame),
                                           DamageOf(Foe(), Slot::ULTRA_MOVE)));
  EXPECT_EQ(Lost(Foe()), 0);
  ExpectHandedBack(Hero());
}

TEST_F(Skills, AClashWhoseOpponentGetsAwayStillEnds) {
  Clash();
  // Takes the foe out of its beam and puts it 150 behind the hero, leaving the clash without a
  // partner.
  Foe().StartFight();
  Foe().SetPosition(Hero().Position() - Vec2{150, 0});
  Wait(3);
  ExpectHandedBack(Hero());
}

TEST_F(Skills, OutOfReachOfTheOpponentThereIsNoClash) {
  Meet("Lantern", "Torrent", 330);
  Use(Hero(), true);
  Wait(0.7f);
  Use(Foe(), false);
  // Waits for a clash or a wound, whichever comes first, so the check below is not made before the
  // skills have had a chance to meet.
  Until(
      "the first wound", [] { return InGameGUI::I().pushBtn->IsActive() || Lost(Hero()) + Lost(Foe()) > 0; }, 3);
  EXPECT_FALSE(InGameGUI::I().pushBtn->IsActive());
}

}  // namespace
}  // namespace ember
