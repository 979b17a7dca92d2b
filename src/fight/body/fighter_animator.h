// Plays a fighter's animations, and arms its attack box when one of them strikes.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "fight/data/animation_index.h"
#include "fight/data/hit_data.h"

namespace ember {

class BaseCharacter;
class Skeleton;

class FighterAnimator final : public Component {
 public:
  struct Blow {
    std::string_view animation;
    HitDataIndexName slot;
  };

  static constexpr std::string_view kHitEvent = "Hit";
  // The slot that an animation's "Hit" event strikes with.
  static constexpr std::array kBlows{Blow{AnimationIndex::ATK_COMBO_0, HitDataIndexName::ATK_COMBO_1},
                                     Blow{AnimationIndex::ATK_COMBO_1, HitDataIndexName::ATK_COMBO_2},
                                     Blow{AnimationIndex::ATK_COMBO_2, HitDataIndexName::ATK_COMBO_3},
                                     Blow{AnimationIndex::ATK_COMBO_3, HitDataIndexName::ATK_COMBO_4},
                                     Blow{AnimationIndex::ATK_COMBO_3_HAMMER, HitDataIndexName::ATK_COMBO_4},
                                     Blow{AnimationIndex::TELEPORT_ATK_UP, HitDataIndexName::DASH_ATK},
                                     Blow{AnimationIndex::TELEPORT_ATK_DOWN, HitDataIndexName::DASH_ATK},
                                     Blow{AnimationIndex::TELEPORT_ATK_BACK, HitDataIndexName::DASH_ATK},
                                     Blow{AnimationIndex::SUPER_ATK, HitDataIndexName::SUPER_ATK_1},
                                     Blow{AnimationIndex::SUPER_ATK_DASH, HitDataIndexName::SUPER_ATK_PUSH},
                                     Blow{AnimationIndex::COUNTER_PREPARE, HitDataIndexName::COUNTER_ATK}};

  static std::string SkeletonPath(bool isPlayer, int charId);

  Ref<Skeleton> mSkeletonAnimation;

  // Loads the skeleton of the selected hero, or of the selected opponent.
  void GetDataAsset(bool isPlayer);
  void ChangeSkin(std::string_view name);  // Drops the animation: the fighter stands idle.

  // These two do not restart an animation that is still playing. Only the idle and the run loop.
  void Play(std::string_view name);
  void Add(std::string_view name);      // After the current one.
  void PlayAny(std::string_view name);  // From its start, playing or not.
  void Clear();

  void Bind(Binder& fields) override;

 private:
  void OnCreate() override;

  bool IsPlaying(std::string_view name) const;
  void OnHit(std::string_view animation);

  Ref<Node> mAttackCollider;
  Ref<BaseCharacter> mCharacter;
};

}  // namespace ember
