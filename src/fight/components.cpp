/*
 * Enters the fighters' component types in the registry that it is given, each under a name, and
 * passes the same registry on for the skills.
 */
#include "fight/components.h"

#include "engine/scene/registry.h"
#include "fight/ai/ai_control.h"
#include "fight/body/audio_handle.h"
#include "fight/body/check_atk_collider.h"
#include "fight/body/fighter_animator.h"
#include "fight/body/fighter_move_controller_2d.h"
#include "fight/body/floor_shadow.h"
#include "fight/body/hitbox_area.h"
#include "fight/npc_control.h"
#include "fight/player_control.h"
#include "fight/skills/components.h"

namespace ember {

void RegisterFightComponents(ComponentRegistry& registry) {
  // The string is given separately from the type, so renaming a class does not change the name it
  // is registered under.
  registry.Add<AIControl>("AIControl");
  registry.Add<AudioHandle>("AudioHandle");
  registry.Add<CheckAtkCollider>("CheckAtkCollider");
  registry.Add<FighterAnimator>("FighterAnimator");
  registry.Add<FighterMoveController2D>("FighterMoveController2D");
  registry.Add<FloorShadow>("FloorShadow");
  registry.Add<HitboxArea>("HitboxArea");
  registry.Add<NpcControl>("NpcControl");
  registry.Add<PlayerControl>("PlayerControl");
  // Skill components have a list of their own, so a new one belongs there.
  RegisterSkillComponents(registry);
}

}  // namespace ember
