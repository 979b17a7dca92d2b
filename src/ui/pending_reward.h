// Something that was won or paid for and is credited later, exactly once: at its moment, or at once when its screen is
// left first, or the application pauses or quits.
//
//   prize = PendingReward(*this, [] { DataManager::I().AddZeni(500, "Casino"); });
//   co_await Seconds(kSpin);
//   prize.Pay();
//
// It is a handle: copies are the same debt, and dropping them all does not cancel it. The action may run while its
// screen is being taken down, so it should only credit, from values that it captured.
#pragma once

#include <memory>
#include <utility>

#include "engine/scene/component.h"

namespace ember {

class PendingReward {
 public:
  PendingReward() = default;
  PendingReward(const Component& screen, Action credit);

  bool IsOwed() const { return debt && *debt; }
  bool Pay() const;  // False, and does nothing, when it is not owed any more.
  // Ends the debt without paying, for a caller that now credits it another way. False when it is not owed any more.
  bool HandOver() const { return debt && std::exchange(*debt, nullptr); }

  // Pays, oldest first, all that is owed on this node and below it.
  static void PayAll(const Node& screen);

 private:
  std::shared_ptr<Action> debt;
};

}  // namespace ember
