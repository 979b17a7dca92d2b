/*
 * Lowers this node every late frame by the part of the view that the floor takes up, and gives
 * that drop back as the higher of the two fighters rises.
 */
#include "battle/floor_room.h"

#include <algorithm>

#include "battle/in_game_manager.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "fight/base_character.h"

namespace ember {
namespace {

constexpr float kRigMargin = 20;                  // How far below the ground the rig looks by itself.
constexpr float kLiftFrom = 45, kLiftUpTo = 115;  // Heights of a fighter's middle.
constexpr float kLiftSeconds = 0.09f;

float WantedLift() {
  const InGameManager* battle = InGameManager::Existing();
  // Testing npcP2 covers both fighters, since the manager creates playerP1 first.
  if (!battle || !battle->npcP2) return 0;
  const float highest = std::max(battle->playerP1->Position().y, battle->npcP2->Position().y);
  // A highest middle of 80 gives (80 - 45) / 70 = 0.5.
  return Clamp01((highest - kLiftFrom) / (kLiftUpTo - kLiftFrom));
}

}  // namespace

void FloorRoom::Bind(Binder& fields) { fields.Child("mainCamera", camera); }

void FloorRoom::OnLateFrame() {
  if (Time::Delta() > 0) lift = SmoothDamp(lift, WantedLift(), liftSpeed, kLiftSeconds, Time::Delta());
  // At a camera size of 100 the drop is 44 - 20 = 24, or 12 with a lift of 0.5; the max keeps a
  // close zoom from raising the view.
  GetNode().position.y = -std::max(kShare * camera->orthographicSize - kRigMargin, 0.f) * (1 - lift);
}

}  // namespace ember
