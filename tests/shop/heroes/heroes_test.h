// A game at the hero screen, whose guide has been seen.
#pragma once

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/resources/preferences.h"
#include "support/game_test.h"
#include "ui/view_manager.h"

namespace ember {

// Carries a test from boot to the hero screen and sets and reads what the player holds. Browse
// notes the hero in `shown`, and Held and SetWallet work on that hero's fragments, so browse first
// and fill the wallet afterwards.
class HeroesTest : public GameTest {
 protected:
  struct Wallet {
    // Fields left out of an initialiser are zero and take part in the comparison, so a charge in
    // the wrong currency is noticed too.
    int coins = 0, gems = 0, tickets = 0, fragments = 0;
    bool operator==(const Wallet&) const = default;
    friend void PrintTo(const Wallet& w, std::ostream* out) {
      *out << fmt::format("{} coins, {} gems, {} tickets, {} fragments", w.coins, w.gems, w.tickets, w.fragments);
    }
  };

  // Stored before Open boots the game; a test can still overwrite it in between.
  HeroesTest() { SetPref("ShopView", 2); }

  void Open() {
    if (!IsRunning()) BootToBareMenu();
    ViewManager::SwitchView(ViewIndex::ShopView);
    Until("ShopView");
    Wait(0.5f);
  }

  void Browse(int hero) {
    shown = hero;
    Tap("Jump", hero);
    Wait(1);
  }

  Wallet Held() const {
    const DataManager& data = DataManager::I();
    return {data.zeni(), data.diamond(), data.ticket_spin(), data.GetFragment(shown)};
  }

  void SetWallet(const Wallet& wallet) const {
    DataManager& data = DataManager::I();
    data.saveData.zeni = wallet.coins;
    data.saveData.diamond = wallet.gems;
    data.saveData.ticket_spin = wallet.tickets;
    // Fragments go in as a difference: with 9 held and 2 wanted, -7 is added.
    data.AddFragment(shown, wallet.fragments - Held().fragments, DataManager::kCheat);
    ViewManager::RefreshView();
  }

  // Taps the control, and expects a message with `complaint` in it and nothing charged.
  void ExpectRefusal(std::string_view control, const Wallet& wallet, const std::string& complaint) {
    SetWallet(wallet);
    Tap(control);
    Wait(0.4f);
    EXPECT_THAT(TextOf("msg"), testing::HasSubstr(complaint));
    EXPECT_EQ(Held(), wallet) << complaint;
    Back();
  }

  int shown = 0;
};

}  // namespace ember
