// Measures a tune, so that its recording can be cut to the bar.
#pragma once

#include <string_view>

namespace ember::baker {

// The playing time in seconds of a MIDI file with one tempo and one metre, to the nearest bar.
double MidiLength(std::string_view midi);

}  // namespace ember::baker
