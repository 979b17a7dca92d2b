/*
 * Poses a rig's bones and draws its slots on them. Strike samples the playback into `pose`, and
 * Solve turns that into `world`, one transform per bone, going from parents to children. On the
 * way Reach bends limbs towards their targets and Trail swings bones behind the motion, which it
 * reads from `recent` and `earlier`. Drawing reads `pose` and `world` as the last Strike left
 * them, so a Strike has to come first.
 */
#include "engine/skeleton/figure.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace ember {
namespace {

constexpr float kMaxStretch = 1.22f;  // Of a limb whose target is out of reach.
constexpr float kMoment = 0.07f;      // Seconds of motion that drag a trailing bone.
constexpr float kLinksPerMoment = 4;
constexpr float kMaxPull = 1.4f;  // In lengths of the trailing bone.
constexpr float kFlutterHertz = 1.3f, kFlutterLag = 0.24f;
constexpr float kGust = 0.5f, kGustHertz = 5;  // The faster flutter that speed adds.
constexpr int kStripsPerLink = 3;

Vec2 LeftOf(Vec2 v) { return {-v.y, v.x}; }

// A bone of the given length, hanging down, turned and stretched to run between two points.
Affine Span(Vec2 from, Vec2 to, float length) { return {LeftOf(Normalized(to - from)), (from - to) / length, from}; }

}  // namespace

void Figure::Strike(const Playback& playback, const std::optional<Air>& air) {
  // The two past moments go through the same `pose` and `world` as the present one, so each is
  // copied away and the present is solved last. They are solved without air, as Trail needs them
  // before it can run.
  const bool trailing = air && rig->trails;
  if (trailing) {
    Sample(playback, 2 * kMoment);
    Solve(std::nullopt);
    earlier = world;
    Sample(playback, kMoment);
    Solve(std::nullopt);
    recent = world;
  }
  Sample(playback, 0);
  Solve(air);
}

void Figure::Sample(const Playback& playback, float secondsAgo) {
  pose = rig->rest;
  playback.Sample(secondsAgo, pose, scratch);
}

Vec2 Figure::PositionInParent(int bone) const {
  const Bone& data = rig->bones[bone];
  // The parent's build stretches the distance set in the rig, but not the offset that the
  // animation adds.
  return data.position * skin->build[data.parent] + pose.Offset(bone);
}

void Figure::Solve(const std::optional<Air>& air) {
  world.resize(rig->bones.size());
  world[0] = Affine::From(pose.Offset(0) * skin->scale, pose.Angle(0), pose.Scale(0) * skin->scale);
  for (int i = 1; i < static_cast<int>(world.size()); ++i) {
    const Bone& bone = rig->bones[i];
    // An upright bone takes its axes from its grandparent and, on the next line, its origin from
    // its parent. Under the root both are the root, whose parent index is 0.
    Affine frame = world[bone.upright ? rig->bones[bone.parent].parent : bone.parent];
    frame.origin = world[bone.parent].Point(PositionInParent(i));
    world[i] = frame * Affine::From(Vec2{0}, bone.angle + pose.Angle(i), bone.scale * pose.Scale(i));
    // Reach rewrites the two bones above this one as well. A bone that hangs from either of them
    // follows the bend if it is listed after the limb's end; one listed before has already been
    // placed.
    if (bone.reach) Reach(i);
    if (bone.trail && air) Trail(i, *air);
  }
}

void Figure::Reach(int end) {
  const Bone::Reach& reach = *rig->bones[end].reach;
  const int lower = rig->bones[end].parent, upper = rig->bones[lower].parent;
  const Affine& frame = world[rig->bones[upper].parent];
  const Affine target = frame.Inverse() * world[reach.target];
  // Limb bones hang down, so the child's y is negative and its negation is the length.
  const float upperLength = -PositionInParent(lower).y, lowerLength = -PositionInParent(end).y;
  const float length = upperLength + lowerLength;

  const Vec2 root = PositionInParent(upper);
  const Vec2 direction = Normalized(target.origin - root);
  // With lengths of 30 and 20 the distance stays between 10.01 and 61: no nearer than the folded
  // limb allows, and no further than it may stretch.
  const float distance =
      std::clamp(glm::distance(root, target.origin), std::abs(upperLength - lowerLength) + 0.01f, length * kMaxStretch);
  // Out of reach, the stretch is shared in proportion: at 60, lengths of 30 and 20 put the joint
  // at 36, and `aside` becomes 0. Within reach, the law of cosines places it: at 40, 26.25 along
  // and about 14.5 aside.
  const float along =
      distance >= length
          ? distance * upperLength / length
          : (distance * distance + upperLength * upperLength - lowerLength * lowerLength) / (2 * distance);
  // The target's x scale swings the joint through to the other side, foreshortening the limb on the way.
  const float aside =
      std::sqrt(std::max(0.f, upperLength * upperLength - along * along)) * reach.bend * pose.Scale(reach.target).x;
  const Vec2 joint = root + direction * along + LeftOf(direction) * aside;
  const Vec2 tip = root + direction * distance;

  world[upper] = frame * Span(root, joint, upperLength);
  world[lower] = frame * Span(joint, tip, lowerLength);
  // A level end reads the target's y axis, because the x axis shrinks and flips with the x scale
  // that swings the joint.
  const float angle =
      reach.level ? AngleOf(-LeftOf(target.y)) : AngleOf(LeftOf(tip - joint)) + pose.Angle(reach.target);
  world[end] = frame * Affine::From(tip, angle + pose.Angle(end), pose.Scale(end));
}

