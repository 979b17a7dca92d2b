// What the player sees around the fighters: the two displays, the banners, and the sequences from the last blow to the
// result popup. It lives with the battle scene. All its waits are in game time.
#pragma once

#include <vector>

#include "core/scene_singleton.h"

namespace ember {

class ClipAnimation;
class Hub;
class ResultPopup;

class InGameGUI final : public SceneSingleton<InGameGUI> {
 public:
  Ref<Hub> p1Hub, p2Hub;
  Ref<Node> menuBtn;              // Shown while the fight may be paused.
  Ref<Node> pushBtn;              // Shown during a beam clash.
  bool startShowDeadOne = false;  // The fighter who fell last has reached the floor.

  void GetReadyFX();  // While the fighters charge.
  void ReadyFX();     // The banner that opens the fight.
  void WinFX();
  void LoseFX();
  void HideAll();  // The "you win" and "you lose" pictures.

  void ActEndFight(bool isPlayerWin);  // Only the first call counts.
  void ActShowNewEnemy();
  bool HasEnded() const { return ended; }

  // Around big moves and the replacement of a team member. The tutorial's lessons keep everything in view.
  void OnShowUI() { ScaleAllUI(1); }
  void OnHideUI() { ScaleAllUI(0); }

  void OnPause();

  void Bind(Binder& fields) override;

 private:
  using Component::OnPause;

  void OnFirstFrame() override;
  void OnFrame() override;

  void ScaleAllUI(float scale);
  Routine Verdict(bool isWin);
  Routine ShowLoserThenWinner(bool isPlayerWin);
  Routine ActPlayerWin();
  Routine ActNPCWin();
  Routine ShowUntilClosed(Ref<Node> offer);
  Routine ShowNewEnemy();
  void ShowResult(ResultPopup* popup);

  Ref<ClipAnimation> skePlay;
  Ref<ResultPopup> popupWin, popupWin3vs3, popupLose;
  Ref<Node> winImg, loseImg, objLuckyCard, objFreeSpin, tfControl;
  std::vector<Ref<Node>> tfAllUI;
  bool ended = false;
};

}  // namespace ember
