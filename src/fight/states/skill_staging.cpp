/*
 * Begins and ends the show as a matched pair: the display, the highlight, the close-up and
 * `skipUseFightSpace` are set by one call and put back by the other. A caller that begins must
 * also end, or the display stays hidden.
 */
#include "fight/states/skill_staging.h"

#include "battle/camera_fx_handle.h"
#include "battle/in_game_gui.h"
#include "battle/in_game_manager.h"

namespace ember {

void BeginSkillStaging(bool isPlayer, float zoomSize) {
  CameraFxHandle& camera = CameraFxHandle::I();
  InGameGUI::I().OnHideUI();
  InGameManager::I().OnHightLightSkill(isPlayer, true);
  isPlayer ? camera.ShowP1(zoomSize, true) : camera.ShowP2(zoomSize, false);
  camera.skipUseFightSpace = true;
}

void EndSkillStaging(bool isPlayer) {
  CameraFxHandle& camera = CameraFxHandle::I();
  InGameGUI::I().OnShowUI();
  InGameManager::I().OnHightLightSkill(isPlayer, false);
  camera.ResetShow();
  camera.skipUseFightSpace = false;
}

}  // namespace ember
