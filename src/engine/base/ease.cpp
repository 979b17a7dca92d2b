/*
 * Maps each easing to a name and a function through one table. Eased indexes it by the enum's
 * value, and EaseNamed searches it for an exact name and returns the position as the enum.
 */
#include "engine/base/ease.h"

#include <array>
#include <cstdint>

#include <tweeny/easing.h>

namespace ember {
namespace {

struct Curve {
  std::string_view name;
  float (*at)(float);
};

// Fixes the start at 0 and the end at 1, which gives every Tweeny easing the plain signature that
// the table stores.
template <class Easing>
float At(float t) {
  return Easing::run(t, 0.f, 1.f);
}

using Easings = tweeny::easing;

// In the order of Ease.
constexpr std::array<Curve, 20> kCurves{{
    {"Linear", [](float t) { return t; }},
    {"Step", [](float) { return 0.f; }},
    {"InQuad", At<Easings::quadraticInEasing>},
    {"OutQuad", At<Easings::quadraticOutEasing>},
    {"InOutQuad", At<Easings::quadraticInOutEasing>},
    {"InCubic", At<Easings::cubicInEasing>},
    {"OutCubic", At<Easings::cubicOutEasing>},
    {"InOutCubic", At<Easings::cubicInOutEasing>},
    {"OutQuart", At<Easings::quarticOutEasing>},
    {"InOutQuart", At<Easings::quarticInOutEasing>},
    {"InSine", At<Easings::sinusoidalInEasing>},
    {"OutSine", At<Easings::sinusoidalOutEasing>},
    {"InOutSine", At<Easings::sinusoidalInOutEasing>},
    {"OutExpo", At<Easings::exponentialOutEasing>},
    {"OutCirc", At<Easings::circularOutEasing>},
    {"InBack", At<Easings::backInEasing>},
    {"OutBack", At<Easings::backOutEasing>},
    {"InOutBack", At<Easings::backInOutEasing>},
    {"OutElastic", At<Easings::elasticOutEasing>},
    {"OutBounce", At<Easings::bounceOutEasing>},
}};
// Compares only the counts. Two rows in the wrong order would still compile and swap their curves.
static_assert(kCurves.size() == static_cast<std::size_t>(Ease::OutBounce) + 1);

}  // namespace

float Eased(Ease ease, float t) {
  // Both ends are exact whatever the curve, and this is what takes Step from 0 to 1. In between,
  // the Back and Elastic curves may leave that range.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return kCurves[static_cast<std::size_t>(ease)].at(t);
}

std::optional<Ease> EaseNamed(std::string_view name) {
  for (std::size_t i = 0; i < kCurves.size(); ++i)
    if (kCurves[i].name == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace ember
