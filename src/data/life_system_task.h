// The lives that fights cost. One comes back every three minutes up to the cap, also while the game is closed; gifts
// may raise the count beyond it.
#pragma once

#include <optional>
#include <string>

#include "data/scheduled_task.h"
#include "data/stored_value.h"

namespace ember {

class CurrentUser;

class LifeSystemTask final : public ScheduledTask {
 public:
  static constexpr int MaxLife = 100;
  static constexpr int TimeLife = 3;  // Minutes.
  static constexpr TimeSpan cooldownTime = std::chrono::minutes{TimeLife};

  explicit LifeSystemTask(CurrentUser& user) : ScheduledTask("Life"), user(user) {}

  StoredInt LifeCurrent{"life", MaxLife};
  std::optional<DateTime> nextLifeTime, unlimitedLivesEnd;

  void AddLife(int life);  // A negative number spends. Nothing changes while lives are unlimited.
  void Refuel();
  void SetUnlimitedLives(int hours, int minutes);

  bool IsFull() const { return !nextLifeTime || LifeCurrent >= MaxLife; }
  bool HasLife() const { return GetUnlimitedHours() > 0 || LifeCurrent > 0; }
  float GetUnlimitedHours() const;
  float GetLifeProgression() const;  // Towards the next life, from 0 to 1.
  std::string GetTimer() const;

  std::optional<NextCall> OnStart(DateTime time) override;
  std::vector<StoredDate> StoredDates() override {
    return {{"time", &nextLifeTime}, {"unlimited", &unlimitedLivesEnd}};
  }

 private:
  void Refill();
  void GrantDueLives(DateTime now);
  TimeSpan UntilNextLife() const;
  NextCall RefillAt(std::optional<DateTime> time);

  CurrentUser& user;
};

}  // namespace ember
