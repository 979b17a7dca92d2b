/*
 * Gates a reward behind a cooldown and a video. Setup picks which of the current user's timers to
 * follow, OnFrame switches between the ready and waiting views, and Watch restarts the timer and
 * grants once the video was watched.
 */
#include "shop/purchase/free_video_card.h"

#include <utility>

#include "engine/scene/binder.h"

namespace ember {

void FreeVideoCard::Bind(Binder& fields) {
  fields.Child("objReady", objReady);
  fields.Child("objWaiting", objWaiting);
  fields.Child("txtTimer", txtTimer);
  fields.Child("txtAmount", txtAmount);
}

void FreeVideoCard::Setup(CooldownTimer CurrentUser::*timer, int amount) {
  schedule = timer;
  txtAmount->SetText(amount);
  OnFrame();
}

void FreeVideoCard::OnFrame() {
  // A frame may come before Setup, and Timer() must not go through a null member pointer.
  if (!schedule) return;
  objReady->SetActive(IsReady());
  objWaiting->SetActive(!IsReady());
  if (!IsReady()) txtTimer->SetText(Timer().GetTimer());
}

void FreeVideoCard::Watch(std::string_view location, Action grant) {
  if (!IsReady()) return;
  video.Show(location, [this, grant = std::move(grant)](bool watched) {
    if (!watched) return;
    Timer().OnResetTimer();
    grant();
  });
}

}  // namespace ember
