// The developers' options: a level number, a wipe of the player's data, a grant of every currency, and an instant win
// or loss of the running fight. DeveloperPanel lists them under --developer; nothing in the game's menus reaches them.
// One instance lives for the run, made when it is first used.
#pragma once

#include <string_view>

#include "engine/base/event.h"

namespace ember {

class DeveloperOptions {
 public:
  static DeveloperOptions& Current();
  // Registers Current with the developer panel; the panel calls this as it starts.
  static void OnStartup();

  int UnlockToLevel() const { return unlockToLevel; }
  void SetUnlockToLevel(int value);  // Nothing in the game reads it.
  int TowerIdCard() const { return towerIdCard; }
  void SetTowerIdCard(int value) { towerIdCard = value; }

  void ClearData();  // The running game keeps what it holds until it is started again.
  void CheatCoin();
  void LoseGame();  // Outside a fight these log an error and do nothing.
  void WinGame();

  // Raised by OnPropertyChanged, with the options and the property's name; nothing in the game raises it.
  Event<DeveloperOptions&, std::string_view> PropertyChanged;
  void OnPropertyChanged(std::string_view name) { PropertyChanged.Raise(*this, name); }

 private:
  int unlockToLevel = 10;
  int towerIdCard = 0;
};

}  // namespace ember
