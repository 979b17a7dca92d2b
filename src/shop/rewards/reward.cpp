/*
 * Answers how a Reward looks, what it is called and how it reaches the player, and converts card
 * data and currencies into rewards. Plain kinds take their looks from kTraits, while heroes and
 * stones are looked up by id. RankOf steers the colours: a rank of 0 or more picks the card and
 * glow by rank, and -1 falls back to isPrecious.
 */
#include "shop/rewards/reward.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/text/localization.h"
#include "ui/dialog_manager.h"

namespace ember {
namespace {

// Stone ids count from 0 at this rank, so stone 2 ranks two above C.
constexpr int kRankOfFirstStone = ToInt(ERank::C);
constexpr std::array<std::string_view, kRankCount> kRankLetters{"d", "D", "C", "B", "A", "AA", "S", "SS", "SSS"};

// Heroes need neither text and stones need no picture, because NameOf and PictureOf take those
// from the hero's record and the list of stone sprites.
struct Traits {
  std::string_view key, picture;
  bool isPrecious = false;  // Lies on the gems' card, not on the coins'.
};

// In the order of RewardKind.
constexpr std::array<Traits, 10> kTraits{{
    {"Heroes.Coin", "icons/coin"},
    {"Heroes.Gem", "icons/gem", true},
    {"Other.CommonKey", "icons/key_common"},
    {"Other.EpicKey", "icons/key_epic", true},
    {"Reward.RemoveAds", "icons/no_adverts"},
    {"Reward.FreeRevival", "icons/revival"},
    {"Other.Soul"},
    {},
    {"Heroes.TicketSpin", "icons/ticket"},
    {"Other.Lives", "icons/heart"},
}};

const Traits& TraitsOf(const Reward& reward) { return kTraits.at(ToInt(reward.item)); }

// Inverts CurrencyOf by trying the kinds of the table in turn; empty when none of them maps to the
// currency.
std::optional<RewardKind> KindOf(CurrencyType currency) {
  for (std::size_t kind = 0; kind < kTraits.size(); ++kind)
    if (CurrencyOf(static_cast<RewardKind>(kind)) == currency) return static_cast<RewardKind>(kind);
  return std::nullopt;
}

}  // namespace

Reward RewardOf(const CardData& card) {
  // In the order of CardData::ItemType.
  constexpr std::array kKinds{RewardKind::COIN,       RewardKind::GEM,   RewardKind::HERO,       RewardKind::EPIC_KEY,
                              RewardKind::COMMON_KEY, RewardKind::STONE, RewardKind::TICKET_SPIN};
  return {kKinds.at(ToInt(card.itemType)), card.value, card.ID};
}

Reward RewardOf(CurrencyType currency, int value, int id) {
  // After this check KindOf cannot come back empty, so the result below can be dereferenced.
  if (!CanBeHeld(currency)) throw std::invalid_argument(fmt::format("currency {} is no reward", ToInt(currency)));
  return {*KindOf(currency), value, id};
}

bool CanBeHeld(CurrencyType currency) { return KindOf(currency).has_value(); }

int RankOf(const Reward& reward) {
  if (reward.item == RewardKind::STONE) return reward.id + kRankOfFirstStone;
  if (reward.item != RewardKind::HERO) return -1;
  // During the tutorial a hero counts as D, whatever the record says.
  return ToInt(PlayState::I().isTutorial ? ERank::D : HeroRecord(reward.id).getRank());
}

std::string NameOf(const Reward& reward) {
  if (reward.item == RewardKind::HERO) return HeroRecord(reward.id).name;
  const std::string name = Localized(TraitsOf(reward).key);
  return reward.item == RewardKind::STONE ? fmt::format("{} {}", name, kRankLetters.at(RankOf(reward))) : name;
}

std::string PictureOf(const Reward& reward) {
  if (reward.item == RewardKind::HERO) return HeroRecord(reward.id).getSprite2(true);
  if (reward.item == RewardKind::STONE) return GameManager::I().spritesStone.at(reward.id);
  return std::string(TraitsOf(reward).picture);
}

const std::string& CardBackgroundOf(const Reward& reward) {
  const std::vector<std::string>& cards = GameManager::I().spriteBluprintCardBg;
  if (const int rank = RankOf(reward); rank >= 0) return cards.at(rank);
  // The last card in the list is for precious kinds, the one before it for the rest, so the list
  // needs at least two. With 11 cards, gems take index 10 and coins index 9.
  return cards.at(cards.size() - (TraitsOf(reward).isPrecious ? 1 : 2));
}

Color GlowOf(const Reward& reward) {
  const int rank = RankOf(reward);
  // Kinds without a rank borrow a rank's colour: that of AA when precious, that of S otherwise.
  return GameManager::I().color_Rank.at(rank >= 0 ? rank : ToInt(TraitsOf(reward).isPrecious ? ERank::AA : ERank::S));
}

void CreditFlying(const Reward& reward, const std::string& location, Vec2 from) {
  DialogManager& dialogs = DialogManager::I();
  switch (reward.item) {
    case RewardKind::COIN: return dialogs.OnClaimCoin(reward.value, location, from, dialogs.vtTargetCoin);
    case RewardKind::GEM: return dialogs.OnClaimDiamond(reward.value, location, from, dialogs.vtTargetDiamond);
    case RewardKind::TICKET_SPIN:
      return dialogs.OnClaimTicketSpin(reward.value, location, from, dialogs.vtTargetTicketSpin);
    // The call for lives takes no location, unlike the three above.
    case RewardKind::LIFE: return dialogs.OnClaimDogtag(reward.value, from, dialogs.vtTargetDogtag);
    default: return Credit(reward, location);
  }
}

}  // namespace ember
