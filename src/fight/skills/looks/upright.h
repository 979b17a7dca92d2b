// Keeps a picture the right way up, since a skill that is aimed to the left is upside down. It may also hold it on a
// fighter, or where the opponent first stood.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class BaseSkill;

class Upright final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  enum class Pin { Nothing, Owner, Opponent, Target };

  void OnActivate() override { placed = false; }
  void OnLateFrame() override;

  bool leans = false;  // Points where its parent does; else it is level, and only faces that way.
  Pin pin = Pin::Nothing;
  Ref<BaseSkill> skill;
  Vec2 place{0};
  bool placed = false;
};

}  // namespace ember
