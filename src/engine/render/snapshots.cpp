#include "engine/render/snapshots.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace ember {
namespace {

constexpr int kSizeStep = 64;              // Cells grow in steps of this many pixels.
constexpr int kLargestSheet = 2048;        // Pixels on a side, which every OpenGL ES 3 allows.
constexpr glm::ivec2 kFirstCells{4, 2};    // Enough for two fighters' trails of three, and one more as it goes.
constexpr std::int64_t kFramesIdle = 600;  // A sheet that has held nothing for longer is let go.

}  // namespace

Snapshots::Sheet::Sheet(glm::ivec2 cell, glm::ivec2 cells)
    : cell(cell), cells(cells), texture(cell.x * cells.x, cell.y * cells.y, GlTexture::Kind::Canvas) {
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

Snapshots::Sheet::~Sheet() { glDeleteFramebuffers(1, &framebuffer); }

Snapshots::~Snapshots() = default;

const Snapshots::Snapshot* Snapshots::Find(std::uint64_t key) {
  const auto found = std::find_if(kept.begin(), kept.end(), [key](const Kept& one) { return one.key == key; });
  if (found == kept.end()) return nullptr;
  found->lastShown = frame;
  return &found->snapshot;
}

const Snapshots::Snapshot* Snapshots::Take(std::uint64_t key, glm::ivec2 pixels, const Rect& area,
                                           const Rect& diagonals,
                                           const std::function<void(Batcher&, const Rect& cell)>& paint) {
  if (!MakeRoom(pixels)) return nullptr;
  const int cell = FreeCell();
  const Vec2 corner(sheet->cell * glm::ivec2(cell % sheet->cells.x, cell / sheet->cells.x));
  const Rect inSheet{corner, corner + Vec2(sheet->cell)};
  if (!pending) batcher.Begin({Vec2{0}, Vec2(sheet->cell * sheet->cells)});
  pending = true;
  // Written over what the cell held, as a clear of a part of the texture would not be.
  const Color clear{0, 0, 0, 0};
  batcher.Add({.opaque = true}, CornersOf(inSheet, {}, clear));
  paint(batcher, {corner, corner + Vec2(pixels)});

  lastTaken = frame;
  const Vec2 size(sheet->cell * sheet->cells);
  kept.push_back(
      {key, cell, {sheet->texture.Id(), area, {corner / size, (corner + Vec2(pixels)) / size}, diagonals}, frame});
  return &kept.back().snapshot;
}

void Snapshots::Render() {
  if (!pending) return;
  pending = false;
  batcher.Finish();
  GLint shown = 0;  // The framebuffer of the frame, which is bound again after.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &shown);
  glBindFramebuffer(GL_FRAMEBUFFER, sheet->framebuffer);
  const Rect whole{Vec2{0}, Vec2(sheet->cell * sheet->cells)};
  pipeline.Draw(batcher, whole, whole, std::nullopt);
  // Waited for here, before the frame is drawn. Otherwise a software rasteriser stops the frame where it first shows a
  // picture, to wait then, and draws the frame in two passes, loading and storing its tiles twice.
  glFinish();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(shown));

  work.drawCalls += static_cast<int>(batcher.Batches().size());
  work.triangles += static_cast<int>(batcher.Indices().size() / 3);
  work.pixels += (batcher.BlendedLayers() + batcher.OpaqueLayers()) * whole.Size().x * whole.Size().y;
}

bool Snapshots::MakeRoom(glm::ivec2 pixels) {
  const bool fits = sheet && pixels.x <= sheet->cell.x && pixels.y <= sheet->cell.y;
  const bool full = sheet && std::cmp_equal(kept.size(), sheet->cells.x * sheet->cells.y);
  if (fits && !full) return true;

  glm::ivec2 cell = (pixels + (kSizeStep - 1)) / kSizeStep * kSizeStep, cells = kFirstCells;
  if (sheet) {
    cell = glm::max(cell, sheet->cell);
    cells = full ? sheet->cells * glm::ivec2(1, 2) : sheet->cells;
  }
  if (glm::any(glm::greaterThan(cell * cells, glm::ivec2(kLargestSheet)))) return false;
  Render();
  if (sheet) outgrown.push_back(std::move(sheet));
  kept.clear();
  sheet = std::make_unique<Sheet>(cell, cells);
  return true;
}

int Snapshots::FreeCell() const {
  for (int cell = 0;; ++cell)
    if (std::none_of(kept.begin(), kept.end(), [cell](const Kept& one) { return one.cell == cell; })) return cell;
}

void Snapshots::Forget(std::uint64_t first) {
  std::erase_if(kept, [first](const Kept& one) { return one.key >= first; });
}

void Snapshots::EndFrame() {
  std::erase_if(kept, [this](const Kept& one) { return one.lastShown != frame; });
  outgrown.clear();
  if (kept.empty() && frame - lastTaken > kFramesIdle) sheet.reset();
  work = {};
  ++frame;
}

}  // namespace ember
