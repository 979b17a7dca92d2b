// The fixture of the tests that need two fighters in the real battle scene.
#pragma once

#include "driver/sparring.h"
#include "support/game_test.h"

namespace ember {

class FightTest : public GameTest, public Sparring {
 protected:
  FightTest() : Sparring(static_cast<Driver&>(*this)) {}

  static int HeroDamage(HitDataIndexName slot) { return Hero().GetHitData(slot)->getDamage(Hero().Level, 0); }
  static int Lost(const BaseCharacter& fighter) { return fighter.maxHP - fighter.HP(); }

  // A blow that deals `dame` to the hero in the first level of the campaign.
  static HitData Blow(int dame, HitType type = HitType::Normal) {
    return {.hitType = type, .dame = dame, .stunTime = 0.3f};
  }

  // Both idle and unhurt, with full KI.
  void Reset(float distance) {
    for (BaseCharacter* fighter : std::initializer_list<BaseCharacter*>{&Hero(), &Foe()}) {
      fighter->StartFight();
      fighter->SetHP(fighter->maxHP);
      fighter->SetKI(fighter->maxKI);
    }
    Wait(0.5f);
    StandApart(distance);
  }
};

}  // namespace ember
