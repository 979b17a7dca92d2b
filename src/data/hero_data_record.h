// One playable hero: its row of the hero table, and the way to its stored progress. The row never changes, so the
// operations that store progress are const. A step is one rank-up; the per-step lists have an entry for step 0 too.
#pragma once

#include <string>
#include <vector>

#include "core/game_enums.h"
#include "data/zq_data_table.h"

namespace ember {

class Record;

struct HeroDataRecord {
  enum class Option { Ultimate_Skill, Damge, HP, Speed, KI };

  struct FeatureAtLevel {
    Option idOption{};
    float percent = 0;  // A fraction: 0.05 adds a twentieth.
    bool isAllHeroes = false;
    int Level_Require = 0;  // Counted from 1.

    void Read(const Record& record);
  };

  struct ButtonSkillSprite {
    std::string normal, locked, locked_LV;

    void Read(const Record& record);
  };

  struct Rankup {
    std::vector<int> MAX_LEVELUP{30, 40, 50, 50, 50};
    std::vector<int> MAX_KI{150, 200, 250, 300, 350};
    std::vector<int> StoneRequire{10, 20, 30, 40, 50};
    std::vector<int> VideoRequire{0, 0, 0, 0, 0};

    void Read(const Record& record);
  };

  std::string name, saveKey, levelData;
  std::vector<std::string> skin_name;
  bool useLevelDataWithRank = false;
  std::vector<std::string> levelDataWithRanks;
  std::vector<FeatureAtLevel> feature_atlevel;
  // Names of sprites. A locked portrait is the first portrait, which the screens tint dark.
  std::string spriteLocked, spriteLocked2;
  std::vector<std::string> sprite_avatar, sprite_avatar2;
  ButtonSkillSprite btnKameSprite, btnUltraSprite;
  bool useIconSkillWithRank = false;
  std::vector<ButtonSkillSprite> btnKameSprites, btnUltraSprites;
  std::vector<ERank> ranks;
  int MaxLevel = 0;         // The highest level index.
  int MaxLevel_UpRank = 0;  // Ten times the number of steps.
  bool isUnockDefault = false;
  Rankup rankup;

  bool getUnlocked() const;
  void setUnlocked() const;

  int getLevel() const;  // From 0.
  void AddLevel() const;
  int getMaxLevel_1() const { return MaxLevel + 1; }
  bool isShowUpgrade() const { return getUnlocked() && getLevel() < MaxLevel; }

  int getRank_Upped() const;
  int getMaxRank_Upped() const { return MaxLevel_UpRank / 10; }
  void OnUpRank() const;
  bool isShowRankup() const { return isShowUpgrade() && getRank_Upped() < getMaxRank_Upped(); }

  // The "next" accessors throw std::out_of_range where the table has no entry for a further step.
  ERank getRank() const { return ranks.at(getRank_Upped()); }
  ERank getRankNext() const { return ranks.at(getRank_Upped() + 1); }
  ERank getMaxRank() const { return ranks.at(getMaxRank_Upped()); }
  int getMaxLevel_RankCurrent() const { return rankup.MAX_LEVELUP.at(getRank_Upped()); }
  int getMaxLevel_RankNext() const { return rankup.MAX_LEVELUP.at(getRank_Upped() + 1); }
  int GetKI_RankCurrent() const { return rankup.MAX_KI.at(ShownStep()); }
  int GetKI_RankNext() const { return rankup.MAX_KI.at(getRank_Upped() + 1); }

  // What the next step takes.
  int IDStoneRequire() const { return ToInt(ranks.at(0)) + getRank_Upped() - 1; }
  int ValueStoneRequire() const { return rankup.StoneRequire.at(getRank_Upped()); }
  int VideoCount() const { return rankup.VideoRequire.at(getRank_Upped()); }
  bool isRankUpVideo() const { return VideoCount() > 0; }
  std::string strKeyVideoCount() const;

  const std::string& getLevelData() const;
  const std::string& getSkin() const { return skin_name.at(getRank_Upped()); }
  const std::string& getSprite(bool isSkipLock) const;
  const std::string& getSprite2(bool isSkipLock) const;
  std::string OnGetAvatarRankCurrent() const { return AvatarAt(getRank_Upped()); }
  std::string OnGetAvatarRankNext() const { return AvatarAt(getRank_Upped() + 1); }  // Empty after the last step.

  const std::string& PrimaryKey() const { return name; }
  void Read(const Record& record, int row);

 private:
  int ShownStep() const { return getUnlocked() ? getRank_Upped() : 0; }
  std::string AvatarAt(int step) const;

  std::string unlockKey, levelKey, rankKey;
};

using ConfigHeroData = ZQDataTable<HeroDataRecord>;

}  // namespace ember
