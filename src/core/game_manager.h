// The state of the game between screens: the mode, who fights whom, the boosters and the view that the main scene opens
// next. It also holds the reward rules and the tables of chances. It lives for the whole run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game_config.h"
#include "core/game_enums.h"
#include "core/scene_singleton.h"
#include "data/hero_data_record.h"
#include "data/stored_value.h"

namespace ember {

enum class ViewIndex;
struct ViewParams;

class GameManager final : public SceneSingleton<GameManager> {
 public:
  GameMode gameMode = GameMode::ARCADE;
  GameDifficult gameDifficult = GameDifficult::EASY;  // Of the legacy modes; the campaign has `dif`.
  int npc = 0, npc2 = 0, npc3 = 0;                    // Rows of the fighter table.
  int map = 0;                                        // Row of the battle map table, for the legacy modes.
  int enemyAILv = 0;
  bool BoostPower = false, BoostHp = false, BoostKi = false;

  bool isWin = false, isPrefectWin = false;
  int totalBonus = 0;
  int currentHP = 0;                 // Carried into the next survival fight.
  std::vector<int> arcadeLastEnemy;  // Beaten in this survival run.

  ViewIndex defaultViewIndex{};
  std::shared_ptr<const ViewParams> viewParams;  // Used once.

  StoredInt player{"player.current", 0, 0, kHeroCount - 1};
  StoredInt player2{"player.current2", -1, -1, kHeroCount - 1};  // -1 is nobody.
  StoredInt player3{"player.current3", -1, -1, kHeroCount - 1};
  StoredInt cachePlayerStory{"story.player.current", 0, 0, kHeroCount - 1};
  StoredInt cachePlayer3vs3{"3vs3.player.current", 0, 0, kHeroCount - 1};
  StoredInt dif{"dif.current", 0, 0, kDifficultyCount - 1};

  // Names of sprites. The lists of backgrounds go by rank; spriteBluprintCardBg has two more, for coins and for gems.
  // spritesStone goes by kind and is filled up to ten: the last stands for a stone of any kind.
  std::vector<std::string> spriteChars;  // By opponent.
  std::vector<std::string> spriteRanks, spritesStone, spriteBluprintCardBg;
  std::vector<std::string> spritesBG1, spritesBG1_Locked, spritesBG2, spritesBG2_Locked;
  std::vector<Color> color_Rank;

  void Init(const Action& callback = {});

  // From screen to fight and back.
  void OnPlay();
  void PlayerWin() { isWin = true; }
  void PlayerLose() { isWin = false; }
  void ClearToMenu();
  void ClearToMenu(ViewIndex viewIndex, std::shared_ptr<const ViewParams> params = nullptr);
  void ResetNewMatch();
  void ResetVernusMatch();
  void NextEnemy();
  bool CheckEndSurvivalMode() const;
  void RandomMap();

  // The opponent.
  void RandomNewEnemy();
  void SetEnemyAI();
  int GetEnemyAILevel() const;

  // The campaign and its rewards.
  int GetTotalLevel() const;
  int GetLevelCurrent(int level, int chapter) const { return level + kLevelsPerChapter * chapter; }
  bool isLevelBoss(int level) const;
  bool isFinalBoss(int level) const;
  int GetCoinReward(int level, int chapter) const;
  int GetGemReward(int level, int chapter) const;
  int GetHeroReward(int level, int chapter) const;
  int GetTicket3vs3Reward(int /*chapter*/) const { return 1; }
  int GetGem3vs3Reward(int chapter);  // Draws, and counts what it gives.
  int GetZenieReward() const;

  // What the level features of this hero, and those that all heroes share, add to a stat.
  float GetValueBonus(int idHero, float baseValue, HeroDataRecord::Option option) const;

  // The double-gem sale.
  bool isWeekend() const;  // Saturday only.
  bool isHasX2Gem() const;
  static std::string X2GemKey(int pack) { return "packgemx2" + std::to_string(pack); }

  // Weighted draws.
  int RandomHero() const;
  int RandomStoneCommon() const;
  int RandomStoneEpic() const;
  int RandomHeroUnlock() const;
  int RandomHeroConvert(int id) const;
  int RandomTalentID() const;
  int RandomSalePack() const;  // 0 no adverts, 1 coins, 2 a combo pack; -1 when there is nothing left to offer.

  void Bind(Binder& fields) override;

 private:
  void OnCreate() override;
  void OnSceneLoaded(int index);
  bool IsCompleted(int level, int chapter) const;
};

}  // namespace ember
