// Draws the current run with OpenGL ES 3. The host makes a context current first, and keeps it so for as long as the
// renderer lives, which may be for several runs. The constructor throws std::runtime_error if the context is unusable.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/picture.h"

namespace ember {

class Painter;
struct Sprite;

class Renderer {
 public:
  // A tool's drawing above the game, in canvas units. `page` stands for the tool's own texture in Painter::DrawQuad; a
  // triangle is a quad whose last corner is repeated.
  struct Overlay {
    Picture texture;
    std::function<void(Painter& painter, const Sprite& page)> paint;
  };

  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
    float blendedLayers = 0, opaqueLayers = 0;  // Area drawn, in screens.
    int pages = 0;                              // Atlas pages in memory.
    float pageMegabytes = 0;
  };

  Renderer();
  ~Renderer();

  // Into the bound framebuffer, which has the size of the host's screen.
  void Draw(const Overlay* overlay = nullptr);
  const Stats& LastFrame() const { return stats; }

  // These two read what Draw left in the framebuffer. Saving throws std::runtime_error when it cannot write the PNG.
  Picture ReadPicture() const;
  void SavePicture(const std::string& path) const { ReadPicture().SavePng(path); }

  // Lets go of the snapshots from key `first` on (Painter::DrawSnapshot), so that the next Draw takes them again: it
  // then costs what it does in the frame that first shows them.
  void ForgetSnapshotsFrom(std::uint64_t first);

  // Builds everything anew, once a lost context has come back.
  void RestoreContext();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
  Stats stats;
};

}  // namespace ember
