/*
 * Places the parts of the spotlight around its target anew in each late frame. Show sets the
 * target and the text, and OnLateFrame first cancels the parent's transform, so that the parts can
 * be laid out in canvas units. It then computes one opening and derives the hole, the hand, the
 * shades and, unless pinned, the bubble from it.
 */
#include "ui/tutorial/spotlight.h"

#include <array>

#include "engine/base/screen.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"

namespace ember {
namespace {

// An element that reaches past the screen's edge gives the shade on that side a negative size,
// which becomes 0 here.
void Cover(Node& node, const Rect& area) {
  node.position = area.Centre();
  node.size = glm::max(area.Size(), Vec2{0});
}

}  // namespace

void Spotlight::Bind(Binder& fields) {
  fields.Child("Hole", hole);
  fields.Child("Hand", hand);
  fields.Child("Speech", bubble);
  fields.Child("Tail", tail);
  fields.Child("txtMessage", txtMessage);
  fields.Children("Shade", shades);
  fields.Value("margin", margin);
  fields.Value("leastOpening", leastOpening);
  fields.Value("gap", gap);
  fields.Value("pinned", pinned);
}

void Spotlight::Show(Node& element, std::string_view key) {
  target = &element;
  txtMessage->SetKey(key);
  SetActive(false);  // Its clip plays again.
  SetActive(true);
  // Lays the parts out at once instead of leaving them at the previous element until the next late
  // frame.
  OnLateFrame();
}

// It works in canvas units, however its ancestors are placed and scaled.
void Spotlight::OnLateFrame() {
  if (!target) return;
  // For a parent at (100, 0) with scale 2, the inverse has the origin (-50, 0) and scale 0.5,
  // which puts this node back at the canvas origin in its true size. Only the diagonal is used, so
  // ancestors must not be rotated.
  const Affine fromCanvas = GetNode().Parent()->WorldTransform().Inverse();
  GetNode().SetLocalPosition(fromCanvas.origin);
  GetNode().scale = {fromCanvas.x.x, fromCanvas.y.y};

  const Rect screen = Rect::Around(Vec2{0}, Screen::CanvasSize()), opening = Opening();
  Cover(*hole, opening);
  PlaceHand(opening, screen);
  PlaceShade(opening, screen);
  if (!pinned) PlaceBubble(opening, screen);
}

Rect Spotlight::Opening() const {
  const Rect element = target->WorldRect();
  // With a margin of 10 and a least opening of 120, an element 80 wide gives 100 and so opens 120.
  const Rect opening = Rect::Around(element.Centre(), glm::max(element.Size() + margin * 2.f, leastOpening));
  return {glm::round(opening.min), glm::round(opening.max)};
}

// It reaches in from the lower right, or from another side where that is off the screen.
void Spotlight::PlaceHand(const Rect& opening, const Rect& screen) {
  const Vec2 centre = opening.Centre();
  hand->scale = {screen.max.x - centre.x < hand->size.x ? -1 : 1, centre.y - screen.min.y < hand->size.y ? -1 : 1};
  // The scale also mirrors the offset: for an opening of 100 by 100 it is (20, -15), and (-20,
  // -15) once the hand is flipped sideways.
  hand->position = centre + opening.Size() * Vec2{0.2f, -0.15f} * hand->scale;
}

void Spotlight::PlaceShade(const Rect& opening, const Rect& screen) {
  // Full-width bands below and above, then strips to the left and right between them, so no two
  // shades overlap. A template with more than four shades makes at() throw.
  const std::array<Rect, 4> around{{{screen.min, {screen.max.x, opening.min.y}},
                                    {{screen.min.x, opening.max.y}, screen.max},
                                    {{screen.min.x, opening.min.y}, {opening.min.x, opening.max.y}},
                                    {{opening.max.x, opening.min.y}, {screen.max.x, opening.max.y}}}};
  for (std::size_t i = 0; i < shades.size(); ++i) Cover(*shades[i], around.at(i));
}

void Spotlight::PlaceBubble(const Rect& opening, const Rect& screen) {
  const Vec2 half = bubble->size / 2.f, centre = opening.Centre();
  // The canvas origin is the middle of the screen, so an opening at or below the middle gets its
  // bubble above it.
  const bool above = centre.y <= 0;
  const float side = above ? 1 : -1;
  const Vec2 wanted{centre.x, centre.y + side * (opening.Size().y / 2 + gap.y + half.y)};
  bubble->position = glm::clamp(wanted, screen.min + half + gap.x, screen.max - half - gap.x);

  // The tail slides along the bubble to stay under the opening's centre when the bubble is held
  // back at the screen's edge. std::clamp needs a reach of at least 0, hence a bubble at least
  // twice as wide as the tail.
  const float reach = half.x - tail->Size().x;
  tail->anchorMin.y = tail->anchorMax.y = above ? 0 : 1;
  // The position is rewritten each frame from its own last value; without the abs its sign would
  // flip every time.
  tail->position = {std::clamp(centre.x - bubble->position.x, -reach, reach), -side * std::abs(tail->position.y)};
  tail->scale.y = side;
}

}  // namespace ember
