/*
 * Fills one page at a time with stb_rect_pack, then carries whatever did not fit over to the next
 * page. For each page it tries ever narrower widths and keeps the smallest result.
 */
#include "baker/packing.h"

#include <algorithm>
#include <numeric>
#include <utility>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace ember::baker {
namespace {

constexpr int kWidthStep = 64;

// A page at most `width` wide holding those of `items` that fit.
PackedPage Fill(const std::vector<PixelSize>& sizes, const std::vector<std::size_t>& items, int width) {
  std::vector<stbrp_rect> rects;
  rects.reserve(items.size());
  // The ids can all be 0, because stb_rect_pack puts the rectangles back in their original order,
  // so rects[i] still belongs to items[i].
  for (const std::size_t item : items) rects.push_back({0, sizes[item].width, sizes[item].height, 0, 0, 0});
  // With fewer nodes than the width, stb_rect_pack may round widths up and waste space.
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
  stbrp_context context;
  stbrp_init_target(&context, width, kMaxPageSide, nodes.data(), width);
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

  PackedPage page;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const stbrp_rect& rect = rects[i];
    if (!rect.was_packed) continue;
    page.slots.push_back({items[i], rect.x, rect.y});
    // The page shrinks to what its rectangles reach, not the full width and height offered.
    page.size = {std::max(page.size.width, rect.x + rect.w), std::max(page.size.height, rect.y + rect.h)};
  }
  return page;
}

int Area(const PackedPage& page) { return page.size.width * page.size.height; }

}  // namespace

std::vector<PackedPage> Pack(const std::vector<PixelSize>& sizes) {
  std::vector<std::size_t> waiting(sizes.size());
  std::iota(waiting.begin(), waiting.end(), 0);
  std::vector<PackedPage> pages;
  while (!waiting.empty()) {
    PackedPage best = Fill(sizes, waiting, kMaxPageSide);
    for (int width = kMaxPageSide - kWidthStep; width > 0; width -= kWidthStep) {
      PackedPage narrower = Fill(sizes, waiting, width);
      // A narrower page that leaves something out could cost an extra page, so the search ends
      // there.
      if (narrower.slots.size() < waiting.size()) break;
      if (Area(narrower) < Area(best)) best = std::move(narrower);
    }
    // Sizes within kMaxPageSide ensure that each round places at least one item; a larger one
    // would stay in `waiting` and the loop would not end.
    for (const PackedPage::Slot& slot : best.slots) std::erase(waiting, slot.item);
    pages.push_back(std::move(best));
  }
  return pages;
}

}  // namespace ember::baker