void Figure::Trail(int bone, const Air& air) {
  const Bone::Trail& trail = *rig->bones[bone].trail;
  int anchor = bone;
  // Climbs to the first trailing bone of the chain, so that all its links answer to the same
  // motion.
  for (int i = 0; i < trail.link; ++i) anchor = rig->bones[anchor].parent;

  // The further down a chain, the older the motion that a link answers to.
  const auto link = static_cast<float>(trail.link);
  // Link 0 feels the latest moment, link 2 an even mix, and link 4 and beyond the moment before.
  const Vec2 motion = Lerp(world[anchor].origin - recent[anchor].origin, recent[anchor].origin - earlier[anchor].origin,
                           Clamp01(link / kLinksPerMoment));
  const Vec2 tip = world[bone].Vector(trail.tip);
  const float length = glm::length(tip);
  // A tip at the bone's own origin has no direction to swing, and its length is a divisor below.
  if (length == 0) return;
  Vec2 drag = -(motion + air.velocity * kMoment) * trail.drag;
  // A push from the tip's side would fold the bone over, to either side from one frame to the next.
  drag -= tip * (std::min(0.f, glm::dot(drag, tip)) / (length * length));
  const float pull = std::min(glm::length(drag) / length, kMaxPull);
  const Vec2 wanted = tip + Normalized(drag) * pull * length - Vec2{0, trail.weight * skin->scale};

  // Each link runs 0.24 of a cycle behind the one above, so the flutter travels down the chain.
  const double cycles = air.time * kFlutterHertz - link * kFlutterLag;
  const float flutter = Oscillation(cycles) + pull * kGust * Oscillation(air.time * kGustHertz - link * kFlutterLag);
  // The turn is made about the node's origin and would carry the bone away, so its own origin is
  // put back afterwards.
  const Vec2 origin = world[bone].origin;
  world[bone] = Affine::From(Vec2{0}, AngleOf(wanted) - AngleOf(tip) + flutter * trail.flutter) * world[bone];
  world[bone].origin = origin;
}

Affine Figure::SlotTransform(int slot) const {
  const int bone = rig->slots[slot].bone;
  // The build is applied here and not in `world`, so a bone's sprites grow without its children
  // inheriting the size.
  const Vec2 size = skin->build[bone];
  return world[bone] * Affine{{size.x, 0}, {0, size.y}, {0, 0}} * rig->slots[slot].place;
}

const Sprite* Figure::SlotSprite(int slot) const {
  return pose.parts[slot] == kNoPart || pose.Tint(slot).a == 0 ? nullptr : skin->sprites[pose.parts[slot]];
}

void Figure::Draw(Painter& painter, const Look& look) const {
  for (int i = 0; i < static_cast<int>(rig->slots.size()); ++i) {
    const Sprite* sprite = SlotSprite(i);
    if (!sprite) continue;
    const Slot& slot = rig->slots[i];
    const Color color = look.tint * pose.Tint(i) * (look.flat ? Color{} : skin->colors[i]);
    if (slot.links > 1)
      DrawBent(painter, *sprite, slot, color, look);
    else
      painter.DrawSprite(*sprite, look.place * SlotTransform(i), color, look.additive || slot.additive);
  }
}

void Figure::DrawBent(Painter& painter, const Sprite& sprite, const Slot& slot, Color color, const Look& look) const {
  // The first link's length stands for all of them, and the links are the bones numbered on from
  // the slot's.
  const float linkLength = PositionInParent(slot.bone + 1).x;
  // A point between the middles of two links is shared between them, which rounds the corner.
  const auto corner = [&](Vec2 fraction) {
    const Vec2 point = (sprite.quad.min + sprite.quad.Size() * fraction - sprite.pivot) * skin->build[slot.bone];
    // Counted in links from the middle of the first: with links of 10, x = 12 gives 0.7, which is
    // 0.7 of the way from link 0 to link 1.
    const float along = std::clamp(point.x / linkLength - 0.5f, 0.f, static_cast<float>(slot.links - 1));
    // The far end belongs to the last pair, so that `link + 1` stays on the chain.
    const int link = std::min(static_cast<int>(along), slot.links - 2);
    const auto on = [&](int i) {
      return world[slot.bone + i].Point(point - Vec2{linkLength * static_cast<float>(i), 0});
    };
    const Vec2 position = Lerp(on(link), on(link + 1), along - static_cast<float>(link));
    return Painter::Corner{look.place.Point(position), sprite.uv.min + sprite.uv.Size() * fraction, color};
  };

  const int strips = slot.links * kStripsPerLink;
  std::array<Painter::Corner, 4> quad{};
  for (int i = 0; i <= strips; ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(strips);
    // The right edge of the last strip becomes the left edge of this one, leaving no gap. The
    // first pass has just one edge, so it draws nothing.
    quad = {quad[1], corner({x, 0}), corner({x, 1}), quad[2]};
    if (i > 0) painter.DrawQuad(&sprite, quad, look.additive || slot.additive);
  }
}

}  // namespace ember
