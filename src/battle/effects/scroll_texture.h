// Two ways to slide the tiled image on a node sideways with the game's time. Speeds are in tiles a second.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class Image;

class ScrollTexture final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;

  Ref<Image> image;
  float scrollSpeed = 0.5f;
};

// Also holds the picture at a vertical offset.
class Parallax final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;

  Ref<Image> image;
  float speed = 0.5f;
  Vec2 offset{0};
};

}  // namespace ember
