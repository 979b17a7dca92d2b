/*
 * Builds the card list of a chest from a fixed recipe. Roll constructs the hero cards first and
 * the stone cards after them, and the constructors of CardData draw the hero through DrawHero,
 * which keeps a stored flag for the first draw.
 */
#include "ui/params/reward_params.h"

#include "core/game_manager.h"
#include "engine/base/random.h"
#include "engine/resources/preferences.h"

namespace ember {
namespace {

constexpr std::string_view kFirstChestKey = "firtchest";

int DrawHero() {
  const int hero = GameManager::I().RandomHero();
  if (Prefs().GetInt(kFirstChestKey) != 0) return hero;
  Prefs().SetInt(kFirstChestKey, 1);
  return 0;
}

struct Recipe {
  const char* chest;
  int heroCards, fewestFragments, mostFragments;
  int stoneCards, stones;
  int (GameManager::*drawStone)() const;
};

constexpr Recipe kCommon{"common", 2, 2, 3, 1, 1, &GameManager::RandomStoneCommon};
constexpr Recipe kEpic{"epic", 3, 6, 11, 2, 2, &GameManager::RandomStoneEpic};
constexpr Recipe kStar{"", 3, 4, 7, 2, 1, &GameManager::RandomStoneCommon};  // The victory popup opens its own chest.

// `times` multiplies the amount on each card, not the number of cards: OnGetEpicDatax10 still
// yields 3 hero and 2 stone cards, with 2 * 10 = 20 stones on each of the latter.
RewardParams Roll(const Recipe& recipe, int times = 1) {
  RewardParams roll{.chest = recipe.chest};
  for (int i = 0; i < recipe.heroCards; ++i)
    roll.listData.emplace_back(Random::Rules().Range(recipe.fewestFragments, recipe.mostFragments + 1) * times);
  // The default constructor draws a hero here too, and OnSetStone overwrites it. This loop must
  // stay second, or a stone card would use up the first-chest flag.
  for (int i = 0; i < recipe.stoneCards; ++i)
    roll.listData.emplace_back().OnSetStone((GameManager::I().*recipe.drawStone)(), recipe.stones * times);
  return roll;
}

}  // namespace

CardData::CardData() : ID(DrawHero()), value(Random::Rules().Range(2, 4)) {}
CardData::CardData(int value) : ID(DrawHero()), value(value) {}

void CardData::OnSetStone(int kind, int count) {
  ID = kind;
  Become(ItemType::STONE, count);
}

RewardParams RewardParams::OnGecCommonData() { return Roll(kCommon); }
RewardParams RewardParams::OnGetEpicData() { return Roll(kEpic); }
RewardParams RewardParams::OnGetEpicDatax10() { return Roll(kEpic, 10); }
RewardParams RewardParams::OnGetEpicData2() { return Roll(kStar); }

}  // namespace ember
