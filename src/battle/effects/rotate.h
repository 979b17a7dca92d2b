// Turns a flat picture about its upright axis, as a coin spins.
#pragma once

#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace ember {

class Rotate final : public Component {
 private:
  static constexpr float kDegreesPerSecond = 100;

  void OnCreate() override { width = GetNode().scale.x; }
  void OnFrame() override {
    angle = std::fmod(angle + kDegreesPerSecond * Time::Delta(), 360.f);
    GetNode().scale.x = width * Direction(angle).x;
  }

  float width = 1, angle = 0;
};

}  // namespace ember
