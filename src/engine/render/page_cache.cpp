#include "engine/render/page_cache.h"

#include <algorithm>
#include <exception>

#include "engine/base/log.h"
#include "engine/resources/resources.h"

namespace ember {
namespace {

constexpr std::size_t kBudgetBytes = std::size_t{48} << 20;
constexpr std::int64_t kFramesKept = 60 * 60;

}  // namespace

void PageCache::Page::Take(Picture picture) {
  width = picture.width;
  height = picture.height;
  bytes = picture.rgba.size() * 5 / 4;
  wordsPerRow = (width + 63) / 64;
  seeThrough.assign(wordsPerRow * height, 0);
  std::uint8_t* pixel = picture.rgba.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, pixel += 4) {
      if (pixel[3] == 255) continue;
      seeThrough[y * wordsPerRow + x / 64] |= std::uint64_t{1} << (x % 64);
      for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
  }
  texture.emplace(picture);
}

bool PageCache::Page::IsSolid(Vec2 from, Vec2 to) const {
  const Vec2 size = Size();
  const glm::ivec2 first(glm::clamp(glm::min(from, to) * size - 0.5f, Vec2{0}, size - 1.f));
  const glm::ivec2 last(glm::clamp(glm::max(from, to) * size + 0.5f, Vec2{0}, size - 1.f));
  for (int y = first.y; y <= last.y; ++y) {
    for (int word = first.x / 64; word <= last.x / 64; ++word) {
      std::uint64_t bits = seeThrough[y * wordsPerRow + word];
      if (word == first.x / 64) bits &= ~std::uint64_t{0} << (first.x % 64);
      if (word == last.x / 64) bits &= ~std::uint64_t{0} >> (63 - last.x % 64);
      if (bits != 0) return false;
    }
  }
  return true;
}

const PageCache::Page* PageCache::Use(const std::string& name) {
  const auto [entry, isNew] = pages.try_emplace(name);
  Page& page = entry->second;
  page.lastUsed = frame;
  if (isNew) {
    MakeRoom();
    const std::string path = "atlas/" + name + ".png";
    try {
      page.Take(Picture::FromPng(Resources::I().ReadFile(path)));
    } catch (const std::exception& error) {
      LogError("{}: {}", path, error.what());
    }
  }
  return page.texture ? &page : nullptr;
}

void PageCache::Offer(const std::string& name, const Picture& picture) {
  const auto [entry, isNew] = pages.try_emplace(name);
  entry->second.lastUsed = frame;
  if (isNew) entry->second.Take(picture);
}

void PageCache::MakeRoom() {
  while (Bytes() > kBudgetBytes) {
    const auto oldest = std::min_element(
        pages.begin(), pages.end(), [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    if (oldest->second.lastUsed >= frame - 1) return;  // Still on screen.
    pages.erase(oldest);
  }
}

void PageCache::EndFrame() {
  ++frame;
  std::erase_if(pages, [&](const auto& entry) { return frame - entry.second.lastUsed > kFramesKept; });
}

std::size_t PageCache::Bytes() const {
  std::size_t total = 0;
  for (const auto& [name, page] : pages) total += page.bytes;
  return total;
}

}  // namespace ember
