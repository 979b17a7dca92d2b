// Runs a battle scene: places the stage and the two fighters, opens the fight, counts its time, and records how it
// ended. It lives with the scene, and serves every mode. See docs/battle.md.
#pragma once

#include <vector>

#include "core/scene_singleton.h"

namespace ember {

class BaseCharacter;
class FxSkill;
class MapInfo;

class InGameManager final : public SceneSingleton<InGameManager> {
 public:
  static constexpr int sMaxReborn = 1;

  Ref<MapInfo> currentMap;
  Ref<BaseCharacter> playerP1, npcP2;  // Null until the scene's first frame.
  bool isMute = false;                 // Sound was off when the scene woke.
  int RebornCounter = 0;               // Revives offered in this fight.
  bool isFighting = false;             // Input is read and the time is counted.
  bool hideLoading = false;            // The curtain has been told to lift.
  bool pause = false;
  float fightTime = 0;

  static float ReviveShare();  // Of the full health, with which a revived hero rises.

  Routine IEStartGame();  // Charge, banner, go.
  void OfferRevive();     // The offer ends in Reborn, or in InGameGUI::ActEndFight.
  void Reborn();
  void BattleEnd(bool isWin);  // Only the first call counts.
  void CreateNewNpcEnemy();
  void Abandon();      // The player is leaving: no blow may decide the fight behind the curtain.
  void ChangeScene();  // To the main scene.

  void OnPause();
  void OnResume();

  void OnHightLightSkill(bool isPlayer, bool isShow);
  bool isHightLightSkill() const;

  void Bind(Binder& fields) override;

 private:
  using Component::OnPause;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDeactivate() override;

  void InitBattle();
  void PlaceMap();
  void CreateNpc(Vec2 position);
  void RestoreTeamOrder();
  Routine StartFight();
  Routine SpawmNewNpc();

  Ref<FxSkill> fxSkill;
  std::vector<int> heroes, opponents;  // In the order in which they began; switching rotates the selection.
  bool decided = false;
};

}  // namespace ember
