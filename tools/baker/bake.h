// The whole bake: every source in, everything that the game loads out.
#pragma once

#include "baker/cache.h"
#include "baker/files.h"

namespace ember::baker {

// Brings `destination` up to date with `source`. Throws an error that names the file and the item at fault.
void Bake(const fs::path& source, const fs::path& destination, const Cache& cache);

}  // namespace ember::baker
