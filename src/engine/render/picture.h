// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  // Both throw std::runtime_error.
  static Picture FromPng(std::string_view bytes);
  void SavePng(const std::string& path) const;
};

}  // namespace ember
