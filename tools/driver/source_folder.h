// Where the checkout that built this program lies.
#pragma once

#include <filesystem>

namespace ember {

std::filesystem::path SourceFolder();

}  // namespace ember
