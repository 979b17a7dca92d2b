// The overlay of a big move. It hangs below the camera, behind the fighters, and is laid out in canvas units.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class HighLightSkill;

class FxSkill final : public Component {
 public:
  void OnShow(bool isPlayer);

  void Bind(Binder& fields) override;

 private:
  void OnLateFrame() override;

  Ref<HighLightSkill> hlSkill;
};

}  // namespace ember
