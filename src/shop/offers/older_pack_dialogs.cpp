/*
 * It closes the older dialogs from their buy button and runs the countdown of the timed ones.
 */
#include "shop/offers/older_pack_dialogs.h"

#include "data/cooldown_timer.h"
#include "data/data_manager.h"
#include "data/date_time.h"
#include "engine/scene/binder.h"

namespace ember {

void OlderPackDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Handler("OnBuy", [this] { OnBack(); });
}

void TimedPackDialog::Bind(Binder& fields) {
  OlderPackDialog::Bind(fields);
  fields.Child("LBL_LIMIT", LBL_LIMIT);
}

void TimedPackDialog::WalkIn() {
  // A dialog shown again would otherwise run two countdowns at once.
  StopRoutines();
  Start(CountDown());
}

Routine TimedPackDialog::CountDown() {
  // Recorded at 10:00 with 24 hours, it ends at 10:00 the next day; past that it closes at once.
  const DateTime end = DataManager::I().saveData.starterPackTime + limit;
  while (DateTimeHelper::GetTimeNow() < end) {
    const TimeSpan left = end - DateTimeHelper::GetTimeNow();
    LBL_LIMIT->SetText(fmt::format("{}{}", caption, FormatTimeSpan(kTotalHoursFormat, left)));
    co_await RealSeconds(1);
  }
  Close();
}

}  // namespace ember
