// The lock of a move's button, on the button's node: a locked button shows another face and does not give way.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ember {

class Image;
class RigButton;
struct Sprite;

class LockInput final : public Component {
 public:
  bool Enable() const { return enable; }  // Locked.
  void SetEnable(bool locked);
  void SetSprites(std::string_view normal, std::string_view locked);  // An empty name keeps that sprite.

  void Bind(Binder& fields) override;

 private:
  Ref<RigButton> button;
  Ref<Image> touchButtonSprite;
  const Sprite *spriteLock = nullptr, *normalSprite = nullptr;
  bool enable = false;
};

}  // namespace ember
