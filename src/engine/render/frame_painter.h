// The painter behind the Renderer. It brings what the graphics draw into canvas units, applies what their nodes have
// inherited, drops what cannot be seen, and hands the rest to a Batcher.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/page_cache.h"
#include "engine/render/painter.h"
#include "engine/render/snapshots.h"
#include "engine/scene/draw_list.h"

namespace ember {

class FramePainter final : public Painter {
 public:
  // Without `snapshots`, it paints what it is asked to keep as a snapshot directly.
  FramePainter(Batcher& batcher, PageCache& pages, GlyphAtlas& glyphs, Snapshots* snapshots, const Rect& view,
               float pixelsPerUnit)
      : batcher(batcher),
        pages(pages),
        glyphs(glyphs),
        snapshots(snapshots),
        view(view),
        pixelsPerUnit(pixelsPerUnit) {}

  // One batcher frame: the entries, and then whatever `above` draws, in canvas units.
  void Paint(const std::vector<DrawList::Entry>& entries, const std::function<void(Painter&)>& above);

  void DrawQuad(const Sprite* sprite, const std::array<Corner, 4>& corners, bool additive) override;
  void DrawGlyph(const Glyph& glyph, bool additive) override;
  void DrawSnapshot(std::uint64_t key, const Affine& place, Color tint, bool additive, const Painting& paint,
                    float resolution) override;
  bool Shows(const Rect& area) const override;
  float PixelSize() const override { return 1 / PixelsAcross(entry->toCanvas); }

 private:
  class PictureOnQuad;

  // Draws what `paint` draws, as an entry of the canvas whose space `toCanvas` brings into canvas units, within `clip`.
  void OnCanvas(const std::function<void(Painter&)>& paint, const Affine& toCanvas = {},
                const std::optional<Rect>& clip = std::nullopt);
  // The snapshot of what `paint` draws, at that share of the screen's resolution where `toCanvas` puts it; null where
  // it draws nothing or there is no room for it.
  const Snapshots::Snapshot* Take(std::uint64_t key, const Affine& toCanvas, float resolution, const Painting& paint);
  // Draws only the sprite's pieces that the quad shows; false, having drawn nothing, where the quad is turned.
  bool DrawPieces(const Sprite& sprite, const PageCache::Page& page, const Quad& quad, const PictureOnQuad& picture,
                  bool additive);
  // Draws only what the quad shows within the sprite's outline, blended; false, having drawn nothing, where the quad is
  // not a parallelogram.
  bool DrawOutline(const Sprite& sprite, const PageCache::Page& page, const Quad& quad, const PictureOnQuad& picture);
  // A quad of canvas units with premultiplied colours, of plain colour where there is no page.
  void DrawPart(const PageCache::Page* page, Quad quad, bool additive);
  float PixelsAcross(const Affine& toCanvas) const;  // One unit of that space.
  Color Premultiplied(Color color, bool additive, bool grey) const;
  // The level of the page that the triangle samples: 1, the half size, where it is drawn at less than half the page's
  // size in either direction of the screen.
  float LevelOf(const Corner& a, const Corner& b, const Corner& c, Vec2 pageSize) const;
  bool HidesEverything(const Quad& quad, const Rect& bounds) const;
  // A convex polygon, cut to the entry's clip.
  void Add(const Material& material, std::span<const Corner> polygon, const Rect& bounds, Sampling sampling);

  Batcher& batcher;
  PageCache& pages;
  GlyphAtlas& glyphs;
  Snapshots* snapshots;
  Rect view;
  float pixelsPerUnit;

  const DrawList::Entry* entry = nullptr;  // The one being drawn.
  Rect visible;                            // The view within its clip.
  bool ownsBatcher = true;                 // So that a quad that hides the view may drop what the batcher holds.
};

}  // namespace ember
