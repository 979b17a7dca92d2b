#include "battle/high_light_skill.h"

#include "battle/hub.h"
#include "battle/in_game_gui.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/ui/clip_animation.h"

namespace ember {

void HighLightSkill::Bind(Binder& fields) {
  fields.Sibling(cutIn);
  fields.Required("anim", anim);
  fields.Required("anim_boss", anim_boss);
  fields.Children("imgFace", imgFace);
}

void HighLightSkill::OnShowFx(bool isPlayer) {
  LogInfo("isplayer: {}", isPlayer);
  const InGameGUI& gui = InGameGUI::I();
  for (Image* face : imgFace) face->sprite = (isPlayer ? gui.p1Hub : gui.p2Hub)->Avatar();
  cutIn->Play(isPlayer ? anim : anim_boss);
}

}  // namespace ember
