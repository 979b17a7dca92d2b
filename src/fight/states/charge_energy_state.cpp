/*
 * Entry picks one of three courses: below full KI the fighter winds up and gathers, at full KI it
 * transforms, and at full KI on the highest level it rests. Wind-up and transformation both count
 * down `waitTime`, and then Gather raises KI until it is full. `isMaxKi` stops that work until the
 * next entry.
 */
#include "fight/states/charge_energy_state.h"

#include "battle/fighter_effect_spam.h"
#include "engine/base/time.h"
#include "fight/base_character.h"

namespace ember {
namespace {

constexpr float kTransformCost = 50;

}  // namespace

void ChargeEnergyState::EnterState() {
  isMaxKi = isActiveCharge = false;
  if (_parent.KI() < _parent.maxKI) {
    _parent.PlayAnimation(AnimationIndex::CHARGE_KI);
    waitTime = _parent.currentPowerData().chargeEnergyData.waitTime;
    if (_parent.IsPlayer()) LogInfo("Player Thieu KI");
  } else if (_parent.isMaxPowerLevel()) {
    Rest();
  } else {
    Transform();
  }
}

void ChargeEnergyState::Transform() {
  // The cost takes KI below full, which gives Gather work to do once the change is over.
  _parent.SetKI(_parent.KI() - kTransformCost);
  _parent.PowerUpLevel();
  _parent.effectSpam->ShowAuraTranform(true, _parent.currentPowerData().kiColor);
  _parent.PlayAnimation(AnimationIndex::TRANSFORM);
  _parent.PlaySound(SoundIndex::TRANSFORM);
  _parent.effectSpam->ActiveSuperAuraFX();
  // Read after PowerUpLevel, so the time is the new level's.
  waitTime = _parent.currentPowerData().chargeEnergyData.tranformTime;
}

void ChargeEnergyState::ExcuseState() {
  if (!isMaxKi) isActiveCharge ? Gather() : WindUp();
  _parent.UpdateFacingEnemy();
}

void ChargeEnergyState::WindUp() {
  waitTime -= Time::Delta();
  if (waitTime >= 0) return;
  isActiveCharge = true;
  _parent.PlayAnimation(AnimationIndex::CHARGE_KI);
  _parent.effectSpam->ShowAuraTranform(false);
  _parent.effectSpam->ShowAura(true, _parent.currentPowerData().kiColor);
}

void ChargeEnergyState::Gather() {
  if (_parent.KI() < _parent.maxKI && GainsKi())
    _parent.SetKI(_parent.KI() + Time::Delta() * _parent.currentPowerData().chargeEnergyData.recoverySpd);
  // KI is read again, so the frame that fills it also ends the charge.
  if (_parent.KI() < _parent.maxKI) return;
  OnFull();
  _parent.effectSpam->ShowAura(false);
  Rest();
}

void ChargeEnergyState::Rest() {
  isMaxKi = true;
  _parent.PlayAnimation(AnimationIndex::IDLE);
}

void ChargeEnergyState::ExitState() {
  _parent.effectSpam->ShowAura(false);
  _parent.effectSpam->ShowAuraTranform(false);
}

}  // namespace ember
