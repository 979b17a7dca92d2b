/*
 * Steers the camera rig from the places of the two fighters. SetP stores them with the current
 * map; after that each late frame eases the size, then the position, towards a target, and
 * measures the fight space from the result. CloseUp and ResetShow move nothing themselves: they
 * set the flags and sizes that the targets are worked out from.
 */
#include "battle/camera_fx_handle.h"

#include "battle/camera_shake.h"
#include "battle/in_game_manager.h"
#include "battle/map_info.h"
#include "core/play_state.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kSlowMotion = 0.5f;
constexpr float kTutorialZoomOut = 1.2f;
constexpr float kSideInset = 5, kTopInset = 20;  // How far inside the view the first subject is kept.
constexpr float kMapMargin = 20;                 // How far the view may pass the map's edges.

// A game that stands still does so for the pause view or the revive offer, and they start it again.
void SetGameSpeed(float scale) {
  if (Time::Scale() != 0) Time::SetScale(scale);
}

// Halfway between a and b; or, while b is out of view, as far towards b as keeps a in it.
float Between(float a, float b, float centre, float half, float inset) {
  // With a at 0, b at 200, the centre at 50, half 100 and inset 5, b is out of view. The result is
  // 95: the view then spans -5 to 195 and holds a 5 inside its left edge.
  if (std::abs(b - centre) <= half) return (a + b) / 2;
  return a > b ? a - half + inset : a + half - inset;
}

float InsideMap(float centre, float half, float low, float high) {
  // For a map from -200 to 200 and a half of 100, the centre stays within -120 and 120. If the
  // view is wider than the map with both margins, the high edge wins, as its limit is applied
  // last.
  return std::min(std::max(centre, low - kMapMargin + half), high + kMapMargin - half);
}

}  // namespace

void CameraFxHandle::Bind(Binder& fields) {
  fields.Required("orthographicSizeStart", orthographicSizeStart);
  fields.Required("orthographicSizeMin", orthographicSizeMin);
  fields.Required("orthographicSizeMax", orthographicSizeMax);
  fields.Value("minCamWidth", minCamWidth);
  fields.Value("maxCamWidth", maxCamWidth);
  fields.Required("smoothChangeSize", smoothChangeSize);
  fields.Required("smoothShowP1", smoothShowP1);
  fields.Required("smoothMove", smoothMove);
  fields.Required("smoothMoveP1", smoothMoveP1);
  fields.Child("mainCamera", mainCamera);
  shake = GetNode().GetInChildren<CameraShake>();
}

void CameraFxHandle::SetP(Node& p1, Node& p2) {
  mapInfo = &MapInfo::Current();
  playerP1 = &p1;
  npcP2 = &p2;
  ResetShow();
  if (PlayState::I().isTutorial) orthographicSizeMin *= kTutorialZoomOut;
  MeasureFightSpace();
}

void CameraFxHandle::CloseUp(bool onP1, float size, bool slow) {
  if (slow) SetGameSpeed(kSlowMotion);
  if (size > 0) _zoomSize = size;
  // In a close-up the first and second subject are the same fighter. Their distance is then 0,
  // which leaves the size at _zoomSize and the target on that fighter.
  showOnlyP1 = onP1;
  showOnlyP2 = !onP1;
}

void CameraFxHandle::ResetShow() {
  SetGameSpeed(1);
  showOnlyP1 = showOnlyP2 = false;
  _orthographicSizeMin = orthographicSizeMin;
  _zoomSize = orthographicSizeStart;
}

void CameraFxHandle::Flash() {
  // The position jumps, while the size goes on easing. SetP must have run, since the target needs
  // the fighters and the map.
  GetNode().position = CaculatorTargetPos();
  MeasureFightSpace();
}

void CameraFxHandle::ShakeNormal() {
  if (shake) shake->Shake();
}

void CameraFxHandle::ShakeShort() {
  if (shake) shake->ShakeShort();
}

void CameraFxHandle::OnLateFrame() {
  const float dt = Time::Delta();
  if (!playerP1 || !npcP2 || dt == 0 || !InGameManager::I().hideLoading) return;
  float& size = mainCamera->orthographicSize;
  // The size comes first because the position's target depends on HalfView, which reads the size
  // just set. The fight space is measured last, from both.
  size = SmoothDamp(size, TargetSize(), smoothOrthographic, IsCloseUp() ? smoothShowP1 : smoothChangeSize, dt);
  Vec2& position = GetNode().position;
  position = SmoothDamp(position, CaculatorTargetPos(), _smoothVelo, IsCloseUp() ? smoothMoveP1 : smoothMove, dt);
  MeasureFightSpace();
}

Vec2 CameraFxHandle::HalfView() const { return Vec2{Screen::Aspect(), 1} * mainCamera->orthographicSize; }

float CameraFxHandle::TargetSize() const {
  const float apart = std::abs(FirstSubject().x - SecondSubject().x);
  // With the default widths of 180 and 400, fighters 290 apart give 0.5, halfway between the
  // nearest and the largest size. Equal widths would divide by zero and so count as no zoom.
  const float zoom = minCamWidth == maxCamWidth ? 0 : Clamp01((apart - minCamWidth) / (maxCamWidth - minCamWidth));
  // The fight's own minimum holds only while fighting without a close-up; otherwise _zoomSize
  // does.
  const float nearest = InGameManager::I().isFighting && !IsCloseUp() ? _orthographicSizeMin : _zoomSize;
  return Lerp(nearest, orthographicSizeMax, zoom);
}

Vec2 CameraFxHandle::CaculatorTargetPos() const {
  const Vec2 a = FirstSubject(), b = SecondSubject(), centre = GetNode().position, half = HalfView();
  const MapInfo& map = *mapInfo;
  return {InsideMap(Between(a.x, b.x, centre.x, half.x, kSideInset), half.x, map.left, map.right),
          InsideMap(Between(a.y, b.y, centre.y, half.y, kTopInset), half.y, map.ground, map.sky)};
}

// HalfView reaches from the centre to the edges, so it is doubled to give the full width and
// height.
void CameraFxHandle::MeasureFightSpace() { fightSpace = Rect::Around(GetNode().position, HalfView() * 2.f); }

}  // namespace ember
