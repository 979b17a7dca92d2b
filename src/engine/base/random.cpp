/*
 * Produces the run's two random streams and shapes their raw 64-bit words into ranges, fractions
 * and points. Both streams live in the run's state, so a new run starts them afresh.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/base/run.h"
#include "platform/host.h"

namespace ember {
namespace {

struct Generators {
  Generators() {
    // Without a seed from the host, each run differs. The order of the two draws is fixed, or a
    // given seed would yield other streams.
    const auto& seed = CurrentHost().Options().seed;
    Random seeds(seed ? *seed : std::random_device()());
    rules = Random(seeds.Bits());
    looks = Random(seeds.Bits());
  }

  Random rules, looks;
};

}  // namespace

Random& Random::Rules() { return RunState<Generators>().rules; }
Random& Random::Looks() { return RunState<Generators>().looks; }

// SplitMix64.
std::uint64_t Random::Bits() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Random::Range(int from, int to) {
  if (to <= from) return from;
  // The difference is taken in 64 bits, since from -2000000000 to 2000000000 it would overflow an
  // int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(to) - from);
  return static_cast<int>(from + static_cast<std::int64_t>(Bits() % span));
}

float Random::Range(float from, float to) { return Lerp(from, to, Value()); }

float Random::Value() {
  // A float holds 24 bits exactly, so both 0 and 1 can come out.
  constexpr float kLargest = (1 << 24) - 1;
  return static_cast<float>(Bits() >> 40) / kLargest;
}

Vec2 Random::InsideUnitSphere() {
  for (;;) {
    const float x = Range(-1.f, 1.f), y = Range(-1.f, 1.f), z = Range(-1.f, 1.f);
    if (x * x + y * y + z * z <= 1) return {x, y};
  }
}

}  // namespace ember
