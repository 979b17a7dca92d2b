// Draws the eye to one element of a canvas, and follows it: a shade all round it if the template has one, a pointing
// hand, and a speech bubble on the side that has more room.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Text;

class Spotlight final : public Component {
 public:
  void Show(Node& element, std::string_view key);

  void Bind(Binder& fields) override;

 private:
  void OnLateFrame() override;
  Rect Opening() const;
  void PlaceHand(const Rect& opening, const Rect& screen);
  void PlaceShade(const Rect& opening, const Rect& screen);
  void PlaceBubble(const Rect& opening, const Rect& screen);

  Ref<Node> target;
  Ref<Node> hole, hand, bubble, tail;
  std::vector<Ref<Node>> shades;
  Ref<Text> txtMessage;
  Vec2 margin{0}, leastOpening{0}, gap{0};  // `gap`: from the screen's sides, and from the opening.
  bool pinned = false;                      // The bubble stays where the template puts it.
};

}  // namespace ember
