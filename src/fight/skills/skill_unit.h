// A small moving thing that a skill makes outside the pool. It waits, runs, hits, and destroys itself. Its child
// `running`, if it has one, is shown from its launch.
#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "fight/skills/contacts.h"

namespace ember {

class SkillUnit : public Component {
 public:
  void Init(BaseCharacter& launcher, const HitData& hit, float startTime, LayerMask mask);
  bool IsLaunched() const { return isRuning; }
  void Bind(Binder& fields) override;

 protected:
  virtual void Step() = 0;  // Every frame from the launch.

  Contact Advance(Vec2 velocity) const;
  void Vanish();

  float speed = 0;
  HitData hitData;
  Ref<BaseCharacter> owner;

 private:
  void OnFrame() final;
  void Run();

  float height = 0;  // The cast's radius.
  LayerMask targetMask = 0;
  Ref<Node> running;
  bool isRuning = false;
};

Node& PlaceUnit(const Template& source, const BaseCharacter& owner, Vec2 world, Vec2 direction);

// A new unit in its owner's colours. Throws where the template is not of that kind.
template <class Unit>
Unit& MakeUnit(const Template& source, const BaseCharacter& owner, Vec2 world, Vec2 direction) {
  Node& node = PlaceUnit(source, owner, world, direction);
  if (Unit* unit = node.Get<Unit>()) return *unit;
  node.Destroy();
  throw ContentError("the template " + node.name + " is not the kind of unit that its skill needs");
}

}  // namespace ember
