// The recipes that sound effects are made from; docs/art-and-audio.md describes the format.
#pragma once

#include <string>
#include <vector>

#include "baker/files.h"

namespace ember::baker {

struct SoundLayer {
  std::vector<double> starts{0};  // Seconds; the layer sounds once at each.
  double gain = 0;                // Decibels, of its peak.
  double rise = 0.002;            // See Samples::Shape.
  double fall = 0;
  std::vector<std::string> effects;  // Either a sox effect chain...
  std::string tune;                  // ...or a whole ABC tune.
};

struct SoundRecipe {
  std::string name;
  std::string text;        // As written, without comments.
  double level = -14;      // Decibels RMS, of its loudest tenth of a second.
  double loopSeconds = 0;  // Zero for a sound that plays once.
  std::vector<SoundLayer> layers;
  std::vector<std::string> finish;  // A sox effect chain for the mix.
};

// Throws an error that names the line at fault.
std::vector<SoundRecipe> ReadSoundRecipes(const fs::path& file);

}  // namespace ember::baker
