// A dial with the seconds left, laid over a button that cannot be used yet. Its owner moves it on.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class Image;
class Text;

class CoolDownSkill final : public Component {
 public:
  void Active(float time, bool enable);  // Does nothing in the tutorial.
  void OnUpdate(float dt);
  bool Enable() const { return _enable; }  // It is counting.

  void Bind(Binder& fields) override;

 private:
  void ShowTime();

  Ref<Node> objCoolDown;
  Ref<Image> imgCoolDown;
  Ref<Text> txtCoolDown;
  bool _enable = false;
  float _coolDown = 0, _time = 0;
};

}  // namespace ember
