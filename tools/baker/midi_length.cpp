/*
 * Adds up the delta times of each track, takes the longest, and converts its ticks to whole bars
 * and then to seconds. A Reader is a view that shrinks from the front as it is read. Taking a
 * chunk or an event's data yields a Reader of its own, which cannot run past its end.
 */
#include "baker/midi_length.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "baker/files.h"

namespace ember::baker {
namespace {

constexpr unsigned kProgramChange = 0xc0, kChannelPressure = 0xd0, kSystem = 0xf0, kMeta = 0xff;
constexpr unsigned kTempo = 0x51, kMetre = 0x58;

class Reader final {
 public:
  explicit Reader(std::string_view bytes) : rest(bytes) {}

  bool AtEnd() const { return rest.empty(); }

  Reader Take(std::size_t count) {
    if (count > rest.size()) throw BakeError("the MIDI file is cut short");
    const Reader taken(rest.substr(0, count));
    rest.remove_prefix(count);
    return taken;
  }

  unsigned Number(std::size_t bytes) {
    unsigned number = 0;
    // Big-endian: 0x01 0xe0 gives 480. Without the cast, a signed char of 0x80 or more would
    // spread its sign over the higher bits.
    for (const char byte : Take(bytes).rest) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
  }

  unsigned VariableNumber() {
    for (unsigned number = 0;;) {
      const unsigned byte = Number(1);
      // Seven bits a byte, with the top bit set on all but the last: 0x83 0x60 is 3 * 128 + 96 =
      // 480.
      number = number << 7 | (byte & 0x7f);
      if (byte < 0x80) return number;
    }
  }

  Reader Chunk() {
    // Skips the chunk's type, so whatever follows the header is read as a track.
    Take(4);
    return Take(Number(4));
  }

 private:
  std::string_view rest;
};

struct Timing {
  std::optional<double> secondsPerQuarter;
  std::optional<double> quartersPerBar;
  unsigned ticks = 0;
};

void SetOnce(std::optional<double>& setting, double value) {
  // An unset value compares equal to the new one, so a first setting and an identical repeat both
  // pass.
  if (setting.value_or(value) != value) throw BakeError("a track keeps one tempo and one metre throughout");
  setting = value;
}

// abc2midi writes a status byte before every event.
void ReadTrack(Reader track, Timing& timing) {
  unsigned ticks = 0;
  while (!track.AtEnd()) {
    ticks += track.VariableNumber();
    const unsigned status = track.Number(1), kind = status & 0xf0;
    if (kind != kSystem) {
      track.Take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
      continue;
    }
    // System exclusive events have a length but no type byte; 0 matches neither type below.
    const unsigned type = status == kMeta ? track.Number(1) : 0;
    Reader data = track.Take(track.VariableNumber());
    if (type == kTempo) SetOnce(timing.secondsPerQuarter, data.Number(3) / 1e6);
    if (type == kMetre) {
      const unsigned beats = data.Number(1);
      // The metre's lower number is stored as a power of two: 6/8 comes as 6 and 3, giving 4 * 6 /
      // 8 = 3 quarters.
      SetOnce(timing.quartersPerBar, 4.0 * beats / std::exp2(data.Number(1)));
    }
  }
  // Tracks sound together, so the longest one counts, not their sum.
  timing.ticks = std::max(timing.ticks, ticks);
}

}  // namespace

double MidiLength(std::string_view midi) {
  Reader file(midi);
  Reader header = file.Chunk();
  header.Take(4);
  const double ticksPerQuarter = header.Number(2);
  Timing timing;
  while (!file.AtEnd()) ReadTrack(file.Chunk(), timing);

  const double quartersPerBar = timing.quartersPerBar.value_or(4);
  // At 480 ticks a quarter in 4/4, 7600 ticks are 3.96 bars, rounded to 4; at 0.5 seconds a
  // quarter that makes 8 seconds.
  const double bars = std::round(timing.ticks / ticksPerQuarter / quartersPerBar);
  return bars * quartersPerBar * timing.secondsPerQuarter.value_or(0.5);
}

}  // namespace ember::baker
