// A stage's floor: rows of tiles in perspective, whose joints run towards the camera wherever it stands. Height 0 lies
// in the fighters' plane. Attributes: `sprite` (a tile), `tint` (at the front), `farTint`, `tileWidth`, and `stagger`
// (how far each row is shifted against the last, in tiles).
#pragma once

#include "engine/render/graphic.h"

namespace ember {

struct Sprite;

class StageFloor final : public Graphic {
 public:
  void Bind(Binder& fields) override;
  void Draw(Painter& painter) const override;

 private:
  const Sprite* sprite = nullptr;
  Color farTint;
  float tileWidth = 48, stagger = 0;
};

}  // namespace ember
