// A labelled picture of many sprites, for whoever is drawing them.
#pragma once

#include <string_view>

#include "baker/cache.h"
#include "baker/files.h"

namespace ember::baker {

// Shows the sprites whose name starts with `prefix`, each in its box. Throws if there are none.
void WriteContactSheet(const fs::path& source, std::string_view prefix, const Cache& cache, const fs::path& png);

}  // namespace ember::baker
