/*
 * Builds the player's profile and holds the current one for the run. The constructor gives each
 * timer its id, delay, idle behaviour and text style, and Elements pairs the tasks with their
 * stored names. SetMain must run before main(), which throws while there is no profile.
 */
#include "data/current_user.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "data/device_id.h"
#include "data/true_time.h"
#include "data/user_utils.h"

namespace ember {
namespace {

using namespace std::chrono_literals;
using Style = CooldownTimer::Style;
using WhenIdle = CooldownTimer::WhenIdle;

// Owns the current profile; the pointer is empty until SetMain fills it.
struct MainUser {
  std::unique_ptr<CurrentUser> user;
};

// Passed to x2SuperSaleSchedule as its onRestart, so it runs whenever that timer restarts. The
// daily reset in data_manager.cpp sets the same counter to 50 as well; keep the two values equal.
void RenewSale() { Prefs().SetInt("counter.supersale", 50); }

}  // namespace

// clang-format off
CurrentUser::CurrentUser()
    : onlineRewardSchedule( *this, {"OnlineRewardSchedule",  30s,  WhenIdle::Start, Style::TotalHours}),
      freeCoinSchedule(     *this, {"FreeCoinSchedule",      6h,   WhenIdle::Start, Style::TotalHours}),
      freeCoinVideoSchedule(*this, {"FreeCoinVideoSchedule", 3h,   WhenIdle::Save,  Style::TotalHours}),
      freeGemSchedule(      *this, {"FreeGemSchedule",       6h,   WhenIdle::Start, Style::TotalHours}),
      freeGemVideoSchedule( *this, {"FreeGemVideoSchedule",  3h,   WhenIdle::Save,  Style::TotalHours}),
      commonChestSchedule(  *this, {"CommonChestSchedule",   24h,  WhenIdle::Save,  Style::Clock}),
      epicChestSchedule(    *this, {"EpicChestSchedule",     72h,  WhenIdle::Start, Style::Days}),
      onedaySchedule(       *this, {"OnedaySchedule",        24h,  WhenIdle::Start, Style::Letters}),
      freeSpinVideoSchedule(*this, {"FreeSpinVideoSchedule", 1min, WhenIdle::Save,  Style::TotalHours}),
      x2SuperSaleSchedule(  *this, {"X2SuperSaleSchedule",   24h,  WhenIdle::Save,  Style::TotalHours, RenewSale}),
      saleHeroSchedule(     *this, {"SaleHeroSchedule",      24h,  WhenIdle::Wait,  Style::Letters}),
      lifeSystem(*this) {}
// clang-format on

std::array<CurrentUser::Element, 12> CurrentUser::Elements() {
  // These names differ from the members and from the ids in the constructor, and their spelling is
  // part of the stored form. A new timer needs an entry here, a larger array size and a place in
  // SetMain's list; without the last it would never be scheduled there.
  return {{{"life", &lifeSystem},
           {"onlineReward_Element", &onlineRewardSchedule},
           {"freeCoinScheduleElement", &freeCoinSchedule},
           {"freeCoinVideoScheduleElement", &freeCoinVideoSchedule},
           {"freeGemScheduleElement", &freeGemSchedule},
           {"freeGemVideoScheduleElement", &freeGemVideoSchedule},
           {"commonChestScheduleElement", &commonChestSchedule},
           {"epicChestScheduleElement", &epicChestSchedule},
           {"FreeSpinVideoScheduleElement", &freeSpinVideoSchedule},
           {"OnedayScheduleElement", &onedaySchedule},
           {"FreeX2SuperSaleScheduleElement", &x2SuperSaleSchedule},
           {"HeroSaleScheduleElement", &saleHeroSchedule}}};
}

std::unique_ptr<CurrentUser> CurrentUser::New() {
  // Each timer keeps a reference to its profile, so the object has to stay at one address. Passing
  // the pointer on does not move it.
  auto user = std::make_unique<CurrentUser>();
  // CompareTo matches on this and userID, which stays empty here.
  user->hardwareID = DeviceId();
  return user;
}

CurrentUser& CurrentUser::main() {
  const auto& user = RunState<MainUser>().user;
  if (!user) throw std::logic_error("There is no profile yet: the boot scene's ProfileAssistant reads it");
  return *user;
}

void CurrentUser::SetMain(std::unique_ptr<CurrentUser> user) {
  // The profile is in place before its tasks are scheduled, because a task's OnStart may save. The
  // assignment destroys the previous profile along with its timers. The pointer must not be null,
  // as it is dereferenced at once.
  CurrentUser& current = *(RunState<MainUser>().user = std::move(user));
  // The clock updates them in this order, which is not the order in which they are stored.
  for (ScheduledTask* task : std::initializer_list<ScheduledTask*>{
           &current.onlineRewardSchedule, &current.freeCoinSchedule, &current.freeCoinVideoSchedule,
           &current.freeGemSchedule, &current.freeGemVideoSchedule, &current.commonChestSchedule,
           &current.epicChestSchedule, &current.onedaySchedule, &current.freeSpinVideoSchedule,
           &current.x2SuperSaleSchedule, &current.saleHeroSchedule, &current.lifeSystem})
    TrueTime::Schedule(*task);
}

// Compares addresses and not ids: a second profile with the same ids is not the main one.
bool CurrentUser::IsMain() const { return RunState<MainUser>().user.get() == this; }

// Timers call this on the profile they were built with, after a restart or when they are scheduled
// while idle.
void CurrentUser::Save() { UserUtils::WriteProfileOnDevice(*this); }

}  // namespace ember
