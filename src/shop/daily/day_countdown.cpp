/*
 * Writes the time left in the day's schedule to a label, only when the whole second has changed.
 */
#include "shop/daily/day_countdown.h"

#include "data/current_user.h"
#include "data/true_time.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"

namespace ember {

void DayCountdown::Bind(Binder& fields) {
  fields.Sibling(txtTimer);
  fields.Required("timerKey", timerKey);
  fields.Value("letters", letters);
}

void DayCountdown::OnCreate() {
  // An empty value equals no number, so the next frame rewrites the text in the new language.
  Localization::I().onLanguageChanged.Subscribe(this, [this] { shownSeconds.reset(); });
}

void DayCountdown::OnFrame() {
  const CooldownTimer& day = CurrentUser::main().onedaySchedule;
  // The expiry is read only during a countdown; otherwise 0 stands in.
  const std::int64_t seconds = day.IsCountDown() ? (*day.ExpiredTime - TrueTime::Now()) / std::chrono::seconds{1} : 0;
  if (seconds == shownSeconds) return;
  shownSeconds = seconds;
  txtTimer->SetText(Localized(timerKey, letters ? day.GetTimer() : day.GetTimerMinutesAndHourAndSecond()));
}

}  // namespace ember
