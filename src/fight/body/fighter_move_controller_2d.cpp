/*
 * Moves a fighter in two ways: each frame applies gravity and then measures the contacts, while
 * move and moveATK carry out steps asked for by callers. Those steps are first cut to the allowed
 * space, and an attack step is then cut again at the opponent. Both paths change the same node
 * position, so contacts reflect a step once the next FindContacts has run.
 */
#include "fight/body/fighter_move_controller_2d.h"

#include "battle/camera_fx_handle.h"
#include "battle/map_info.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kCheckMapValue = 2;    // This near to an edge of the map counts as touching it.
// Must stay below kCheckMapValue: at 1.99 a standing fighter is within 2 of the ground and counts
// as grounded, while at 2 they would not.
constexpr float kSpaceGround = 1.99f;  // A standing fighter hovers this far above the ground line.
constexpr float kDashOffset = 20;

// Cuts a step so that a body reaching `half` each way from `position` does not end beyond the edge it moves towards.
// One who is beyond it already, as after a close-up, stays where they are.
float StepWithin(float step, float position, float half, float low, float high) {
  // With a step of 5, position 90, half 3 and an edge at 95, there is room for 2, so the step
  // becomes 2.
  if (step > 0) return std::clamp(high - half - position, 0.f, step);
  if (step < 0) return std::clamp(low + half - position, step, 0.f);
  return 0;
}

}  // namespace

void FighterMoveController2D::Bind(Binder& fields) {
  fields.Read("EnemyMask", [&](std::string_view name) { EnemyMask = Layer(name); });
  fields.Required("colliderSize", colliderSize);
  fields.Required("gravity", gravity);
  fields.Required("maxForce", maxForce);
  fields.Child("BODY", bodyBoxCollider);
}

void FighterMoveController2D::OnCreate() { mapInfo = &MapInfo::Current(); }

void FighterMoveController2D::SetJump(bool jump) {
  _isJumping = jump;
  _jumpForce = jump ? maxForce : 0;
}

float FighterMoveController2D::StandingHeight() const { return mapInfo->ground + colliderSize.y * 0.5f + kSpaceGround; }

float FighterMoveController2D::HeightAboveFloor() const { return GetNode().position.y - StandingHeight(); }

void FighterMoveController2D::OnFrame() {
  if (Time::Delta() == 0) return;
  // The fall comes first so that contacts describe the new height, and the landing action comes
  // last so that it sees both up to date.
  Fall();
  FindContacts();
  if (becameGroundedThisFrame() && becameGroundedAction) becameGroundedAction();
}

void FighterMoveController2D::Fall() {
  float& y = GetNode().position.y;
  const float standing = StandingHeight();
  // Being above the standing height is enough, so gravity also pulls down a fighter whom a move
  // carried up without a jump.
  _isJumping = y > standing || _jumpForce > 0;
  if (_isJumping) {
    // With a force of 100, gravity of 200 and a frame of 0.1 seconds, the fighter rises 10 and the
    // force drops to 80.
    y += Time::Delta() * _jumpForce;
    _jumpForce -= gravity * Time::Delta();
    // Landing clears the force, or the speed of this fall would carry over into the next one.
    if (y <= standing) SetJump(false);
  }
  y = std::max(y, standing);
}

void FighterMoveController2D::FindContacts() {
  const Rect body = Rect::Around(GetNode().position, colliderSize);
  const MapInfo& map = *mapInfo;
  CharacterCollisionState2D& state = collisionState;
  // Has to be saved before below is overwritten, or a landing could not be told from standing.
  state.wasGroundedLastFrame = state.below;
  state.below = body.min.y - map.ground < kCheckMapValue;
  state.above = map.sky - body.max.y < kCheckMapValue;
  state.left = body.min.x - map.left < kCheckMapValue;
  state.right = map.right - body.max.x < kCheckMapValue;
  state.becameGroundedThisFrame = state.below && !state.wasGroundedLastFrame;
}

void FighterMoveController2D::move(Vec2 delta) { Translate(KeptInBounds(delta)); }

void FighterMoveController2D::moveATK(Vec2 delta) { Translate(moveEnemy(KeptInBounds(delta))); }

void FighterMoveController2D::Translate(Vec2 step) {
  GetNode().position += step;
  // With no time passing the division is impossible, and velocity keeps its last value.
  if (Time::Delta() > 0) velocity = step / Time::Delta();
}

Vec2 FighterMoveController2D::KeptInBounds(Vec2 delta) const {
  const CameraFxHandle& camera = CameraFxHandle::I();
  const MapInfo& map = *mapInfo;
  // The camera's space limits the sides and the top; the lower limit is the map's ground in either
  // case.
  const Rect space = camera.skipUseFightSpace ? map.Bounds() : camera.FightSpace();
  const Vec2 position = GetNode().position, half = bodyBoxCollider->size * 0.5f;
  return {StepWithin(delta.x, position.x, half.x, space.min.x, space.max.x),
          StepWithin(delta.y, position.y, half.y, map.ground, space.max.y)};
}

Vec2 FighterMoveController2D::moveEnemy(Vec2 delta) const {
  const float length = glm::length(delta), halfWidth = bodyBoxCollider->size.x * 0.5f;
  if (length == 0) return delta;
  // The ray starts at the middle of the body, so it reaches half a width further than the step. A
  // zero step has returned already, as it has no direction.
  const CastHits hits = Physics::RayCast(GetNode().position, delta / length, length + halfWidth, EnemyMask);
  if (hits.empty()) return delta;
  // For a step of 10, a half width of 4 and a hit at 9, the body may go 5, so the step is halved.
  // One already touching does not move.
  return delta * (std::max(hits.front().distance - halfWidth, 0.f) / length);
}

Vec2 FighterMoveController2D::CalDashPosition() {
  const float x = Random::Rules().Range(-1.f, 1.f);
  const float y = Random::Rules().Range(-1.f, 1.f);
  // Only the direction is random: a draw of (0.3, 0.4) becomes (12, 16), which is 20 long.
  return Normalized({x, y}) * kDashOffset;
}

}  // namespace ember
