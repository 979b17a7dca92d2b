/*
 * Shows one level's number and lock state, and answers a press with a sound or a message. OnShow
 * has to come first, since it stores the state and sets the press handler.
 */
#include "modes/legacy/level_item.h"

#include "core/audio_manager.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "ui/messages.h"

namespace ember {

void LevelItem::Bind(Binder& fields) {
  fields.Child("txtLevel", txtLevel);
  fields.Child("objUnlocked", objUnlocked);
  fields.Child("imgSelected", imgSelected);
  fields.Child("btnSelected", btnSelected);
}

void LevelItem::OnShow(int level, bool unlocked, Component* owner) {
  GetNode().SetActive(true);
  Level = level;
  isUnlocked = unlocked;
  selectLevelView = owner;
  // Levels count from 0, so level 4 is shown as 5.
  txtLevel->SetText(std::to_string(level + 1));
  objUnlocked->SetActive(unlocked);
  btnSelected->onClick = [this] { OnPlayLevel(); };
}

void LevelItem::OnPlayLevel() {
  PlayClick();
  // An unlocked level gets the choice sound on top of the click.
  if (isUnlocked) {
    PlaySound(MenuSoundIndex::CHOOSE);
  } else {
    ShowMessage("This level hasn't unlocked!");
  }
}

void LevelItem::OnSelected(bool flag) { imgSelected->SetActive(flag); }

}  // namespace ember
