/*
 * Sends one reward line to the call that suits its kind. Four kinds have a case of their own in
 * Credit; the rest are translated by the table in CurrencyOf and go through Earn.
 */
#include "ui/reward_credit.h"

#include <array>
#include <stdexcept>

#include "data/current_user.h"
#include "data/data_manager.h"

namespace ember {

std::optional<CurrencyType> CurrencyOf(RewardKind kind) {
  // In the order of RewardKind.
  constexpr std::array<std::optional<CurrencyType>, 10> kCurrencies{
      CurrencyType::ZENIE, CurrencyType::GEM,   CurrencyType::KEY_COMMON, CurrencyType::KEY_EPIC,    std::nullopt,
      std::nullopt,        CurrencyType::STONE, CurrencyType::FRAGMENT,   CurrencyType::TICKET_SPIN, std::nullopt};
  const auto index = static_cast<std::size_t>(kind);
  // A negative kind becomes a huge unsigned index, so this one comparison refuses it as well.
  if (index >= kCurrencies.size()) throw std::out_of_range(fmt::format("there is no reward of kind {}", index));
  return kCurrencies[index];
}

void Credit(const Reward& reward, std::string_view location) {
  DataManager& data = DataManager::I();
  switch (reward.item) {
    case RewardKind::REMOVE_ADS: return data.LockAds();
    case RewardKind::FREE_REVIVAL: return data.AddFreeRevival(reward.value, location);
    case RewardKind::HERO: return data.AddFragment(reward.id, reward.value, location);
    case RewardKind::LIFE: return CurrentUser::main().lifeSystem.AddLife(reward.value);
    // The dereference needs a currency, so a new kind without one must get its own case above.
    default: return data.Earn(*CurrencyOf(reward.item), reward.value, location, reward.id);
  }
}

}  // namespace ember
