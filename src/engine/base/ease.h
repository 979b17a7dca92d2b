// Easing curves, shared by tweens, clips and skeletons.
#pragma once

#include <optional>
#include <string_view>

namespace ember {

enum class Ease {
  Linear,
  Step,  // Holds the start until the very end.
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
  OutExpo,
  OutCirc,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce
};

float Eased(Ease ease, float t);
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace ember
