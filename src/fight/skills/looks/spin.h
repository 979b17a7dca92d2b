// Turns its node at `turn` degrees a second.
#pragma once

#include <cmath>
#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "engine/scene/component.h"

namespace ember {

class Spin final : public Component {
 public:
  void Bind(Binder& fields) override { fields.Required("turn", turn); }

 private:
  void OnAnimate() override { GetNode().rotation = std::fmod(GetNode().rotation + turn * Time::Delta(), 360.f); }

  float turn = 0;
};

}  // namespace ember
