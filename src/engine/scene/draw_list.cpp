/*
 * Flattens the node tree into entries and sorts them for drawing. Walk takes the inherited state
 * by value, so what a node changes reaches its subtree but not its siblings.
 */
#include "engine/scene/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace ember {

const std::vector<DrawList::Entry>& DrawList::Collect() {
  entries.clear();
  const Camera* camera = Camera::Main();
  hasCamera = camera != nullptr;
  Entry world;
  if (camera) world.toCanvas = camera->WorldToCanvas();
  Walk(Scenes::I().Root(), world);
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.inCanvas, a.order, a.sequence) < std::tie(b.inCanvas, b.order, b.sequence);
  });
  return entries;
}

void DrawList::Walk(const Node& node, Entry inherited) {
  if (!inherited.inCanvas && node.Get<Canvas>()) {
    inherited.inCanvas = true;
    // A canvas starts afresh, dropping the camera and the transforms of the nodes above it.
    inherited.toCanvas = {};
  }
  inherited.toCanvas = inherited.toCanvas * node.LocalTransform();
  if (const Button* button = node.Get<Button>(); button && button->DrawScale() != 1) {
    const float give = button->DrawScale();
    // Scales about the rectangle's centre: with a centre at x = 10 and a give of 0.9, the shift is
    // 1 and 10 * 0.9 + 1 is 10 again.
    inherited.toCanvas = inherited.toCanvas * Affine::From(node.LocalRect().Centre() * (1 - give), 0, Vec2{give});
  }
  inherited.alpha *= node.alpha;
  inherited.grey = inherited.grey || node.grey;
  inherited.order = node.order.value_or(inherited.order);

  for (const auto& component : node.Components()) {
    // Without a camera world components are skipped, but the walk goes on, as a canvas may lie
    // below.
    if (!component->IsActive() || !(inherited.inCanvas || hasCamera)) continue;
    Entry entry = inherited;
    entry.graphic = dynamic_cast<Graphic*>(component.get());
    if (!entry.graphic) entry.target = dynamic_cast<TouchTarget*>(component.get());
    entry.sequence = static_cast<int>(entries.size());
    // A graphic that is fully transparent is left out; a touch target stays whatever its alpha.
    if (entry.target || (entry.graphic && entry.alpha > 0)) entries.push_back(entry);
  }

  // Comes after the node's own entries, so the node clips its descendants and not itself.
  if (node.clips) {
    const Rect own = inherited.toCanvas.Bounds(node.LocalRect());
    inherited.clip = inherited.clip ? inherited.clip->Intersection(own) : own;
  }
  for (const auto& child : node.Children())
    if (child->IsActive()) Walk(*child, inherited);
}

}  // namespace ember
