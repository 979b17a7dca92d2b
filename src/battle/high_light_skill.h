// The cut-in of a big move: the stage sinks into the side's colour while the fighter's mask and name sweep by.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ember {

class ClipAnimation;
class Image;
class Text;

class HighLightSkill final : public Component {
 public:
  void OnShowFx(bool isPlayer);

  void Bind(Binder& fields) override;

 private:
  Ref<ClipAnimation> cutIn;
  std::string anim, anim_boss;  // The clips of the player's and of the computer's side.
  Ref<Image> imgFace;
  Ref<Text> txtName;
};

}  // namespace ember
