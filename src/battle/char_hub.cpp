/*
 * Fills one team slot from a member's health and side, and passes a tap on to the caller with the
 * slot's number. Two separate locks hold the button: Show sets whether it is interactable at all,
 * and the cool-down switches it off for a time.
 */
#include "battle/char_hub.h"

#include <utility>

#include "battle/cool_down_skill.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/base/time.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"

namespace ember {

const std::string& FightPortrait(int charId, bool isHero) {
  return isHero ? HeroRecord(charId).getSprite2(/*isSkipLock=*/true) : GameManager::I().spriteChars.at(charId);
}

void CharHub::Bind(Binder& fields) {
  fields.Child("imgIcon", imgIcon);
  fields.Child("imgHpProgress", imgHpProgress);
  fields.Child("imgVien", imgVien);
  fields.Required("sprVien", sprVien);
  fields.Required("sprVienDen", sprVienDen);
  fields.Child("delay", delay);
  fields.Sibling(btnSelect);
}

void CharHub::Show(int slot, int charId, float hpProgress, bool isPlayer, std::function<void(int)> onSelect) {
  constexpr Color kFallen{0.5f, 0.5f, 0.5f};
  charSlot = slot;
  canSelect = hpProgress > 0;
  imgIcon->SetSprite(FightPortrait(charId, isPlayer));
  imgIcon->tint = canSelect ? Color{} : kFallen;
  imgVien->SetSprite(canSelect ? sprVien : sprVienDen);
  imgHpProgress->fill = Clamp01(hpProgress);
  // An opponent's slot shows health but takes no taps, and its callback is left unused.
  btnSelect->interactable = isPlayer && canSelect;
  if (isPlayer) btnSelect->onClick = [slot, select = std::move(onSelect)] { select(slot); };
}

void CharHub::StartDelay() {
  if (!canSelect) return;
  // In the tutorial Active does nothing, so the next OnFrame finds no countdown and switches the
  // button on again.
  delay->Active(ConfigDataManager::DelayButtonChangeHero, true);
  btnSelect->SetEnabled(false);
}

void CharHub::OnFrame() {
  // The dial has no frame update of its own. It is moved on before it is asked, so the button
  // returns in the very frame the countdown ends.
  delay->OnUpdate(Time::Delta());
  btnSelect->SetEnabled(!delay->Enable());
}

}  // namespace ember
