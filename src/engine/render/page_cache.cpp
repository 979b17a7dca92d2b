/*
 * Keeps atlas pages as textures and decides when they come and go. Use stamps a page with the
 * current frame and loads it if it has no texture, and loading first drops idle pages if too much
 * is held. EndFrame moves the frame count on, from which all ages are measured, so it has to be
 * called once a frame. Map entries outlive their textures and remember failures and the last use.
 */
#include "engine/render/page_cache.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/memory.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"

namespace ember {
namespace {

// Checked before a load, so the new page comes on top of these 32 MiB.
constexpr std::size_t kBytesBeforeLoading = std::size_t{32} << 20;
constexpr std::int64_t kFramesSoon = 600, kFramesKept = 3600;
// Longer than a screen takes to walk out and the next to walk in, in which the pages of both may go undrawn.
constexpr std::int64_t kFramesIdle = 120;

}  // namespace

void PageCache::Page::Begin(int columns, int rows, GlTexture::Kind kind) {
  width = columns;
  height = rows;
  const std::size_t pixelBytes = kind == GlTexture::Kind::CompactColour ? 2 : 4;
  // A level of half the width and height adds a quarter: a 1024x1024 page at 4 bytes counts as
  // 5,242,880.
  bytes = pixelBytes * width * height * 5 / 4;  // With the half-size level.
  // Rounded up, so each row starts on a fresh word; 100 pixels take two.
  wordsPerRow = (width + 63) / 64;
  seeThrough.assign(wordsPerRow * height, 0);
  texture.emplace(width, height, kind);
}

void PageCache::Page::Take(int top, Picture rows) {
  std::uint8_t* pixel = rows.rgba.data();
  for (int y = top; y < top + rows.height; ++y) {
    for (int x = 0; x < width; ++x, pixel += 4) {
      // Opaque pixels need no bit, and premultiplying would not change them.
      if (pixel[3] == 255) continue;
      // Pixel 70 of a row is bit 6 of its second word.
      seeThrough[y * wordsPerRow + x / 64] |= std::uint64_t{1} << (x % 64);
      // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100.
      for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
  }
  texture->WriteRows(top, rows);
}

void PageCache::Page::Drop() {
  texture.reset();
  // Assigning a new vector gives the memory back, where clear() would keep the capacity.
  seeThrough = std::vector<std::uint64_t>();
  bytes = 0;
}

bool PageCache::Page::IsSolid(Vec2 from, Vec2 to) const {
  const Vec2 size = Size();
  // Half a pixel wider on each side, since linear filtering blends in neighbours. The ends may
  // come in either order, as with flipped uvs. The page must have its texture, for Drop also
  // empties the bits.
  const glm::ivec2 first(glm::clamp(glm::min(from, to) * size - 0.5f, Vec2{0}, size - 1.f));
  const glm::ivec2 last(glm::clamp(glm::max(from, to) * size + 0.5f, Vec2{0}, size - 1.f));
  for (int y = first.y; y <= last.y; ++y) {
    for (int word = first.x / 64; word <= last.x / 64; ++word) {
      std::uint64_t bits = seeThrough[y * wordsPerRow + word];
      // The masks cut off pixels outside the range: a first pixel of 3 clears bits 0 to 2, a last
      // one of 5 keeps bits 0 to 5. Both apply when the range lies in one word.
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
  if (!page.texture && !page.broken) {
    // Must come before `lastUsed` is renewed below. A page wanted again within kFramesSoon is then
    // spared by MakeRoom for that long instead of kFramesIdle.
    page.missed = !isNew && frame - page.lastUsed < kFramesSoon;
    Load(name, page);
  }
  page.lastUsed = frame;
  return page.texture ? &page : nullptr;
}

void PageCache::Offer(const std::string& name, const Picture& picture) {
  Page& page = pages[name];
  page.lastUsed = frame;
  // A page that still has its texture ignores the new picture. Offering before Use means that Use
  // finds a texture and looks for no file.
  if (page.texture) return;
  page.Begin(picture.width, picture.height, GlTexture::Kind::Colour);
  page.Take(0, picture);
}

// A strip at a time, so that no more than one strip's pixels lie beside the texture.
void PageCache::Load(const std::string& name, Page& page) {
  MakeRoom();
  ReturnFreedMemory();
  // Names what the log will blame: the page table until the first strip is read.
  std::string path = "atlas/pages.tsv";
  try {
    const AtlasPage* stored = Resources::I().FindPage(name);
    if (!stored) throw ContentError(fmt::format("there is no page '{}'", name));
    page.Begin(stored->width, stored->height,
               stored->channelBits == 4 ? GlTexture::Kind::CompactColour : GlTexture::Kind::Colour);
    for (int top = 0, number = 0; top < stored->height; top += stored->rows, ++number) {
      path = fmt::format("atlas/{}.{}.png", name, number);
      Picture strip = Picture::FromPng(Resources::I().ReadFile(path));
      // The last strip may be shorter: 1000 rows in strips of 300 end with one of 100.
      const int rows = std::min(stored->rows, stored->height - top);
      // Has to precede Take, which walks the pixels by the page's width and not the strip's.
      if (strip.width != stored->width || strip.height != rows)
        throw ContentError(fmt::format("is {}x{} pixels where the page has a strip of {}x{}", strip.width, strip.height,
                                       stored->width, rows));
      page.Take(top, std::move(strip));
    }
  } catch (const std::exception& error) {
    page.Drop();
    // Keeps Use from trying again, and logging again, in every frame.
    page.broken = true;
    LogError("{}: {}", path, error.what());
  }
  ReturnFreedMemory();
}

void PageCache::MakeRoom() {
  while (Bytes() > kBytesBeforeLoading) {
    Page* oldest = nullptr;
    for (auto& [name, page] : pages) {
      // Pages used in this frame are never idle, so pointers that Use has handed out stay good.
      const bool idle = page.texture && frame - page.lastUsed > (page.missed ? kFramesSoon : kFramesIdle);
      if (idle && (!oldest || page.lastUsed < oldest->lastUsed)) oldest = &page;
    }
    // With nothing idle left, the cache goes over its limit rather than drop a page in use.
    if (!oldest) return;
    oldest->Drop();
  }
}

void PageCache::EndFrame() {
  ++frame;
  for (auto& [name, page] : pages)
    if (page.texture && frame - page.lastUsed > kFramesKept) page.Drop();
}

int PageCache::Count() const {
  return static_cast<int>(
      std::count_if(pages.begin(), pages.end(), [](const auto& entry) { return entry.second.bytes > 0; }));
}

std::size_t PageCache::Bytes() const {
  std::size_t total = 0;
  for (const auto& [name, page] : pages) total += page.bytes;
  return total;
}

}  // namespace ember
