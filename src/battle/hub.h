// One side's display in a fight: portrait, HP with its trailing bar, KI, the count of hits taken, and the team's slots.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "battle/char_hub.h"
#include "engine/scene/component.h"

namespace ember {

class ClipAnimation;

class Hub final : public Component {
 public:
  static constexpr float DelayTime = 0.8f;  // How long the trailing bar holds after a change.

  std::vector<Ref<CharHub>> charHubs;  // None outside a team fight.

  void SetAvatar(int charId, bool isHero);
  void SetAvatar(std::string_view sprite);
  void SetHp(float fraction);
  void SetKi(float ki, float maxKi);
  void ShowHit();  // This side was hit.

  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;

  Ref<Image> IMG_AVATAR, IMG_HP, IMG_DELAYHP, IMG_KI;
  Ref<Text> TXT_KI, txtNumHits;
  Ref<ClipAnimation> animationHit;
  Ref<Node> objDanger;  // Shown while HP is low.
  std::string hitAnim;
  bool isShowHit = false;
  float hitTimer = 0.5f;  // A hit within this time continues the combo.

  float mLastTime = -1;  // What is left of the hold.
  double lastHitTime = -std::numeric_limits<double>::infinity();
  int hitCount = 0;
  bool isPlayer = false;
};

}  // namespace ember
