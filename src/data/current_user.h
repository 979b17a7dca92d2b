// The player's profile: the eleven cooldowns and the refill of lives. It is stored whenever one of them changes.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "data/cooldown_timer.h"
#include "data/life_system_task.h"

namespace ember {

struct User {
  std::string name;
};

class CurrentUser final : public User {
 public:
  struct Element {
    const char* name;
    ScheduledTask* task;
  };

  CurrentUser();
  static std::unique_ptr<CurrentUser> New();  // For this device.

  // The current profile. Clearing the data replaces it, so keep no reference across frames.
  static CurrentUser& main();
  static void SetMain(std::unique_ptr<CurrentUser> user);  // Schedules its tasks.
  bool IsMain() const;

  CooldownTimer onlineRewardSchedule;
  CooldownTimer freeCoinSchedule, freeCoinVideoSchedule;
  CooldownTimer freeGemSchedule, freeGemVideoSchedule;
  CooldownTimer commonChestSchedule, epicChestSchedule;
  CooldownTimer onedaySchedule;
  CooldownTimer freeSpinVideoSchedule;
  CooldownTimer x2SuperSaleSchedule, saleHeroSchedule;
  LifeSystemTask lifeSystem;

  std::string userID, hardwareID;
  std::optional<DateTime> lastSave;

  void Save();
  bool CompareTo(const CurrentUser& other) const { return userID == other.userID && hardwareID == other.hardwareID; }
  // The tasks under the names, and in the order, in which they are stored.
  std::array<Element, 12> Elements();
};

}  // namespace ember
