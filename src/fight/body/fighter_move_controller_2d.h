// Moves a fighter: gravity, the floor, the edges of the view and of the map, and steps that stop at the opponent's
// body. The fighter's position is the middle of its body.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class BoxCollider;
class MapInfo;

struct CharacterCollisionState2D {
  bool right = false, left = false, above = false, below = false;
  bool becameGroundedThisFrame = false, wasGroundedLastFrame = false;

  bool hasCollision() const { return below || right || left || above; }
};

class FighterMoveController2D final : public Component {
 public:
  CharacterCollisionState2D collisionState;
  Vec2 velocity{0};  // Of the last step.
  Action becameGroundedAction;

  bool isGrounded() const { return collisionState.below; }
  bool becameGroundedThisFrame() const { return collisionState.becameGroundedThisFrame; }
  bool hitWall() const { return collisionState.left || collisionState.right; }
  bool hitSky() const { return collisionState.above; }
  bool isJump() const { return _isJumping; }  // In the air, for whatever reason.
  void SetJump(bool jump);
  float jumpForce() const { return _jumpForce; }  // The upward speed.
  float HeightAboveFloor() const;

  void move(Vec2 delta);
  void moveATK(Vec2 delta);  // Also stops at the opponent's body.
  static Vec2 CalDashPosition();

  void Bind(Binder& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;

  float StandingHeight() const;
  void Fall();
  void FindContacts();
  Vec2 KeptInBounds(Vec2 delta) const;
  Vec2 moveEnemy(Vec2 delta) const;
  void Translate(Vec2 step);

  Ref<MapInfo> mapInfo;
  LayerMask EnemyMask = 0;
  Vec2 colliderSize{0};
  float gravity = 0;
  float maxForce = 0;  // The upward speed at the start of a jump.
  Ref<BoxCollider> bodyBoxCollider;
  bool _isJumping = false;
  float _jumpForce = 0;
};

}  // namespace ember
