// The device's back key goes to the first of these that wants it: a running hint overlay; the purchase-wait overlay or
// a curtain, which swallow it; the front popup or dialog; the screen's own back action. The ViewManager runs
// this chain for the current view. What else has a back action, as a fight has, polls it every frame:
//
//   if (BackKey::Take()) OnPause();
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class BackKey {
 public:
  // True, for one caller only, when the key was pressed and nothing in front of the screen wanted it.
  static bool Take();
  // Offers a press to what lies in front of the screen. True when it is still there for the screen to take.
  static bool ReachesScreen();

  // Gives the key to `handler` while `owner` is active, until it is released. The newest claim comes first.
  static void Claim(const Component& owner, Action handler);
  static void Release(const Component& owner);

 private:
  struct Claimant {
    Ref<const Component> owner;
    Action handler;
  };

  Action FirstTaker() const;

  std::vector<Claimant> claimants;
};

}  // namespace ember
