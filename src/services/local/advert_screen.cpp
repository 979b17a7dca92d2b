/*
 * Runs the countdown of one advert and reports whether it was watched to the end. Play sets the
 * steps, Tick takes one off per unpaused frame, and closing answers true only at zero.
 */
#include "services/local/advert_screen.h"

#include <utility>

#include "engine/scene/binder.h"

namespace ember {

namespace {

// Steps are counted, not time, so that leaving the application does not watch the advert.
constexpr int kStepsPerSecond = 60, kSteps = 5 * kStepsPerSecond;

}  // namespace

void AdvertScreen::Bind(Binder& fields) {
  fields.Child("txtCountdown", txtCountdown);
  fields.Child("imgCountdown", imgCountdown);
  fields.Children("objCounting", objCounting);
  fields.Children("objWatched", objWatched);
  fields.Children("objRewarded", objRewarded);
  fields.Handler("OnCloseAdvert", [this] { Dismiss(); });
}

void AdvertScreen::Play(bool rewarded, std::function<void(bool)> onClosed) {
  onAnswered = std::move(onClosed);
  stepsLeft = kSteps;
  for (Node* node : objRewarded) node->SetActive(rewarded);
  Redraw();
}

void AdvertScreen::Tick() {
  if (stepsLeft == 0 || Application::IsPaused()) return;
  --stepsLeft;
  // The cast avoids integer division: 150 of 300 steps left fills 0.5.
  imgCountdown->fill = static_cast<float>(stepsLeft) / kSteps;
  // The text changes on whole seconds only: it shows 5 from the start until 240 steps are left,
  // then 4.
  if (stepsLeft % kStepsPerSecond == 0) Redraw();
}

void AdvertScreen::Redraw() {
  txtCountdown->SetText(stepsLeft / kStepsPerSecond);
  for (Node* node : objCounting) node->SetActive(stepsLeft > 0);
  for (Node* node : objWatched) node->SetActive(stepsLeft == 0);
}

}  // namespace ember
