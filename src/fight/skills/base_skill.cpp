#include "fight/skills/base_skill.h"

#include "fight/base_character.h"

namespace ember {

void BaseSkill::StartSkill(BaseCharacter& launcher) {
  owner = &launcher;
  targetMask = GetNode().layer | launcher.opMask;
}

void BaseSkill::Report(const SuperSkillReloadParam& message) const { owner->currentState->ReloadState(message); }

}  // namespace ember
