/*
 * Splits a reward into shares and launches one icon for each, registering the share as owed before
 * its flight begins. Landing pays the share first and only then runs the caller's callbacks.
 */
#include "ui/effects/flying_reward.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/base/random.h"
#include "ui/effects/fx_clamp_item.h"
#include "ui/pending_reward.h"

namespace ember {

namespace {

constexpr int kMostIcons = 10;
constexpr int kScatter = 50;
constexpr float kFlightSeconds = 1, kSecondsApart = 0.05f;

}  // namespace

void FlyReward(const Template& icon, Node& parent, const FlyingReward& reward) {
  const int count = std::min(reward.value, kMostIcons);
  for (int i = 0; i < count; ++i) {
    const bool last = i == count - 1;
    // The last icon also takes the remainder, so the shares add up to the value: 23 gives nine
    // icons of 2 and one of 5.
    const int share = reward.value / count + (last ? reward.value % count : 0);
    auto& item = Instantiate<Fx_ClampItem>(icon, &parent);
    const PendingReward owed(item, Reward{reward.kind, share}, reward.location);
    const Action arrival = [owed, oneDone = reward.oneDone, allDone = last ? reward.allDone : nullptr] {
      owed.Pay();
      PlaySound(MenuSoundIndex::COIN);
      if (oneDone) Guarded(oneDone);
      if (allDone) Guarded(allDone);
    };
    const Vec2 scatter{Random::Looks().Range(-kScatter, kScatter), Random::Looks().Range(-kScatter, kScatter)};
    // Starts are staggered, so the last of ten leaves after 0.45 seconds and allDone comes with
    // the final landing.
    item.OnRun(reward.from + scatter, reward.to, kFlightSeconds, static_cast<float>(i) * kSecondsApart, arrival, 1);
  }
}

}  // namespace ember
