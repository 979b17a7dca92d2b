// Loads all the content with the game's own loaders, and collects every error.
#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"

namespace ember {

// The driver's game must not be running. Each error is listed once.
std::vector<std::string> CheckContent(Driver& driver);

}  // namespace ember
