/*
 * Fills the cut-in with the portrait and name of the side that makes the move, then plays that
 * side's clip.
 */
#include "battle/high_light_skill.h"

#include "battle/char_hub.h"
#include "battle/in_game_manager.h"
#include "data/config_data_manager.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/clip_animation.h"
#include "fight/base_character.h"

namespace ember {

void HighLightSkill::Bind(Binder& fields) {
  fields.Sibling(cutIn);
  fields.Required("anim", anim);
  fields.Required("anim_boss", anim_boss);
  fields.Child("imgFace", imgFace);
  fields.Child("txtName", txtName);
}

void HighLightSkill::OnShowFx(bool isPlayer) {
  LogInfo("isplayer: {}", isPlayer);
  const InGameManager& battle = InGameManager::I();
  // The chosen fighter must exist by now, as the pointer is not checked. The id is read anew at
  // each showing.
  const int id = (isPlayer ? battle.playerP1 : battle.npcP2)->currentCharInfo().charId;
  imgFace->SetSprite(FightPortrait(id, isPlayer));
  // Heroes and enemies are looked up in separate tables, so the id only has meaning together with
  // its side.
  txtName->SetText(isPlayer ? HeroRecord(id).name : EnemyRecord(id).name_show);
  cutIn->Play(isPlayer ? anim : anim_boss);
}

}  // namespace ember
