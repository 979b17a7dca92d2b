// Audio in memory, and the few operations on it that have to be exact to the sample.
#pragma once

#include <cstddef>
#include <vector>

#include "baker/files.h"

namespace ember::baker {

class Samples final {
 public:
  static constexpr int kRate = 32000;

  explicit Samples(int channelCount) : channels(channelCount) {}

  // Raw files hold interleaved 32-bit floats at kRate.
  static Samples LoadRaw(const fs::path& file, int channelCount);
  void SaveRaw(const fs::path& file) const;

  // `quality` is on oggenc's scale of -1 to 10.
  void SaveOgg(const fs::path& file, double quality) const;

  // Mixes `other` in, scaled so that its peak is at `peakDecibels`.
  void Add(const Samples& other, double atSeconds, double peakDecibels);

  // Fades in for `riseSeconds`, then out over all the rest: evenly if `fall` is 1, sooner if more, not at all if 0.
  void Shape(double riseSeconds, double fall);

  // Cuts to length and mixes what rang on past the end into the start, so that it repeats without a seam.
  void WrapInto(double seconds);

  // Drops the inaudible end.
  void TrimTail();

  // Scales so that the loudest stretch of `windowSeconds` has this RMS level, or less if a peak would clip.
  void Normalise(double decibels, double windowSeconds);

 private:
  std::size_t Index(double seconds) const;
  float Peak() const;

  int channels;
  std::vector<float> values;
};

}  // namespace ember::baker
