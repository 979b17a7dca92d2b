/*
 * Draws one bracket slot from its data. The locked form passes a default slot through the unlocked
 * one, then puts the given empty picture in the background.
 */
#include "modes/tournament/tounament_node.h"

#include "core/game_manager.h"
#include "engine/scene/binder.h"

namespace ember {

void TounamentNode::Bind(Binder& fields) {
  fields.Child("imgBg", imgBg);
  fields.Child("imgIcon", imgIcon);
  fields.Child("imgLine", imgLine);
  fields.Child("objFace", objFace);
  fields.Child("objUser", objUser);
  fields.Required("spriteBgs", spriteBgs);
}

void TounamentNode::OnShowUnlocked(const std::string& playerPicture, const TournamentNodeData& slot, bool isDecided) {
  // A slot is filled by the player or by a fighter, whose id is 0 or more.
  const bool isFilled = slot.isUser || slot.CharId >= 0;
  imgBg->SetSprite(spriteBgs.at(isFilled ? 1 : 0));
  imgIcon->SetActive(isFilled);
  // The id is looked up for a fighter alone, so the player's slot needs no valid one.
  if (isFilled) imgIcon->SetSprite(slot.isUser ? playerPicture : GameManager::I().spriteChars.at(slot.CharId));
  imgLine->SetActive(slot.isWin);
  objFace->grey = isDecided && !slot.isWin;
  objUser->SetActive(slot.isUser);
}

void TounamentNode::OnShowLocked(const std::string& emptySlot) {
  OnShowUnlocked({}, {}, false);
  // Has to come second, as OnShowUnlocked sets a background of its own.
  imgBg->SetSprite(emptySlot);
}

}  // namespace ember
