/*
 * Checks that a locked hero's HP and attack are shown as they would be at the highest level of its
 * current rank, with no gain beside them.
 */
#include "fight/data/character_info.h"
#include "shop/heroes/hero_texts.h"
#include "shop/heroes/heroes_test.h"

namespace ember {
namespace {

using HeroPanels = HeroesTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(HeroPanels, ALockedHeroShowsTheBestOfItsFirstRank) {
  Open();
  Browse(3);
  const HeroDataRecord& hero = HeroRecord(3);
  const CharacterInfo& info = CharacterInfo::OfHero(3);
  const int cap = hero.getMaxLevel_RankCurrent();
  ExpectText("txtHpTitle", "MAX HP");
  // The angle brackets make the number a tag's whole content: 120 is not found in >1200<.
  EXPECT_THAT(TextOf("txtHp"), HasSubstr(fmt::format(">{}<", info.getMaxHP(cap))));
  EXPECT_THAT(TextOf("txtAttack"), HasSubstr(fmt::format(">{}<", info.totalDamage(cap))));
  for (const char* stat : {"txtHp", "txtAttack", "txtSpeed"}) EXPECT_THAT(TextOf(stat), Not(HasSubstr("+"))) << stat;
  EXPECT_THAT(TextOf("txtRank"), HasSubstr(RankName(hero.getMaxRank())));
}

}  // namespace
}  // namespace ember
