#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/base/time.h"
#include "engine/render/painter.h"
#include "engine/scene/binder.h"
#include "engine/skeleton/rig_library.h"

namespace ember {
namespace {

constexpr float kLongestStep = 0.25f;  // A suspension must not replay a loop's events for all the time it took.
constexpr float kVelocityResponse = 10;
// An after-image fades out as the third after it is left: a fourth would hardly show.
constexpr float kImageLife = 0.135f, kImageInterval = 0.045f, kImageAlpha = 0.3f;
// How far a fighter must have moved from its last after-image to leave the next. A trail is left by moving: images
// on a fighter that stands still, or hardly moves, would only light it up as if it were hit.
constexpr float kImageSpacing = 12;
// Of the screen's, at which an after-image is taken: it is faint and moving, and taking it costs the software
// rasteriser a pass of its own, which this gives a quarter of the pixels.
constexpr float kImageResolution = 0.5f;

}  // namespace

void Skeleton::Bind(Binder& fields) {
  Graphic::Bind(fields);
  fields.Value("timeScale", timeScale);
  fields.Value("unscaled", unscaled);
  bool loop = true;
  fields.Value("loop", loop);
  fields.Read("skeleton", [&](std::string_view path) {
    if (!path.empty()) Load(path);
  });
  fields.Read("skin", [&](std::string_view name) {
    if (!name.empty()) SetSkin(name);
  });
  fields.Read("animation", [&](std::string_view name) {
    if (!name.empty()) track.Set(GetRig().GetAnimation(name), loop);
  });
}

void Skeleton::Load(std::string_view path) {
  const RigLibrary::Entry& entry = RigLibrary::I().Get(path);
  figure.emplace(*entry.rig, entry.rig->GetSkin(entry.skin));
  track.Reset();
  ForgetTrail();
}

void Skeleton::SetSkin(std::string_view name) { figure = Figure(GetRig(), GetRig().GetSkin(name)); }

const Rig& Skeleton::GetRig() const {
  if (!figure) throw ContentError(fmt::format("'{}' has no skeleton: name one, or Load it first", GetNode().Path()));
  return figure->GetRig();
}

Skeleton& Skeleton::Play(std::string_view animation) {
  track.Set(GetRig().GetAnimation(animation), false);
  return *this;
}

Skeleton& Skeleton::Loop(std::string_view animation) {
  track.Set(GetRig().GetAnimation(animation), true);
  return *this;
}

Skeleton& Skeleton::Then(std::string_view animation) {
  track.Queue(GetRig().GetAnimation(animation), false);
  return *this;
}

Skeleton& Skeleton::ThenLoop(std::string_view animation) {
  track.Queue(GetRig().GetAnimation(animation), true);
  return *this;
}

std::string_view Skeleton::Current() const {
  return track.Current() ? std::string_view(track.Current()->name) : std::string_view();
}

Vec2 Skeleton::BonePosition(std::string_view bone) const {
  const auto index = GetRig().FindBone(bone);
  if (!index) throw ContentError(fmt::format("skeleton '{}' has no bone '{}'", GetRig().path, bone));
  figure->Strike(track.GetPlayback());
  return GetNode().WorldTransform().Point(figure->BoneTransform(*index).origin);
}

void Skeleton::OnActivate() {
  lastPosition.reset();
  velocity = Vec2{0};
  ForgetTrail();
}

void Skeleton::OnAnimate() {
  const float dt = std::min(unscaled ? Time::UnscaledDelta() : Time::Delta(), kLongestStep) * timeScale;
  if (!figure || dt <= 0) return;
  clock += dt;
  if (figure->GetRig().trails) FeelMotion(dt);
  AgeAfterImages(dt);
  track.Advance(dt);
}

void Skeleton::OnAnimationEvent(const Animation& animation, std::string_view event) {
  onEvent.Raise(animation.name, event);
}

void Skeleton::FeelMotion(float dt) {
  const Vec2 position = GetNode().WorldPosition();
  velocity = Lerp(velocity, (position - lastPosition.value_or(position)) / dt, Clamp01(dt * kVelocityResponse));
  lastPosition = position;
}

void Skeleton::ForgetTrail() {
  afterImages = {};
  lastImageAt.reset();
}

void Skeleton::AgeAfterImages(float dt) {
  for (AfterImage& image : afterImages) image.life = std::max(0.f, image.life - dt);
  if (!leavesImages || afterImages.back().life > kImageLife - kImageInterval) return;
  const Affine place = GetNode().WorldTransform();
  if (lastImageAt && glm::distance(place.origin, *lastImageAt) < kImageSpacing) return;
  std::copy(afterImages.begin() + 1, afterImages.end(), afterImages.begin());
  afterImages.back() = {track.GetPlayback(), place, kImageLife, Painter::NewSnapshotKey()};
  lastImageAt = place.origin;
}

void Skeleton::Draw(Painter& painter) const {
  if (!figure) return;
  const Affine fromWorld = GetNode().WorldTransform().Inverse();
  for (const AfterImage& image : afterImages) {
    if (image.life == 0) continue;
    Color color = figure->GetSkin().afterImage * tint;
    color.a *= kImageAlpha * image.life / kImageLife;
    painter.DrawSnapshot(
        image.snapshot, fromWorld * image.place, color, true,
        [&](Painter& into, const Affine& place, Color tint, bool additive) {
          figure->Strike(image.playback);
          figure->Draw(into, {.place = place, .tint = tint, .additive = additive, .flat = true});
        },
        kImageResolution);
  }
  figure->Strike(track.GetPlayback(), Figure::Air{fromWorld.Vector(velocity), clock});
  figure->Draw(painter, {.place = {}, .tint = tint, .additive = additive});
}

}  // namespace ember
