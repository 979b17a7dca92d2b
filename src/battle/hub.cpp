/*
 * Turns the values a fighter reports into one side's bars, numbers and hit counter. SetHp moves
 * the HP bar at once and starts a hold, and OnFrame lets the trailing bar sink once the hold has
 * run out. ShowHit counts against the opposite fighter, so SetAvatar with an id has to tell the
 * display its side first.
 */
#include "battle/hub.h"

#include <algorithm>

#include "battle/in_game_manager.h"
#include "engine/base/time.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/clip_animation.h"
#include "fight/base_character.h"
#include "services/firebase_remote.h"

namespace ember {
namespace {

constexpr float kTrailSpeed = 0.3f;  // Of the bar, each second.
constexpr float kDangerBelow = 0.25f;
constexpr float kSkillComboGrace = 1;  // Extra seconds between the hits of a big move.
constexpr int kMostHitsShown = 99;

}  // namespace

void Hub::Bind(Binder& fields) {
  fields.Child("IMG_AVATAR", IMG_AVATAR);
  fields.Child("IMG_HP", IMG_HP);
  fields.Child("IMG_DELAYHP", IMG_DELAYHP);
  fields.Child("objDanger", objDanger);
  fields.Child("TXT_KI", TXT_KI);
  fields.OptionalChild("IMG_KI", IMG_KI);
  fields.Children("charHubs", charHubs);
  fields.Value("isShowHit", isShowHit);
  fields.Value("hitTimer", hitTimer);
  fields.Required("hitAnim", hitAnim);
  fields.Child("animationHit", animationHit);
  fields.Child("txtNumHits", txtNumHits);
}

void Hub::SetAvatar(int charId, bool isHero) {
  isPlayer = isHero;
  SetAvatar(FightPortrait(charId, isHero));
  IMG_AVATAR->SetEnabled(!Remote().isLockFeature());
}

void Hub::SetAvatar(std::string_view sprite) { IMG_AVATAR->SetSprite(sprite); }

void Hub::SetHp(float fraction) {
  // Must run before the new fill is written, as the trail starts from the old one. From a full
  // bar, hits to 0.7 and then 0.5 within the hold leave the trail at 1; a hit after the hold pulls
  // it to the HP shown just before.
  if (IMG_HP->fill > IMG_DELAYHP->fill || mLastTime < 0) IMG_DELAYHP->fill = IMG_HP->fill;
  mLastTime = DelayTime;
  IMG_HP->fill = fraction;
  // An empty bar shows no warning.
  objDanger->SetActive(fraction > 0 && fraction < kDangerBelow);
}

void Hub::OnFrame() {
  mLastTime -= Time::Delta();
  // The max stops the trail at the HP bar, and lifts it there after healing.
  if (mLastTime < 0) IMG_DELAYHP->fill = std::max(IMG_HP->fill, IMG_DELAYHP->fill - kTrailSpeed * Time::Delta());
}

void Hub::SetKi(float ki, float maxKi) {
  TXT_KI->SetText(static_cast<int>(ki));
  if (IMG_KI) IMG_KI->fill = Clamp01(ki / maxKi);
}

void Hub::ShowHit() {
  if (!isShowHit) return;
  const InGameManager& battle = InGameManager::I();
  const BaseCharacter* attacker = isPlayer ? battle.npcP2 : battle.playerP1;
  if (!attacker) return;  // HP that is set while the fighters are being made is no hit.
  const double since = Time::Now() - lastHitTime;
  const bool stretched = attacker->isStrongSkill && since < hitTimer + kSkillComboGrace;
  if (stretched) LogInfo("----------------------------------->> skip time combo, hit:{}", hitCount);
  // With hitTimer at 0.5, a hit 1.2 seconds after the last one continues the count only during a
  // big move, whose limit is 1.5. The first hit gives 1, because lastHitTime starts at minus
  // infinity.
  hitCount = stretched || since < hitTimer ? hitCount + 1 : 1;
  lastHitTime = Time::Now();
  // Only the text stops at 99; hitCount itself goes on.
  txtNumHits->SetText(fmt::format("{:02}", std::min(hitCount, kMostHitsShown)));
  animationHit->Play(hitAnim);
}

}  // namespace ember
