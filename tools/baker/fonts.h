// Cuts the game's two fonts down to the characters that it can show.
#pragma once

#include <string_view>

#include "baker/cache.h"
#include "baker/output.h"

namespace ember::baker {

// Keeps Latin, Vietnamese and common punctuation, and whatever else is in `texts` (UTF-8), in both cases.
void BakeFonts(std::string_view texts, const Cache& cache, Output& output);

}  // namespace ember::baker
