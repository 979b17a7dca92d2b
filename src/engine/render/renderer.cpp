/*
 * Turns the current draw list into one frame of OpenGL work and counts what it cost. Draw collects
 * the entries, has a FramePainter fill the batcher, renders the snapshots taken on the way, and
 * only then draws the batches that may show them. All GL-backed state sits in Parts, so that a
 * lost context is answered by replacing that one object.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/base/run.h"
#include "engine/base/screen.h"
#include "engine/render/frame_painter.h"
#include "engine/render/gl_pipeline.h"
#include "engine/render/snapshots.h"
#include "engine/scene/draw_list.h"
#include "platform/host.h"

namespace ember {

// The pipeline stands before the snapshots because they keep a reference to it: it is built first
// and destroyed last.
struct Renderer::Parts {
  GlPipeline pipeline;
  PageCache pages;
  GlyphAtlas glyphs;
  Snapshots snapshots{pipeline};
  DrawList drawList;
  Batcher batcher;
  Sprite overlayPage{.page = "(overlay)"};
};

Renderer::Renderer() : parts(std::make_unique<Parts>()) {}

// Defined here, where Parts is complete, as unique_ptr needs to delete it.
Renderer::~Renderer() = default;

void Renderer::RestoreContext() {
  parts.reset();  // First, or it would delete the new objects that get the old ones' names.
  parts = std::make_unique<Parts>();
}

void Renderer::Draw(const Overlay* overlay) {
  const Rect view = Rect::Around(Vec2{0}, Screen::CanvasSize());
  const Rect viewport = Screen::Viewport();  // Centred, so it is the same from the top as from the bottom.
  Batcher& frame = parts->batcher;
  FramePainter painter(frame, parts->pages, parts->glyphs, &parts->snapshots, view,
                       viewport.Size().y / Screen::kCanvasHeight);
  const std::vector<DrawList::Entry>& entries = parts->drawList.Collect();
  std::function<void(Painter&)> above;
  if (overlay) {
    // The texture is offered under the overlay sprite's page name before painting, so that quads
    // drawn with that sprite can find it.
    parts->pages.Offer(parts->overlayPage.page, overlay->texture);
    above = [this, overlay](Painter& on) { overlay->paint(on, parts->overlayPage); };
  }
  painter.Paint(entries, above);
  // If the glyphs filled the atlas, it is emptied and the frame painted once more. There is no
  // third attempt, and the overlay's paint function must bear being called twice.
  if (parts->glyphs.IsFull()) {
    parts->glyphs.Clear();
    painter.Paint(entries, above);
  }
  // Before the frame's own draw, which samples these pictures. Render binds the frame's
  // framebuffer again when it is done.
  parts->snapshots.Render();
  parts->pipeline.Draw(frame, view, viewport);
  parts->pages.EndFrame();

  // The snapshots taken for this frame count as its own work, and their fill as blended.
  const Snapshots::Work& snapshots = parts->snapshots.ThisFrame();
  // Snapshot pixels become screens: 207360 of them on a 1920 by 1080 viewport add 0.1.
  stats = {.drawCalls = static_cast<int>(frame.Batches().size()) + snapshots.drawCalls,
           .triangles = static_cast<int>(frame.Indices().size() / 3) + snapshots.triangles,
           .blendedLayers = frame.BlendedLayers() + snapshots.pixels / (viewport.Size().x * viewport.Size().y),
           .opaqueLayers = frame.OpaqueLayers(),
           .pages = parts->pages.Count(),
           .pageMegabytes = static_cast<float>(parts->pages.Bytes()) / (1 << 20)};
  // Only after the counts are read, since this resets the work that the reference above points to.
  parts->snapshots.EndFrame();
}

void Renderer::ForgetSnapshotsFrom(std::uint64_t first) { parts->snapshots.Forget(first); }

Picture Renderer::ReadPicture() const {
  const auto [width, height] = CurrentHost().Screen();
  const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * width;
  Picture picture{width, height, std::vector<std::uint8_t>(rowBytes * height)};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  const auto row = [&, rows = picture.rgba.begin()](int y) { return rows + y * rowBytes; };
  // OpenGL gives the bottom row first, so rows are swapped end for end. With a height of 5, rows 0
  // and 1 change places with 4 and 3, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return picture;
}

}  // namespace ember
