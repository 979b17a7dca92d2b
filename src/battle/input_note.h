// The locks and cooldowns of the player's buttons, and the short notices that explain a refusal.
#pragma once

#include <string_view>

#include "battle/cool_down_skill.h"
#include "battle/lock_input.h"
#include "core/scene_singleton.h"

namespace ember {

class Template;

class InputNote final : public SceneSingleton<InputNote> {
 public:
  Ref<LockInput> lockUltra, lockKame, lockKi, lockFlash;
  Ref<CoolDownSkill> coolDownKame, coolDownUltra;

  void ShowNoti(std::string_view text);
  void ClearNotices() const { tfNotices->DestroyChildren(); }
  void SetIconSkill();  // For the hero who is selected.

  void Bind(Binder& fields) override;

 private:
  void OnFirstFrame() override { SetIconSkill(); }

  const Template* txtNoti = nullptr;
  Ref<Node> tfNotices;
};

}  // namespace ember
