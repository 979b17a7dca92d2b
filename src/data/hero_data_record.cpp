/*
 * Reads a hero's row from the configuration and answers for that hero's unlocking, level and rank.
 * Read fills the fields, derives names from the row number where the row gives none, and ends in
 * CheckConsistency, so that the getters can index the lists by rank. The player's progress is not
 * held in the record: it sits in the preferences under keys built from `saveKey`, which is why the
 * methods that change it are const.
 */
#include "data/hero_data_record.h"

#include <algorithm>

#include "core/play_state.h"
#include "data/row_reader.h"
#include "engine/resources/preferences.h"

namespace ember {
namespace {

void CheckConsistency(const HeroDataRecord& hero, const Record& record) {
  // getLevel clamps between 0 and MaxLevel, and std::clamp is undefined when the upper bound is
  // below the lower.
  if (hero.MaxLevel < 0 || hero.MaxLevel_UpRank < 0) record.Fail("has a negative level limit");
  // Steps count from 0, so a highest rank of 3 needs four entries. Longer lists pass.
  const std::size_t entries = hero.getMaxRank_Upped() + 1;
  const auto check = [&](std::string_view list, std::size_t size) {
    if (size < entries) record.Fail(fmt::format("needs {} entries in '{}', one for each step", entries, list));
  };
  check("ranks", hero.ranks.size());
  check("skin_name", hero.skin_name.size());
  check("sprite_avatar", hero.sprite_avatar.size());
  check("sprite_avatar2", hero.sprite_avatar2.size());
  check("MAX_LEVELUP", hero.rankup.MAX_LEVELUP.size());
  check("MAX_KI", hero.rankup.MAX_KI.size());
  check("StoneRequire", hero.rankup.StoneRequire.size());
  check("VideoRequire", hero.rankup.VideoRequire.size());
  // The lists for single ranks may stay short or empty as long as their flag is off.
  if (hero.useLevelDataWithRank) check("levelDataWithRanks", hero.levelDataWithRanks.size());
  if (hero.useIconSkillWithRank) {
    check("btnKameSprites", hero.btnKameSprites.size());
    check("btnUltraSprites", hero.btnUltraSprites.size());
  }
  // Equal levels are allowed: 5, 5, 10 passes, and 10, 5 does not.
  if (!std::is_sorted(hero.feature_atlevel.begin(), hero.feature_atlevel.end(),
                      [](const auto& a, const auto& b) { return a.Level_Require < b.Level_Require; }))
    record.Fail("must list 'feature_atlevel' in the order of their levels");
}

}  // namespace

// The default counts only until something is stored under the key.
bool HeroDataRecord::getUnlocked() const { return Prefs().GetInt(unlockKey, isUnockDefault ? 1 : 0) == 1; }
void HeroDataRecord::setUnlocked() const { Prefs().SetInt(unlockKey, 1); }

// The tutorial shows a fixed level whatever is stored. Otherwise a stored 120 with a MaxLevel of
// 100 reads as 100, so lowering the limit in the configuration needs no change to saved data.
int HeroDataRecord::getLevel() const {
  return PlayState::I().isTutorial ? MaxLevel_UpRank : std::clamp(Prefs().GetInt(levelKey), 0, MaxLevel);
}

void HeroDataRecord::AddLevel() const { Prefs().SetInt(levelKey, getLevel() + 1); }

int HeroDataRecord::getRank_Upped() const { return std::clamp(Prefs().GetInt(rankKey), 0, getMaxRank_Upped()); }
// Both the old and the new rank are held to the maximum, so a call at the top rank stores the same
// rank again.
void HeroDataRecord::OnUpRank() const { Prefs().SetInt(rankKey, std::min(getRank_Upped() + 1, getMaxRank_Upped())); }

// The rank is part of the key, so each rank has a count of its own, and after OnUpRank this names
// a different one. It is built from `name` and not from `saveKey`, so renaming a hero loses the
// count.
std::string HeroDataRecord::strKeyVideoCount() const {
  return fmt::format("com.tolvek.rankup.{}{}", name, getRank_Upped());
}

const std::string& HeroDataRecord::getLevelData() const {
  return useLevelDataWithRank ? levelDataWithRanks.at(getRank_Upped()) : levelData;
}

// `isSkipLock` shows the portrait of a hero who is still locked.
const std::string& HeroDataRecord::getSprite(bool isSkipLock) const {
  return getUnlocked() || isSkipLock ? sprite_avatar.at(ShownStep()) : spriteLocked;
}

const std::string& HeroDataRecord::getSprite2(bool isSkipLock) const {
  // In the tutorial the picture is that of step 0, whatever rank is stored.
  if (isSkipLock && PlayState::I().isTutorial) return sprite_avatar2.at(0);
  return getUnlocked() || isSkipLock ? sprite_avatar2.at(ShownStep()) : spriteLocked2;
}

// Past the end it gives an empty name, so Read can ask for step 0 of a hero without portraits. The
// step must not be negative.
std::string HeroDataRecord::AvatarAt(int step) const {
  return step < static_cast<int>(sprite_avatar2.size()) ? sprite_avatar2[step] : std::string();
}

void HeroDataRecord::FeatureAtLevel::Read(const Record& record) {
  RowReader fields(record);
  fields.Choice("idOption", idOption, "Ultimate_Skill Damge HP Speed KI");
  fields.Value("percent", percent);
  fields.Value("isAllHeroes", isAllHeroes);
  // The level has no default because CheckConsistency relies on it for the order of the list.
  fields.Required("Level_Require", Level_Require);
  fields.Finish();
}

void HeroDataRecord::ButtonSkillSprite::Read(const Record& record) {
  RowReader fields(record);
  fields.Value("normal", normal);
  fields.Value("locked", locked);
  fields.Value("locked_LV", locked_LV);
  fields.Finish();
}

void HeroDataRecord::Rankup::Read(const Record& record) {
  RowReader fields(record);
  fields.Value("MAX_LEVELUP", MAX_LEVELUP);
  fields.Value("MAX_KI", MAX_KI);
  fields.Value("StoneRequire", StoneRequire);
  fields.Value("VideoRequire", VideoRequire);
  fields.Finish();
}

void HeroDataRecord::Read(const Record& record, int row) {
  RowReader fields(record);
  fields.Required("name", name);
  fields.Required("saveKey", saveKey);
  // Saved progress hangs on these suffixes, and only the last has a dot: "a" gives "aunlock",
  // "alevel" and "a.rankuped".
  unlockKey = saveKey + "unlock";
  levelKey = saveKey + "level";
  rankKey = saveKey + ".rankuped";

  for (const Record& rank : fields.Member("ranks").Items()) ranks.push_back(rank.AsChoice<ERank>(kRankNames));
  fields.Required("MaxLevel", MaxLevel);
  fields.Required("MaxLevel_UpRank", MaxLevel_UpRank);
  fields.Value("isUnockDefault", isUnockDefault);
  fields.Value("rankup", rankup);
  fields.Value("feature_atlevel", feature_atlevel);

  // The default is set before the row is asked, so it stays when the row names nothing: row 4 gets
  // "H4".
  levelData = fmt::format("H{}", row);
  fields.Value("levelData", levelData);
  fields.Value("useLevelDataWithRank", useLevelDataWithRank);
  fields.Value("levelDataWithRanks", levelDataWithRanks);

  // This needs `ranks` to be filled already. Row 4 with two ranks gets the skins "h4_0" and
  // "h4_1".
  for (std::size_t step = 0; step < ranks.size(); ++step) skin_name.push_back(fmt::format("h{}_{}", row, step));
  fields.Value("skin_name", skin_name);
  // Built after the row's own skin names are read, so the portraits follow those: "h4_0" leads to
  // "portraits/h4_0".
  for (const std::string& skin : skin_name) sprite_avatar.push_back("portraits/" + skin);
  sprite_avatar2 = sprite_avatar;
  // Taken before the row's own avatars are read, so the locked pictures default to the portrait of
  // the first skin even if the row replaces the avatars.
  spriteLocked = spriteLocked2 = AvatarAt(0);
  fields.Value("sprite_avatar", sprite_avatar);
  fields.Value("sprite_avatar2", sprite_avatar2);
  fields.Value("spriteLocked", spriteLocked);
  fields.Value("spriteLocked2", spriteLocked2);

  fields.Value("btnKameSprite", btnKameSprite);
  fields.Value("btnUltraSprite", btnUltraSprite);
  fields.Value("useIconSkillWithRank", useIconSkillWithRank);
  fields.Value("btnKameSprites", btnKameSprites);
  fields.Value("btnUltraSprites", btnUltraSprites);
  fields.Finish();
  // The check comes last because it must see the lists as the row has left them.
  CheckConsistency(*this, record);
}

}  // namespace ember
