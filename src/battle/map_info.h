// The playable box of a battle stage, in world units, and where its fighters start. Its node carries the tag "MAP".
#pragma once

#include "engine/scene/component.h"

namespace ember {

class MapInfo final : public Component {
 public:
  // Throws where no stage has been placed.
  static MapInfo& Current();

  float left = 0, right = 0, sky = 0, ground = 0;
  Ref<Node> p1SpawmPoint, p2SpawmPoint;

  Rect Bounds() const { return {{left, ground}, {right, sky}}; }

  void Bind(Binder& fields) override;
};

}  // namespace ember
