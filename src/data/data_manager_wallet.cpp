// DataManager's wallet: every change is stored, announced and then reported.
#include <stdexcept>
#include <string>

#include "data/data_manager.h"
#include "services/firebase_analytics_manager.h"

namespace ember {
namespace {

constexpr const char* kRevivalItem = "freeRevival";

// Where the saved record keeps a currency, and what analytics calls it.
struct Purse {
  int* balance;  // Null for a kind of stone that does not exist.
  std::string item;
};

// Being marked as not returning lets the switches below end in a default case without a value to
// return.
[[noreturn]] void ThrowNotHeld(CurrencyType currency) {
  throw std::invalid_argument(fmt::format("The wallet holds no currency number {}", ToInt(currency)));
}

bool IsStoneKind(int id) { return id >= 0 && id < kStoneKinds; }

// The pointer leads into `data` and is good only as long as that record. `id` matters for stones
// alone: id -1 gives a null balance and the name "stone_-1". Fragments have no member in the
// record and would throw here, so callers must branch off before.
Purse PurseOf(GameSaveData& data, CurrencyType currency, int id) {
  switch (currency) {
    case CurrencyType::ZENIE: return {&data.zeni, "coin"};
    case CurrencyType::GEM: return {&data.diamond, "gem"};
    case CurrencyType::TICKET_SPIN: return {&data.ticket_spin, "ticket_spin"};
    case CurrencyType::KEY_EPIC: return {&data.epickey, "epic_key"};
    case CurrencyType::KEY_COMMON: return {&data.commonkey, "common_key"};
    case CurrencyType::STONE: return {IsStoneKind(id) ? &data.stones[id] : nullptr, fmt::format("stone_{}", id)};
    default: ThrowNotHeld(currency);
  }
}

// The same text is the preference key and the item name in analytics, so changing it affects both.
std::string FragmentKey(int hero) { return fmt::format("hero_{}", hero); }

void ReportEarned(const std::string& item, int amount, std::string_view location) {
  Analytics().earn_virtual_currency(item, amount, "", std::string(location));
}

void ReportSpent(const std::string& item, int amount, std::string_view location) {
  Analytics().spend_virtual_currency(item, amount, "", std::string(location));
}

// Widening comes before the minus sign, because the lowest int has no positive counterpart:
// -2147483648 turns into 2147483648, one more than an int holds, and must be brought back into
// range.
int Negated(int amount) { return SaturatingAdd(0, -std::int64_t{amount}); }

}  // namespace

// An unknown kind reads the count of kind 0, which keeps the index inside the array.
int DataManager::GetStone(int id) const { return saveData.stones[IsStoneKind(id) ? id : 0]; }
int DataManager::GetFragment(int index_hero) const { return Prefs().GetInt(FragmentKey(index_hero)); }

int DataManager::Balance(CurrencyType currency, int id) const {
  switch (currency) {
    case CurrencyType::ZENIE: return zeni();
    case CurrencyType::GEM: return diamond();
    case CurrencyType::TICKET_SPIN: return ticket_spin();
    case CurrencyType::KEY_EPIC: return epickey();
    case CurrencyType::KEY_COMMON: return commonkey();
    case CurrencyType::STONE: return GetStone(id);
    case CurrencyType::FRAGMENT: return GetFragment(id);
    default: ThrowNotHeld(currency);
  }
}

// A null balance skips the addition, but the save and the event still happen. The record is
// written before listeners hear of the change. The change has 64 bits so that Spend can negate any
// int.
void DataManager::ChangeBalance(int* balance, std::int64_t change) {
  if (balance) *balance = SaturatingAdd(*balance, change);
  SaveGameData();
  OnItemChange.Raise();
}

void DataManager::Earn(CurrencyType currency, int amount, std::string_view location, int id) {
  if (currency == CurrencyType::FRAGMENT) return AddFragment(id, amount, location);
  const Purse purse = PurseOf(saveData, currency, id);
  ChangeBalance(purse.balance, amount);
  // Currency from a cheat is credited and announced like any other, but kept out of the analytics.
  if (location != kCheat) ReportEarned(purse.item, amount, location);
}

// Nothing here compares the amount with the balance, so the caller must know that it is covered.
void DataManager::Spend(CurrencyType currency, int amount, std::string_view location, int id) {
  if (currency == CurrencyType::FRAGMENT) return AddFragment(id, Negated(amount), location);
  const Purse purse = PurseOf(saveData, currency, id);
  ChangeBalance(purse.balance, -std::int64_t{amount});
  ReportSpent(purse.item, amount, location);
}

// Fragments live in the preferences, so no SaveGameData is needed. The sign picks the report:
// spending 5 arrives as -5, lowers the count by 5 and is reported as 5 spent.
void DataManager::AddFragment(int index_hero, int amount, std::string_view location) {
  const std::string key = FragmentKey(index_hero);
  AddToPreference(key, amount);
  OnItemChange.Raise();
  if (location == kCheat) return;
  if (amount > 0) {
    ReportEarned(key, amount, location);
  } else {
    ReportSpent(key, Negated(amount), location);
  }
}

void DataManager::AddFreeRevival(int amount, std::string_view location) {
  ChangeBalance(&saveData.freeRevival, amount);
  ReportEarned(kRevivalItem, amount, location);
}

void DataManager::SpendFreeRevival(std::string_view location) {
  ChangeBalance(&saveData.freeRevival, -1);
  ReportSpent(kRevivalItem, 1, location);
}

// The ad counter is no currency, but going through ChangeBalance gets it saved and announced.
void DataManager::AddAdReward() { ChangeBalance(&saveData.totalAdsWatched, 1); }

}  // namespace ember
