/*
 * Draws a prize by weight and then turns the disc to the wedge that holds it, so the animation
 * follows the result and never decides it. SetWedges() has to come before a spin, as rewards and
 * chances share the wedge as their index. Spin() runs the sequence from draw to payout, and
 * isSpinning bars a second spin and the idle sway meanwhile.
 */
#include "shop/luck/prize_wheel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/audio_manager.h"
#include "core/weighted_draw.h"
#include "engine/base/ease.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "shop/rewards/reward_dialog.h"
#include "ui/pending_reward.h"

namespace ember {
namespace {

constexpr float kWedgeDegrees = 360.f / PrizeWheel::kWedgeCount;
constexpr float kSpinSeconds = 5.5f, kRestSeconds = 0.5f;
constexpr float kSwayDegrees = 10, kSwaySeconds = 3;
constexpr float kPegReach = 7, kPointerFlick = 24;  // Degrees of the wheel, and of the pointer.

constexpr std::array kSlowDowns{Ease::OutSine,  Ease::OutQuad, Ease::OutCubic,
                                Ease::OutQuart, Ease::OutExpo, Ease::OutCirc};
constexpr int kQuinticSlowDown = kSlowDowns.size();

// The index just past the table picks the quintic curve, which is computed here.
float SlowedDown(int curve, float t) {
  return curve == kQuinticSlowDown ? 1 - std::pow(1 - t, 5.f) : Eased(kSlowDowns.at(curve), t);
}

float SwayAt(double time) {
  // A triangle wave from 0 to 1 and back in 6 seconds, smoothed below so the disc slows at both
  // ends: -10 degrees at second 0, 0 at 1.5 and 10 at 3.
  const auto p = static_cast<float>(1 - std::abs(std::fmod(time / kSwaySeconds, 2) - 1));
  return Lerp(-kSwayDegrees, kSwayDegrees, p * p * (3 - 2 * p));
}

// The pegs between the wedges push the pointer aside as they pass.
float PointerAngleAt(float wheelAngle) {
  // The remainder is the distance from the nearest wedge centre, and pegs lie half a wedge from
  // it. At a peg the pointer leans 24 degrees, at 3.5 degrees away 12, and from 7 on not at all.
  const float fromPeg = kWedgeDegrees / 2 - std::abs(std::remainder(wheelAngle, kWedgeDegrees));
  return kPointerFlick * std::max(0.f, 1 - fromPeg / kPegReach);
}

}  // namespace

void PrizeWheel::Bind(Binder& fields) {
  fields.Sibling(clips);
  fields.Child("wheelDisc", RotateObject);
  fields.Child("wheelPointer", pointer);
  fields.Child("wheelWinner", winnerLight);
  fields.Children("wheelPrize", cardItem, kWedgeCount);
  fields.Value("sways", sways);
}

void PrizeWheel::SetWedges(std::span<const Wedge> clockwise) {
  rewards.clear();
  chances.clear();
  for (const Wedge& wedge : clockwise) {
    rewards.push_back(wedge.reward);
    chances.push_back(wedge.chance);
  }
  FillSlots(cardItem, rewards);
}

int PrizeWheel::GetID_Reward() const { return WeightedDraw(chances); }

int PrizeWheel::WedgeUnderPointer() const {
  const auto steps = static_cast<int>(std::lround(RotateObject->rotation / kWedgeDegrees));
  // Spins leave a negative rotation, for which % gives a negative result; adding the count brings
  // it into range, so -1 becomes the last wedge.
  return (steps % kWedgeCount + kWedgeCount) % kWedgeCount;
}

void PrizeWheel::OnFrame() {
  if (sways && !isSpinning) RotateObject->rotation = SwayAt(Time::Now());
}

void PrizeWheel::RequestSpin(std::string location, OnPaid onPaid) {
  // A request during a spin is dropped, and its onPaid is not called.
  if (!isSpinning) Start(Spin(std::move(location), std::move(onPaid)));
}

Routine PrizeWheel::Spin(std::string location, OnPaid onPaid) {
  const int wedge = GetID_Reward();
  const Reward prize = rewards.at(wedge);
  // Created before the first wait, so the prize is on record while the wheel still turns.
  const PendingReward owed(*this, prize, location);
  isSpinning = true;
  PlaySound(MenuSoundIndex::SPIN);
  clips->Play("Spin");
  co_await TurnTo(wedge);

  winnerLight->rotation = -kWedgeDegrees * static_cast<float>(wedge);
  clips->Play("Win");
  co_await Seconds(kRestSeconds);

  // Cleared before onPaid, so the callback finds the wheel ready for another spin.
  isSpinning = false;
  const bool isX2 = prize.item != RewardKind::HERO && prize.item != RewardKind::TICKET_SPIN;
  // The callback gets a null dialog when HandOver() returns false, so it has to test the pointer.
  onPaid(prize, owed.HandOver() ? ShowRewardDialog(prize, location, isX2) : nullptr);
}

Routine PrizeWheel::TurnTo(int wedge) {
  Random& random = Random::Rules();
  const int jitter = random.Range(-10, 10), turns = random.Range(12, 18);
  const int curve = random.Range(0, kQuinticSlowDown + 1);
  // Drops whole turns left from earlier spins, so that they don't add to the distance of this one.
  const float from = std::remainder(RotateObject->rotation, 360.f);
  // The whole turns, 12 to 17, don't change where the disc rests; the jitter of -10 to 9 degrees
  // moves it off the centre. That has to stay under half a wedge, or WedgeUnderPointer() would
  // name a neighbour.
  const float to = kWedgeDegrees * static_cast<float>(wedge) - static_cast<float>(jitter + 360 * turns);
  for (float elapsed = 0; elapsed < kSpinSeconds;) {
    co_await NextFrame();
    // The cap makes the last step land on the end of the curve, however long the frame was.
    elapsed = std::min(elapsed + Time::Delta(), kSpinSeconds);
    RotateObject->rotation = Lerp(from, to, SlowedDown(curve, elapsed / kSpinSeconds));
    pointer->rotation = PointerAngleAt(RotateObject->rotation);
  }
}

}  // namespace ember
