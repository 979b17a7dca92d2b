/*
 * Ties each battle component type to the name by which templates refer to it. The type and the
 * string are independent as far as C++ goes: renaming a class does not touch the templates, but
 * changing its string does cut them off from it.
 */
#include "battle/components.h"

#include "battle/camera_fx_handle.h"
#include "battle/camera_shake.h"
#include "battle/char_hub.h"
#include "battle/cool_down_skill.h"
#include "battle/effects/auto_destroy_fx.h"
#include "battle/effects/auto_move_fx.h"
#include "battle/effects/auto_play_audio.h"
#include "battle/effects/follow_camera.h"
#include "battle/effects/rotate.h"
#include "battle/effects/scroll_texture.h"
#include "battle/fighter_effect_spam.h"
#include "battle/floor_room.h"
#include "battle/fx_hero.h"
#include "battle/fx_skill.h"
#include "battle/ghost_effect.h"
#include "battle/high_light_skill.h"
#include "battle/hub.h"
#include "battle/in_game_gui.h"
#include "battle/in_game_manager.h"
#include "battle/input_note.h"
#include "battle/load_battle.h"
#include "battle/lock_input.h"
#include "battle/map_info.h"
#include "battle/pause_view.h"
#include "battle/see_through.h"
#include "battle/stage_floor.h"
#include "battle/tutorial_scene.h"
#include "engine/scene/registry.h"

namespace ember {

// Runs as part of RegisterGameComponents, with the registry that the other folders also fill.
void RegisterBattleComponents(ComponentRegistry& registry) {
  registry.Add<AutoDestroyFX>("AutoDestroyFX");
  registry.Add<AutoMoveFX>("AutoMoveFX");
  // Like AutoDestroyFX it sends its node back to the pool, but waits for the sound's length too if
  // that is longer than its lifeTime.
  registry.Add<AutoPlayAudio>("AutoPlayAudio");
  registry.Add<BattleView>("BattleView");
  // Looks for a CameraShake among its children when it is bound, and does without shaking if there
  // is none.
  registry.Add<CameraFxHandle>("CameraFxHandle");
  registry.Add<CameraShake>("CameraShake");
  // Binds a CoolDownSkill as its child, so a template with this type needs the next one as well.
  registry.Add<CharHub>("CharHub");
  registry.Add<CoolDownSkill>("CoolDownSkill");
  registry.Add<FighterEffectSpam>("FighterEffectSpam");
  registry.Add<FloorRoom>("FloorRoom");
  registry.Add<FollowCamera>("FollowCamera");
  registry.Add<FxHero>("FxHero");
  registry.Add<FxSkill>("FxSkill");
  registry.Add<GhostEffect>("GhostEffect");
  registry.Add<HighLightSkill>("HighLightSkill");
  registry.Add<Hub>("Hub");
  registry.Add<InGameGUI>("InGameGUI");
  registry.Add<InGameManager>("InGameManager");
  registry.Add<InputNote>("InputNote");
  registry.Add<LoadBattle>("LoadBattle");
  registry.Add<LockInput>("LockInput");
  registry.Add<MapInfo>("MapInfo");
  // Declared beside ScrollTexture in scroll_texture.h. The two bind different field names, speed
  // here and scrollSpeed there, so their templates are not interchangeable.
  registry.Add<Parallax>("Parallax");
  registry.Add<PauseView>("PauseView");
  registry.Add<TutorialScene>("TutorialScene");
  registry.Add<Rotate>("Rotate");
  registry.Add<ScrollTexture>("ScrollTexture");
  registry.Add<SeeThrough>("SeeThrough");
  registry.Add<StageFloor>("StageFloor");
}

}  // namespace ember
