// The slot of a team member who is not on the field. On the player's side, a tap brings that member in.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace ember {

class Button;
class CoolDownSkill;
class Image;
class Text;

// The name of the sprite that stands for a hero or an opponent in a fight.
const std::string& FightPortrait(int charId, bool isHero);

class CharHub final : public Component {
 public:
  int charSlot = 0;  // The member's place in the team.

  void Show(int slot, int charId, float hpProgress, bool isPlayer, std::function<void(int)> onSelect);
  void StartDelay();  // Bars the slot for a while after a change.

  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;

  Ref<Image> imgIcon, imgHpProgress, imgVien;
  Ref<Button> btnSelect;
  Ref<CoolDownSkill> delay;
  std::string sprVien, sprVienDen;  // The frames of a standing and of a fallen member.
  bool canSelect = false;
};

}  // namespace ember
