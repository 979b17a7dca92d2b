// Play scripts: one verb a line, '#' for comments, texts in single quotes (docs/testing.md).
#pragma once

#include <filesystem>
#include <string_view>

#include "driver/driver.h"

namespace ember {

// The first line that fails, or that leaves an error in the log, throws a DriverError that names it.
void RunScript(Driver& driver, std::string_view script, std::string_view name = "script");
void RunScriptFile(Driver& driver, const std::filesystem::path& file);

}  // namespace ember
