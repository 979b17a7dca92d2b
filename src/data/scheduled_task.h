// Something that the game clock runs when its time has come, and whose dates the profile stores.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/date_time.h"
#include "engine/base/ref.h"

namespace ember {

class ScheduledTask : public Object {
 public:
  struct NextCall {
    NextCall(DateTime time, Action action);
    NextCall(TimeSpan delay, Action action);  // From the game clock's now.
    NextCall(double seconds, Action action);  // Rounded to milliseconds.

    DateTime time;
    Action action;
  };

  struct StoredDate {
    const char* name;
    std::optional<DateTime>* value;
  };

  explicit ScheduledTask(std::string_view uniqueID) : uniqueID(uniqueID) {}

  const std::string_view uniqueID;  // The clock keeps one task of each name.
  std::optional<NextCall> nextCall;

  virtual std::optional<NextCall> OnStart(DateTime time) = 0;
  // What every stored form of the task consists of.
  virtual std::vector<StoredDate> StoredDates() { return {}; }

  // Runs a call that is due, on every frame until it changes `nextCall`. A task without a call leaves the clock.
  void Update(DateTime now);
};

}  // namespace ember
