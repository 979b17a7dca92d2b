// A stage's floor: rows of tiles in perspective, whose joints run towards the camera wherever it stands. Height 0 lies
// in the fighters' plane. Attributes: `sprite` (a tile), `tint` (at the front), `farTint`, `tileWidth`, `stagger`
// (how far each row is shifted against the last, in tiles) and `wear` (how much the tiles differ in tone).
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
  float tileWidth = 48, stagger = 0, wear = 0.1f;
};

}  // namespace ember
