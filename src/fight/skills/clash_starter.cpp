/*
 * Begin resets the clash state for a new launch, and once the delay has run out Step moves the
 * skill, casts it and acts on what the cast found. Subclasses supply Move and Cast. The two sides
 * of a clash meet through OppenentPushSpeed, which the pushing skill calls anew in each frame of
 * contact.
 */
#include "fight/skills/clash_starter.h"

#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "fight/base_character.h"

namespace ember {
namespace {

// A clash holds the move past its end time, so a skill that then misses has to end it.
constexpr float kLongestFollowThrough = 0.6f;

}  // namespace

void ClashStarter::Bind(Binder& fields) {
  fields.Required("height", height);
  fields.Value("moveSpeed", moveSpeed);
  fields.Value("delay", delay);
  fields.Child("clashFx", clashFx);
}

void ClashStarter::Begin() {
  hitData = HitOf(HitDataIndexName::ULTRA_MOVE);
  isCheckHitKiBeam = canHitOp = false;
  currentSpeed = moveSpeed;
  oppSpeed = sincePush = 0;
  _coolDown = delay;
  clashFx->SetActive(false);
}

Tween ClashStarter::Swell(Vec2 scale, float seconds) {
  KillTweens(GetNode());
  GetNode().SetScale(0);
  return ScaleTo(GetNode(), scale, seconds).With(Ease::OutBack);
}

void ClashStarter::Step() {
  if (_coolDown > 0) {
    _coolDown -= Time::Delta();
    return;
  }
  Move();
  // Cleared only after Move has had the chance to use it, so one push lasts for one move and the
  // opposing skill must renew it.
  oppSpeed = 0;
  sincePush += Time::Delta();
  CheckHit();
  if (canHitOp && !isEndSkill && sincePush > kLongestFollowThrough) Finish();
}

void ClashStarter::CheckHit() {
  for (const CastHit& hit : Cast()) {
    if (BaseSkill* blast = SkillOf(hit, kBlastTag)) {
      blast->GetDestroy();
    } else if (BaseSkill* beam = SkillOf(hit, kBeamTag); beam && !isEndSkill && Pushes(*beam)) {
      clashFx->SetActive(true);
      return clashFx->SetWorldPosition(hit.point);
    } else if (BaseCharacter* fighter = FighterOf(hit)) {
      owner->PlaySound(hitData.hitSound);
      Strike(*owner, {fighter, hit.point}, hitData);
      Finish();
    }
  }
  clashFx->SetActive(false);
}

bool ClashStarter::Pushes(BaseSkill& beam) {
  // The first beam touched settles this for the whole launch: if either side could not reach a
  // fighter then, no later beam is pushed either.
  if (!isCheckHitKiBeam) {
    isCheckHitKiBeam = true;
    canHitOp = beam.CanHitOppenent() && CanHitOppenent();
    if (canHitOp) Report({.isHitSuperSkill = true});
  }
  if (!canHitOp) return false;
  beam.OppenentPushSpeed(currentSpeed);
  // Keeps Step from ending the skill while the push goes on.
  sincePush = 0;
  return true;
}

}  // namespace ember
