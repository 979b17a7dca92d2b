/*
 * Turns the skeleton's start, event and completion signals into the state of the attack box, and
 * chooses between looping and single playback. A start sets the box on or off, a "Hit" event
 * records the slot on the character and then arms the box, and completion disarms it. The box
 * itself then looks for the opponent, so the slot has to be known before it goes on.
 */
#include "fight/body/fighter_animator.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/scene/binder.h"
#include "engine/skeleton/skeleton.h"
#include "fight/base_character.h"

namespace ember {
namespace {

// Their blows come from skill objects, so a "Hit" event in them arms nothing.
constexpr std::array<std::string_view, 6> kSkillAnimations{"Skill_Ultimate_Whinz", "Skill_Kame_Whinz",
                                                           "Skill_Ultimate_Truks", "2Skill_Kame_Sasuke4567",
                                                           "Normal_Skill_Vezito",  "Normal_Skill_Vezito2"};

bool Loops(std::string_view animation) { return animation == AnimationIndex::IDLE || animation == AnimationIndex::RUN; }

HitDataIndexName SlotOf(std::string_view animation) {
  // The numbers in the names do not line up: "Atk_Combo_0" gives ATK_COMBO_1, "Atk_Combo_7" gives
  // ATK_COMBO_2, and "Atk_Combo_1" is a DASH_ATK. NONE means that the animation is no blow.
  for (const FighterAnimator::Blow& blow : FighterAnimator::kBlows)
    if (blow.animation == animation) return blow.slot;
  return HitDataIndexName::NONE;
}

}  // namespace

std::string FighterAnimator::SkeletonPath(bool isPlayer, int charId) {
  // A player with id 3 gives "characters/DataAssets/Players/3".
  return fmt::format("characters/DataAssets/{}/{}", isPlayer ? "Players" : "Enemys", charId);
}

void FighterAnimator::Bind(Binder& fields) {
  fields.Child("mSkeletonAnimation", mSkeletonAnimation);
  fields.Child("ATK_COLLIDER", mAttackCollider);
  fields.Sibling(mCharacter);
}

void FighterAnimator::OnCreate() {
  mSkeletonAnimation->onStart.Subscribe(this, [this](std::string_view animation) {
    const HitDataIndexName slot = SlotOf(animation);
    // A dash blow is armed from its start, without waiting for its event. Any other start disarms
    // the box, which matters when the animation before was cut short and left it on.
    mAttackCollider->SetActive(slot == HitDataIndexName::DASH_ATK);
    if (slot != HitDataIndexName::NONE) GetNode().BringToFront();  // The striking fist must not hide behind its target.
  });
  mSkeletonAnimation->onComplete.Subscribe(this, [this](std::string_view) { mAttackCollider->SetActive(false); });
  mSkeletonAnimation->onEvent.Subscribe(this, [this](std::string_view animation, std::string_view event) {
    if (event == kHitEvent) OnHit(animation);
  });
}

void FighterAnimator::GetDataAsset(bool isPlayer) {
  mSkeletonAnimation->Load(SkeletonPath(isPlayer, isPlayer ? GameManager::I().player : GameManager::I().npc));
}

void FighterAnimator::ChangeSkin(std::string_view name) {
  mSkeletonAnimation->SetSkin(name);
  // Play would skip the idle if it still counted as playing, so it is started unconditionally.
  PlayAny(AnimationIndex::IDLE);
}

bool FighterAnimator::IsPlaying(std::string_view name) const {
  // Both tests are needed, since the current name alone does not tell whether the animation is
  // still running.
  return mSkeletonAnimation->IsPlaying() && mSkeletonAnimation->Current() == name;
}

void FighterAnimator::Play(std::string_view name) {
  if (!IsPlaying(name)) PlayAny(name);
}

void FighterAnimator::PlayAny(std::string_view name) {
  Loops(name) ? mSkeletonAnimation->Loop(name) : mSkeletonAnimation->Play(name);
}

void FighterAnimator::Add(std::string_view name) {
  if (!IsPlaying(name)) Loops(name) ? mSkeletonAnimation->ThenLoop(name) : mSkeletonAnimation->Then(name);
}

void FighterAnimator::Clear() { mSkeletonAnimation->Clear(); }

void FighterAnimator::OnHit(std::string_view animation) {
  // Returns before the box is armed as well as before the slot changes.
  if (std::find(kSkillAnimations.begin(), kSkillAnimations.end(), animation) != kSkillAnimations.end()) return;
  if (const HitDataIndexName slot = SlotOf(animation); slot != HitDataIndexName::NONE)
    mCharacter->SetHitDataIndex(slot);
  else
    LogInfo("khong co su kien ----------->>{}", animation);
  mAttackCollider->SetActive(true);
}

}  // namespace ember
