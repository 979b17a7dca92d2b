// Bakes art/ into atlas pages and the two tables that describe them (docs/art-and-audio.md).
#pragma once

#include "baker/cache.h"
#include "baker/files.h"
#include "baker/output.h"

namespace ember::baker {

void BakeAtlases(const fs::path& source, const Cache& cache, Output& output);

}  // namespace ember::baker
