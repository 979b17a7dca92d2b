/*
 * Returns the path that EMBERFIST_SOURCE held at compile time.
 */
#include "driver/source_folder.h"

namespace ember {

std::filesystem::path SourceFolder() { return EMBERFIST_SOURCE; }

}  // namespace ember
