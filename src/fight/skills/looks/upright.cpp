/*
 * Runs late in the frame and undoes the parent's rotation or mirrors the picture, then moves it to
 * its pin if it has one.
 */
#include "fight/skills/looks/upright.h"

#include "engine/scene/binder.h"
#include "fight/base_character.h"
#include "fight/skills/base_skill.h"

namespace ember {

void Upright::Bind(Binder& fields) {
  fields.Value("leans", leans);
  fields.Choice("pin", pin, "nothing owner opponent target");
  skill = GetNode().GetInParents<BaseSkill>();
  if (pin != Pin::Nothing && !skill) fields.Fail("only a part of a skill can be pinned");
}

void Upright::OnLateFrame() {
  Node& node = GetNode();
  const float aim = node.Parent()->rotation;
  const float facing = Direction(aim).x < -0.01f ? -1 : 1;
  // With the parent at 180 degrees, a level picture is turned back by 180 and mirrored in x, while
  // a leaning one keeps the turn and is flipped in y.
  node.scale = leans ? Vec2{1, facing} : Vec2{facing, 1};
  node.rotation = leans ? 0 : -aim;

  if (pin == Pin::Nothing || !skill->owner) return;
  const BaseCharacter& fighter = pin == Pin::Owner ? *skill->owner : *skill->owner->_oppenent;
  // A target is read once per activation; the other pins are read anew each frame.
  if (pin != Pin::Target || !placed) place = fighter.Position();
  placed = true;
  node.SetWorldPosition(place);
}

}  // namespace ember
