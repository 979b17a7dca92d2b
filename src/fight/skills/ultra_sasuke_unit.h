// A unit that falls, and bursts on a fighter or on the ground.
#pragma once

#include "battle/fighter_effect_spam.h"
#include "battle/in_game_manager.h"
#include "battle/map_info.h"
#include "fight/base_character.h"
#include "fight/skills/skill_unit.h"

namespace ember {

class UltraSasukeUnit final : public SkillUnit {
 private:
  void Step() override {
    if (const Contact contact = Advance({0, -speed})) {
      Strike(*owner, contact, hitData);
      Vanish();
    } else if (GetNode().position.y <= InGameManager::I().currentMap->ground) {
      owner->effectSpam->SpawnTemplate(hitData.hitFx, GetNode().position);
      Vanish();
    }
  }
};

}  // namespace ember
