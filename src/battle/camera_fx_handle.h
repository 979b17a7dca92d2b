// The battle's camera rig; the Camera and its CameraShake hang below it. It frames both fighters, zooming out as they
// part, or closes up on one. What it shows is the fight space, which the fighters keep to. It rests until SetP and the
// end of loading, and never starts the clock of a game that stands still.
#pragma once

#include "core/scene_singleton.h"

namespace ember {

class Camera;
class CameraShake;
class MapInfo;

class CameraFxHandle final : public SceneSingleton<CameraFxHandle> {
 public:
  bool showOnlyP1 = false, showOnlyP2 = false;
  bool skipUseFightSpace = false;  // The fighters keep to the map instead.

  void SetP(Node& p1, Node& p2);
  const Rect& FightSpace() const { return fightSpace; }

  // A close-up lasts until ResetShow. A size of 0 keeps the last one; `slow` halves the game's speed.
  void ShowP1(float size = 0, bool slow = false) { CloseUp(true, size, slow); }
  void ShowP2(float size = 0, bool slow = false) { CloseUp(false, size, slow); }
  void ResetShow();
  void Flash();  // Jumps to the framing.

  void ShakeNormal();
  void ShakeShort();

  void Bind(Binder& fields) override;

 private:
  void OnLateFrame() override;

  void CloseUp(bool onP1, float size, bool slow);
  bool IsCloseUp() const { return showOnlyP1 || showOnlyP2; }
  Vec2 FirstSubject() const { return (showOnlyP2 ? npcP2 : playerP1)->position; }
  Vec2 SecondSubject() const { return (showOnlyP1 ? playerP1 : npcP2)->position; }
  Vec2 HalfView() const;
  float TargetSize() const;
  Vec2 CaculatorTargetPos() const;
  void MeasureFightSpace();

  // Sizes are half the height of the view.
  float orthographicSizeStart = 0;  // In close-ups, and before and after the fight.
  float orthographicSizeMin = 0, orthographicSizeMax = 0;
  float minCamWidth = 180, maxCamWidth = 400;  // The fighters' distances between which the camera zooms out.
  // Smoothing times of the size and the position: framing both, and in a close-up.
  float smoothChangeSize = 0, smoothShowP1 = 0;
  float smoothMove = 0, smoothMoveP1 = 0;

  Ref<Camera> mainCamera;
  Ref<CameraShake> shake;
  Ref<MapInfo> mapInfo;
  Ref<Node> playerP1, npcP2;
  Rect fightSpace;
  float _orthographicSizeMin = 0, _zoomSize = 0;  // In use until the next ResetShow.
  float smoothOrthographic = 0;
  Vec2 _smoothVelo{0};
};

}  // namespace ember
