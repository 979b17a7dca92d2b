// Bakes audio/ into Ogg files: music from ABC notation, sound effects from recipes (docs/art-and-audio.md).
#pragma once

#include "baker/cache.h"
#include "baker/files.h"
#include "baker/output.h"

namespace ember::baker {

void BakeMusic(const fs::path& source, const Cache& cache, Output& output);
void BakeSounds(const fs::path& source, const Cache& cache, Output& output);

}  // namespace ember::baker
