// The active graphics and touch targets of the tree, back to front: the world by sorting layer, then the canvases by
// sorting layer, each in tree order. The renderer walks it forwards and touches walk it backwards.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Graphic;
class TouchTarget;

class DrawList {
 public:
  struct Entry {
    Graphic* graphic = nullptr;  // One of these two is set.
    TouchTarget* target = nullptr;
    Affine toCanvas;           // From the node's space; for world nodes, through the camera.
    std::optional<Rect> clip;  // Canvas units.
    float alpha = 1;
    bool grey = false;
    bool inCanvas = false;
    int order = 0;
    int sequence = 0;
  };

  // Valid until the tree changes. The list's memory is reused.
  const std::vector<Entry>& Collect();

 private:
  void Walk(const Node& node, Entry inherited);

  std::vector<Entry> entries;
  bool hasCamera = false;
};

}  // namespace ember
