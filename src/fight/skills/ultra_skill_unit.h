// A unit that flies straight, until its first hit or the end of its time.
#pragma once

#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "fight/skills/skill_unit.h"

namespace ember {

class UltraSkillUnit final : public SkillUnit {
 public:
  void Bind(Binder& fields) override {
    SkillUnit::Bind(fields);
    fields.Required("timeLeft", timeLeft);
  }

 private:
  void Step() override {
    const Contact contact = Advance(GetNode().Right() * speed);
    if (contact) Strike(*owner, contact, hitData);
    timeLeft -= Time::Delta();
    if (contact || timeLeft <= 0) Vanish();
  }

  float timeLeft = 0;
};

}  // namespace ember
