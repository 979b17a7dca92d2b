/*
 * Arrange splits the children into lines with LineFrom and measures them, then places them in a
 * second pass over the lines. Between the passes it may resize the node to its content or scale it
 * down. Nested layouts that fit their content are arranged first, since their sizes feed the
 * measuring.
 */
#include "engine/ui/layout.h"

#include "engine/scene/binder.h"
#include "engine/text/text.h"

namespace ember {
namespace {

// The room that a child takes, around its pivot. Its scale does not count, so that it can pop without shoving the
// others.
Rect RoomOf(const Node& child) {
  const Text* text = child.Size().x == 0 ? child.Get<Text>() : nullptr;
  if (!text) return child.LocalRect();
  const Vec2 size = text->PreferredSize();
  // For a text 100 wide, align values of 0, 1 and 2 put the left edge at 0, -50 and -100.
  const float left = -size.x * static_cast<float>(text->style.align) / 2;
  return {{left, -size.y / 2}, {left + size.x, size.y / 2}};
}

}  // namespace

void Layout::Bind(Binder& fields) {
  fields.Value("columns", columns);
  fields.Value("spacing", spacing);
  fields.Value("padding", padding);
  fields.Choice("align", align, "start centre end");
  fields.Value("fit", fit);
  fields.Value("shrink", shrink);
}

Layout::Line Layout::LineFrom(int first) const {
  const Node& node = GetNode();
  Line line{first, Vec2{0}};
  int count = 0;
  for (; line.end < node.ChildCount() && (columns == 0 || count < columns); ++line.end) {
    // Skipped without being counted: with two columns and the second of four children inactive,
    // the first line holds children 0 and 2.
    if (!node.Child(line.end).ActiveSelf()) continue;
    const Vec2 room = RoomOf(node.Child(line.end)).Size();
    line.size = {line.size.x + room.x + (count++ > 0 ? spacing.x : 0), std::max(line.size.y, room.y)};
  }
  line.isEmpty = count == 0;
  return line;
}

void Layout::Arrange() {
  Node& node = GetNode();
  for (const auto& child : node.Children())
    if (auto* inner = child->Get<Layout>(); inner && inner->fit && child->ActiveSelf()) inner->Arrange();

  // Starts one gap below zero, because the loop adds a gap after each line: two lines of 20 with a
  // gap of 5 give -5 + 25 + 25 = 45. With no lines, the clamp below brings it back to 0.
  Vec2 content{0, -spacing.y};
  for (Line line = LineFrom(0); !line.isEmpty; line = LineFrom(line.end))
    content = {std::max(content.x, line.size.x), content.y + line.size.y + spacing.y};
  content.y = std::max(content.y, 0.f);

  const Vec2 needed = content + padding * 2.f;
  for (const int axis : {0, 1})
    if (fit && node.anchorMin[axis] == node.anchorMax[axis]) node.size[axis] = needed[axis];
  const Rect box = node.LocalRect();
  if (shrink) {
    float scale = 1;
    // Needing 200 in a box of 150 gives 0.75; spare room does not scale the node above 1.
    for (const int axis : {0, 1})
      if (box.Size()[axis] > 0 && needed[axis] > 0) scale = std::min(scale, box.Size()[axis] / needed[axis]);
    node.SetScale(scale);
  }

  // `align` works along a row, and down a column or a grid; across, everything is centred.
  const float share = static_cast<float>(align) / 2;
  const Vec2 slack = box.Size() - needed;
  float top = box.max.y - padding.y - slack.y * (columns == 0 ? 0.5f : share);
  int next = 0;
  for (Line line = LineFrom(0); !line.isEmpty; line = LineFrom(line.end)) {
    float left = columns == 0 ? box.min.x + padding.x + slack.x * share : box.Centre().x - line.size.x / 2;
    for (; next < line.end; ++next) {
      Node& child = node.Child(next);
      if (!child.ActiveSelf()) continue;
      const Rect room = RoomOf(child);
      // A room from -50 to 50 with `left` at 10 puts the child at 60, so that its edge and not its
      // pivot lands on `left`.
      child.SetLocalPosition({left - room.min.x, top - line.size.y / 2 - room.Centre().y});
      left += room.Size().x + spacing.x;
    }
    top -= line.size.y + spacing.y;
  }
}

}  // namespace ember
