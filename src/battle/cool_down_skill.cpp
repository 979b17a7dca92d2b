/*
 * Counts down in the steps its owner passes to OnUpdate and shows the rest as a number and a dial.
 * Active both starts and ends the count.
 */
#include "battle/cool_down_skill.h"

#include "core/play_state.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"

namespace ember {

void CoolDownSkill::Bind(Binder& fields) {
  fields.Child("objCoolDown", objCoolDown);
  fields.Child("imgCoolDown", imgCoolDown);
  fields.Child("txtCoolDown", txtCoolDown);
}

void CoolDownSkill::Active(float time, bool enable) {
  if (PlayState::I().isTutorial) return;
  _enable = enable;
  _coolDown = _time = time;
  objCoolDown->SetActive(enable);
  if (enable) ShowTime();
}

void CoolDownSkill::OnUpdate(float dt) {
  if (!_enable) return;
  _coolDown -= dt;
  // At the end Active sets _time to 0 and skips ShowTime, which would divide by it.
  _coolDown > 0 ? ShowTime() : Active(0, false);
}

void CoolDownSkill::ShowTime() {
  txtCoolDown->SetText(fmt::format("{:.1f}", _coolDown));
  // After 1 of 4 seconds the text reads 3.0 and the dial is 0.75 full.
  imgCoolDown->fill = _coolDown / _time;
}

}  // namespace ember
