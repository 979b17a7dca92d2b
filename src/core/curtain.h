// A cover over the whole screen that fades in and out in real time. Its node is off while it is gone.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class Curtain : public Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;

 protected:
  // A later fade takes the picture over, but every fade's action still runs when its time is up.
  void FadeIn(Action done = {});
  void FadeOut(Action done = {});

 private:
  void Fade(float to, Action done);

  int fades = 0;
};

}  // namespace ember
