// Something that was won or paid for and is credited later, exactly once: at its moment, or at once when its screen is
// left first, or the application pauses or quits.
//
//   prize = PendingReward(*this, {RewardKind::COIN, 500}, "Casino");
//   co_await Seconds(kSpin);
//   prize.Pay();
//
// It is a handle: copies are the same debt, and dropping them all does not cancel it. A debt is data, so that it can
// be stored: it enters a ledger in the preference store (under kLedgerKey) in the frame that creates it, which is the
// frame of whatever paid for it, and leaves it in the frame that credits it. The store commits each frame whole, so a
// game that is killed keeps a spend together with its debt, and never a debt together with its credit. The next launch
// credits what the ledger still holds.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "ui/reward_credit.h"

namespace ember {

class PendingReward {
 public:
  static constexpr std::string_view kLedgerKey = "owed.rewards";

  PendingReward() = default;
  PendingReward(const Component& screen, std::vector<Reward> lines, std::string location);
  PendingReward(const Component& screen, const Reward& line, std::string location)
      : PendingReward(screen, std::vector{line}, std::move(location)) {}

  bool IsOwed() const;
  bool Pay() const;  // False, and does nothing, when it is not owed any more.
  // Ends the debt without paying, for a caller that credits it another way, or owes it anew, in this same frame. False
  // when it is not owed any more.
  bool HandOver() const;

  // Pays, oldest first, all that is owed on this node and below it.
  static void PayAll(const Node& screen);
  // Credits, once, what a game that ended without warning still owed. The launch calls it as soon as the saved data
  // are loaded; a ledger that cannot be read is set aside.
  static void CreditLeftOver();

  struct Debt {
    std::vector<Reward> lines;
    std::string location;
    int number = 0;  // In the ledger; 0 once it is not owed any more.

    void Credit() const;
  };

  // The ledger's stored form. Parsing throws a ContentError for what is no ledger.
  static std::vector<Debt> ParseLedger(std::string_view text);
  static std::string LedgerToJson(const std::vector<Debt>& debts);

 private:
  std::shared_ptr<Debt> debt;
};

}  // namespace ember
