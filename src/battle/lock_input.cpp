/*
 * Swaps a button's face and press effect with its lock, and can replace both faces later.
 */
#include "battle/lock_input.h"

#include "engine/render/image.h"
#include "engine/resources/resources.h"
#include "engine/scene/binder.h"
#include "engine/ui/rig_button.h"

namespace ember {

void LockInput::Bind(Binder& fields) {
  fields.Sibling(button);
  fields.Child("Face", touchButtonSprite);
  fields.Required("spriteLock", spriteLock);
  // The face set in the template counts as the unlocked one until SetSprites names another.
  normalSprite = touchButtonSprite->sprite;
}

void LockInput::SetEnable(bool locked) {
  enable = locked;
  button->showsPress = !locked;
  touchButtonSprite->sprite = locked ? spriteLock : normalSprite;
}

void LockInput::SetSprites(std::string_view normal, std::string_view locked) {
  if (!normal.empty()) normalSprite = &Resources::I().GetSprite(normal);
  if (!locked.empty()) spriteLock = &Resources::I().GetSprite(locked);
  // Applies the present state again, so that a new sprite shows at once.
  SetEnable(enable);
}

}  // namespace ember
