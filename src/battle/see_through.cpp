#include "battle/see_through.h"

#include "battle/in_game_manager.h"
#include "engine/render/camera.h"
#include "fight/base_character.h"

namespace ember {
namespace {

constexpr Vec2 kTrunk{16, 40};  // A control that covers only a hand or a foot stays solid.
constexpr float kFaded = 0.5f;
constexpr float kPace = 0.15f;  // Of the way left, each step.

}  // namespace

void SeeThrough::OnLateFrame() {
  const InGameManager* battle = InGameManager::Existing();
  const Camera* camera = Camera::Main();
  if (!battle || !battle->npcP2 || !camera) return;
  const Rect covered = camera->WorldToCanvas().Inverse().Bounds(GetNode().WorldRect());
  const auto hides = [&](const BaseCharacter& fighter) {
    return covered.Overlaps(Rect::Around(fighter.Position(), kTrunk));
  };
  GetNode().alpha = Lerp(GetNode().alpha, hides(*battle->playerP1) || hides(*battle->npcP2) ? kFaded : 1.f, kPace);
}

}  // namespace ember
