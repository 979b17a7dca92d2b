/*
 * Shake and ShakeShort set a duration and a strength, which OnFrame uses up while it throws the
 * node about its resting place. A new call replaces the shake under way.
 */
#include "battle/camera_shake.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kLongSeconds = 0.5f, kShortSeconds = 0.15f;
constexpr float kDecayPerSecond = 2;

}  // namespace

void CameraShake::Bind(Binder& fields) { fields.Value("maxShakeAmount", maxShakeAmount); }

void CameraShake::Shake() {
  shakeDuration = kLongSeconds;
  shakeAmount = maxShakeAmount;
}

void CameraShake::ShakeShort() {
  shakeDuration = kShortSeconds;
  shakeAmount = maxShakeAmount * 0.5f;
}

void CameraShake::OnFrame() {
  if (Time::Scale() == 0) return;
  Node& node = GetNode();
  // Starting from rest keeps the offsets from adding up, and coming before the duration check it
  // also puts the node back after the last shaken frame.
  node.position = originalPos;
  node.rotation = 0;
  if (shakeDuration <= 0) return;
  node.position += Random::Looks().InsideUnitSphere() * shakeAmount;
  node.rotation = Random::Looks().Value() * shakeAmount;
  shakeDuration -= Time::Delta();
  shakeAmount -= kDecayPerSecond * Time::Delta();
}

}  // namespace ember
