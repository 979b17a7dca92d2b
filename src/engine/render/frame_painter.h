// The painter behind the Renderer. It brings what the graphics draw into canvas units, applies what their nodes have
// inherited, drops what cannot be seen, and hands the rest to a Batcher.
#pragma once

#include <array>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/page_cache.h"
#include "engine/render/painter.h"
#include "engine/scene/draw_list.h"

namespace ember {

class FramePainter final : public Painter {
 public:
  FramePainter(Batcher& batcher, PageCache& pages, GlyphAtlas& glyphs, const Rect& view, float pixelsPerUnit)
      : batcher(batcher), pages(pages), glyphs(glyphs), view(view), pixelsPerUnit(pixelsPerUnit) {}

  void Paint(const std::vector<DrawList::Entry>& entries);

  void DrawQuad(const Sprite* sprite, const std::array<Corner, 4>& corners, bool additive) override;
  void DrawGlyph(const Glyph& glyph, bool additive) override;
  bool Shows(const Rect& area) const override;

 private:
  using Quad = std::array<Corner, 4>;

  Color Premultiplied(Color color, bool additive, bool grey) const;
  bool HidesEverything(const Quad& quad, const Rect& bounds) const;
  void Add(const Material& material, const Quad& quad, const Rect& bounds, Vec2 ramp = Vec2{0});

  Batcher& batcher;
  PageCache& pages;
  GlyphAtlas& glyphs;
  Rect view;
  float pixelsPerUnit;

  const DrawList::Entry* entry = nullptr;  // The one being drawn.
  Rect visible;                            // The view within its clip.
};

}  // namespace ember
