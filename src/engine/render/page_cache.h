// The atlas pages that are in texture memory. A page is loaded when it is first drawn, and dropped when it has long
// been unused or its room is needed. One that cannot be loaded is logged once and draws nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gl_texture.h"

namespace ember {

class PageCache {
 public:
  class Page {
   public:
    unsigned Texture() const { return texture->Id(); }
    Vec2 Size() const { return {width, height}; }
    // Whether every pixel between these two texture coordinates is opaque.
    bool IsSolid(Vec2 from, Vec2 to) const;

   private:
    friend class PageCache;
    void Begin(int columns, int rows, GlTexture::Kind kind);
    // Rows from `top` down, which it premultiplies.
    void Take(int top, Picture rows);
    void Drop();

    std::optional<GlTexture> texture;
    int width = 0, height = 0;
    std::size_t bytes = 0, wordsPerRow = 0;
    std::vector<std::uint64_t> seeThrough;  // A bit for each pixel.
    std::int64_t lastUsed = 0;
    bool broken = false;
    bool missed = false;  // It was wanted again soon after it had made room, so it does not do that twice.
  };

  // Valid until the end of the frame.
  const Page* Use(const std::string& name);
  // For a page that is no file. It must be offered in every frame that uses it.
  void Offer(const std::string& name, const Picture& picture);
  void EndFrame();

  int Count() const;
  std::size_t Bytes() const;

 private:
  void Load(const std::string& name, Page& page);
  void MakeRoom();

  std::map<std::string, Page> pages;
  std::int64_t frame = 0;
};

}  // namespace ember
