/*
 * Turns a list of timed poses into the pose at one moment. Sample finds the two keys around the
 * time, copies the earlier pose and has Approach move it towards the later one, either by an
 * easing curve or by a spline through the neighbouring keys. The waves are added on top of the
 * result.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ease.h"

namespace ember {
namespace {

Ease EaseOf(Animation::Curve curve) {
  switch (curve) {
    case Animation::Curve::Smooth: return Ease::InOutSine;
    case Animation::Curve::In: return Ease::InQuad;
    case Animation::Curve::Out: return Ease::OutCubic;
    case Animation::Curve::Back: return Ease::OutBack;
    case Animation::Curve::Hold: return Ease::Step;
    // Linear ends here; Spline does not come this far, since Approach branches off before it asks.
    default: return Ease::Linear;
  }
}

float CatmullRom(float before, float from, float to, float after, float t) {
  const float cubic = 3 * (from - to) + after - before;
  const float square = 2 * before - 5 * from + 4 * to - after;
  return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

// Moves `pose`, which is that of the key before `next`, the fraction `t` of the way.
void Approach(const std::vector<Animation::Key>& keys, std::size_t next, float t, bool loop, Pose& pose) {
  const std::vector<float>& to = keys[next].pose.values;
  if (keys[next].curve != Animation::Curve::Spline) {
    const float eased = Eased(EaseOf(keys[next].curve), t);
    for (std::size_t i = 0; i < to.size(); ++i) pose.values[i] = Lerp(pose.values[i], to[i], eased);
    return;
  }
  // The last key of a loop repeats its first, so the neighbours across the seam are one further on.
  const std::size_t last = keys.size() - 1;
  const std::vector<float>& before = keys[next > 1 ? next - 2 : (loop ? last - 1 : 0)].pose.values;
  const std::vector<float>& after = keys[next < last ? next + 1 : (loop ? 1 : last)].pose.values;
  for (std::size_t i = 0; i < to.size(); ++i)
    pose.values[i] = CatmullRom(before[i], pose.values[i], to[i], after[i], t);
}

}  // namespace

// Whole cycles are dropped while still in double, which keeps late times precise: 2.25 cycles
// leave 0.25, or 90 degrees.
float Oscillation(double cycles) { return Direction(static_cast<float>(cycles - std::floor(cycles)) * 360).y; }

void Animation::Sample(double time, bool loop, Pose& pose) const {
  time = std::max(time, 0.0);
  const auto at = static_cast<float>(loop && Length() > 0 ? std::fmod(time, Length()) : time);
  // Starting at 1 keeps `next - 1` valid. From the last key on, `next` equals the key count and
  // there is nothing to approach.
  std::size_t next = 1;
  while (next < keys.size() && keys[next].time <= at) ++next;

  const Key& from = keys[next - 1];
  pose = from.pose;
  if (next < keys.size()) Approach(keys, next, (at - from.time) / (keys[next].time - from.time), loop, pose);
  // Waves run on the unwrapped time, so they do not jump where a loop starts over.
  for (const Wave& wave : waves)
    pose.values[wave.channel] += wave.amplitude * Oscillation(time * wave.hertz + wave.phase);
}

}  // namespace ember
