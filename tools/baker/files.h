// File helpers for the baker, and the error that every baking step throws.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ember::baker {

namespace fs = std::filesystem;

class BakeError final : public std::runtime_error {
 public:
  template <class... Args>
  explicit BakeError(fmt::format_string<Args...> text, Args&&... args)
      : std::runtime_error(fmt::format(text, std::forward<Args>(args)...)) {}
};

// Runs `step`, putting `where` (a file, an item) in front of the message of any failure.
template <class Step>
auto Within(std::string_view where, Step step) {
  try {
    return step();
  } catch (const std::exception& error) {
    throw BakeError("{}: {}", where, error.what());
  }
}

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);

// The files in and below `folder`, sorted, without hidden ones. A missing folder has none.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension = "");

}  // namespace ember::baker
