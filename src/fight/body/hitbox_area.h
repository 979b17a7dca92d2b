// Marks a collider as a fighter's hurt box, so that a skill can tell whom it has touched.
#pragma once

#include "engine/scene/component.h"
#include "fight/base_character.h"

namespace ember {

class HitboxArea final : public Component {
 public:
  Ref<BaseCharacter> parent;

 private:
  void OnCreate() override { parent = GetNode().GetInParents<BaseCharacter>(); }
};

}  // namespace ember
