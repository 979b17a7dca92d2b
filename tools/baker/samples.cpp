/*
 * Mixes, shapes, loops, trims and levels interleaved float samples in memory, and moves them to
 * and from raw files and oggenc. Times become positions through Index, which lands on the first
 * channel of a frame, so channels are not swapped. Decibels become factors through Amplitude, with
 * 1 as full scale. Add and Normalise divide by a level measured from the samples, which is why
 * LoadRaw turns silence away.
 */
#include "baker/samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "baker/process.h"

namespace ember::baker {
namespace {

constexpr double kCeilingDecibels = -2;  // Encoding overshoots a little.
constexpr double kInaudibleDecibels = -54;

// Twenty decibels are a factor of ten in amplitude: -20 gives 0.1, and -6 about 0.5.
double Amplitude(double decibels) { return std::pow(10.0, decibels / 20); }

template <class Value>
void WriteValues(const fs::path& file, const std::vector<Value>& values) {
  WriteFile(file, {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(Value)});
}

}  // namespace

Samples Samples::LoadRaw(const fs::path& file, int channelCount) {
  const std::string bytes = ReadFile(file);
  Samples samples(channelCount);
  // Bytes at the end that do not fill a float are dropped: 10 bytes give 2 values. An empty file
  // leaves a peak of 0 and is refused as silent below.
  samples.values.resize(bytes.size() / sizeof(float));
  if (!bytes.empty()) std::memcpy(samples.values.data(), bytes.data(), samples.values.size() * sizeof(float));
  if (samples.Peak() == 0) throw BakeError("it is silent");
  return samples;
}

void Samples::SaveRaw(const fs::path& file) const { WriteValues(file, values); }

void Samples::SaveOgg(const fs::path& file, double quality) const {
  std::vector<std::int16_t> whole(values.size());
  // Full scale of 1 becomes 32767, so 0.5 becomes 16384 after rounding. The values must lie within
  // -1 to 1 to fit 16 bits; Normalise brings the peak below that.
  std::transform(values.begin(), values.end(), whole.begin(),
                 [](float value) { return static_cast<std::int16_t>(std::lround(value * INT16_MAX)); });
  const std::string raw = file.string() + ".raw";
  WriteValues(raw, whole);
  // The fixed serial keeps the output repeatable, as oggenc would otherwise pick a random one for
  // the stream. Raw input has no header, so rate and channel count have to be told.
  Run({"oggenc", "--quiet", "--serial=1", "--raw", fmt::format("--raw-rate={}", kRate),
       fmt::format("--raw-chan={}", channels), fmt::format("--quality={}", quality), "--output=" + file.string(), raw});
  fs::remove(raw);
}

// Grows the buffer if `other` ends later, and otherwise leaves its length alone. Both need the
// same channel count, and `other` must not be silent. Sums may pass 1, which floats can hold. With
// a peak of 0.5 in `other` and a `peakDecibels` of -20, the gain is 0.1 / 0.5 = 0.2.
void Samples::Add(const Samples& other, double atSeconds, double peakDecibels) {
  const std::size_t start = Index(atSeconds);
  const auto gain = static_cast<float>(Amplitude(peakDecibels) / other.Peak());
  values.resize(std::max(values.size(), start + other.values.size()));
  for (std::size_t i = 0; i < other.values.size(); ++i) values[start + i] += gain * other.values[i];
}

void Samples::Shape(double riseSeconds, double fall) {
  const std::size_t top = Index(riseSeconds);
  const auto ratio = [](std::size_t part, std::size_t all) {
    return static_cast<double>(part) / static_cast<double>(all);
  };
  // With 10 values, a rise of 4 and a `fall` of 1, the factors are 0, 1/4, 2/4, 3/4, then 1, 5/6
  // and so on down to 1/6. Neither division meets a zero: the first needs i < top, the second top
  // <= i < size. A rise longer than the sound just never gets to the top.
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] *= static_cast<float>(i < top ? ratio(i, top) : std::pow(1 - ratio(i - top, values.size() - top), fall));
  }
}

void Samples::WrapInto(double seconds) {
  std::vector<float> loop(Index(seconds));
  // Also guards the modulo below, as a length that rounds to no frames would divide by zero.
  if (loop.empty()) throw BakeError("a loop needs a length");
  // With a loop of 40 values, those at 0, 40 and 80 all add up at 0. The loop holds whole frames,
  // so each channel lands on itself. A sound shorter than the loop is followed by silence.
  for (std::size_t i = 0; i < values.size(); ++i) loop[i % loop.size()] += values[i];
  values = std::move(loop);
}

void Samples::TrimTail() {
  const double floor = Peak() * Amplitude(kInaudibleDecibels);
  const auto last = std::find_if(values.rbegin(), values.rend(), [&](float value) { return std::abs(value) > floor; });
  // Searching backwards, `rend - last` counts the values up to and including the last audible one.
  // It is rounded up to whole frames, so 7 stereo values keep 4 frames, or 8 values.
  const auto frames = (values.rend() - last + channels - 1) / channels;
  values.resize(static_cast<std::size_t>(frames * channels));
}

// Keeps a running sum of squares, adding the newest value and dropping the one that leaves the
// window, so a single pass finds the loudest stretch. A sound shorter than the window is still
// divided by the full window and so counts as quieter. The window must hold at least one frame.
void Samples::Normalise(double decibels, double windowSeconds) {
  const std::size_t window = Index(windowSeconds);
  double energy = 0, mostEnergy = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    energy += values[i] * values[i];
    if (i >= window) energy -= values[i - window] * values[i - window];
    mostEnergy = std::max(mostEnergy, energy);
  }
  const double loudness = std::sqrt(mostEnergy / static_cast<double>(window));
  // The smaller gain wins. For -14 dB, about 0.2, a loudness of 0.1 asks for a gain of 2, but a
  // peak of 0.9 allows only 0.79 / 0.9, about 0.88.
  const auto gain = static_cast<float>(std::min(Amplitude(decibels) / loudness, Amplitude(kCeilingDecibels) / Peak()));
  for (float& value : values) value *= gain;
}

std::size_t Samples::Index(double seconds) const {
  // Rounds to a frame before multiplying by the channels; the other way round, a stereo position
  // could fall on the second channel. A tenth of a second in stereo is 3200 frames, so 6400.
  return static_cast<std::size_t>(std::lround(seconds * kRate) * channels);
}

float Samples::Peak() const {
  float peak = 0;
  for (const float value : values) peak = std::max(peak, std::abs(value));
  return peak;
}

}  // namespace ember::baker
