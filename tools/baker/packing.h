// Arranges rectangles on as few and as small atlas pages as it can.
#pragma once

#include <cstddef>
#include <vector>

namespace ember::baker {

constexpr int kMaxPageSide = 2048;

struct PixelSize {
  int width = 0, height = 0;
};

struct PackedPage {
  struct Slot {
    std::size_t item;  // Index into the sizes that were packed.
    int x, y;
  };

  PixelSize size;
  std::vector<Slot> slots;
};

// No size may exceed kMaxPageSide either way.
std::vector<PackedPage> Pack(const std::vector<PixelSize>& sizes);

}  // namespace ember::baker
