/*
 * Draws the feature rows and the progress bar of one hero, and explains a row in a tooltip when it
 * is pressed. Both paths ask IsLocked() the same question, so a row and its tooltip agree on
 * whether the feature is reached. The hero's id is the state that links them: OnShow() stores it,
 * and the record is fetched afresh for each drawing or press.
 */
#include "shop/heroes/unlock_stats.h"

#include <array>

#include "data/config_data_manager.h"
#include "engine/scene/binder.h"
#include "shop/heroes/bind_rows.h"
#include "ui/dialog_manager.h"

namespace ember {
namespace {

using Option = HeroDataRecord::Option;
using Feature = HeroDataRecord::FeatureAtLevel;

constexpr float kToolTipSeconds = 2;
constexpr std::array kTitles{"Ultimate skill", "Up Damage", "Up Hp", "Up Speed", "Up Ki"};  // By option.

// getLevel() counts from zero and Level_Require from one, hence the + 1. With a requirement of 10,
// a getLevel() of 8 is locked (9 < 10) and 9 is not. A hero at the cap of its current rank has no
// locked features.
bool IsLocked(const HeroDataRecord& hero, const Feature& feature) {
  return hero.getLevel() + 1 < feature.Level_Require && hero.getLevel() < hero.getMaxLevel_RankCurrent();
}

// The percent is stored as a fraction: 0.15 becomes "+15%", and the g format drops trailing zeros.
std::string BonusText(const Feature& feature) {
  return fmt::format("<color=#6FEE55>+{:g}%</color>", feature.percent * 100);
}

std::string Explanation(const HeroDataRecord& hero, const Feature& feature) {
  if (IsLocked(hero, feature))
    return fmt::format("upgrade to level <color=red>{}</color> to be unlocked", feature.Level_Require);
  if (feature.idOption == Option::Ultimate_Skill) return "unlocked";
  return BonusText(feature) + (feature.isAllHeroes ? " all hero" : "");
}

}  // namespace

void LevelStats::SetData(std::string_view desc, bool isLocked, std::string_view spriteBG,
                         std::string_view sprIcon) const {
  imgBG->SetSprite(spriteBG);
  imgIcon->SetSprite(sprIcon);
  txtDesc->SetText(desc);
  txtDesc->style.align = isLocked ? TextStyle::Align::Centre : TextStyle::Align::Right;
  txtDesc->style.valign = isLocked ? TextStyle::VerticalAlign::Middle : TextStyle::VerticalAlign::Top;
  objLock->SetActive(isLocked);
  objUnlock->SetActive(!isLocked);
}

void UnlockStats::Bind(Binder& fields) {
  fields.Child("imgProgress", imgProgress);
  fields.Child("txtProgress", txtProgress);
  fields.Required("spriteBG", spriteBG);
  fields.Required("sprDamage", sprDamage);
  fields.Required("sprHp", sprHp);
  fields.Required("sprSpeed", sprSpeed);
  fields.Required("sprKi", sprKi);
  // The number of imgBG nodes in the template fixes the number of rows. Features beyond the last
  // row are not drawn.
  levelStats.resize(fields.FindNodes("imgBG").size());
  BindRows(fields, "imgBG", levelStats, &LevelStats::imgBG);
  BindRows(fields, "imgIcon", levelStats, &LevelStats::imgIcon);
  BindRows(fields, "txtDesc", levelStats, &LevelStats::txtDesc);
  BindRows(fields, "objLock", levelStats, &LevelStats::objLock);
  BindRows(fields, "objUnlock", levelStats, &LevelStats::objUnlock);
  fields.Handler("OnBtnFeature", [this](int id) { OnBtnFeature(id); });
}

void UnlockStats::OnShow(int hero) {
  idHero = hero;
  OnShow();
}

// Redraws the hero set last, so it can be called again after a change of level.
void UnlockStats::OnShow() {
  const HeroDataRecord& hero = HeroRecord(idHero);
  const int level = hero.getLevel() + 1;
  // The casts keep the division from being cut to whole numbers: level 5 of 20 fills 0.25 of the
  // bar.
  imgProgress->fill = static_cast<float>(level) / static_cast<float>(hero.getMaxLevel_1());
  txtProgress->SetText(fmt::format("{}/{}", level, hero.getMaxLevel_1()));
  for (std::size_t row = 0; row < levelStats.size(); ++row) {
    const bool exists = row < hero.feature_atlevel.size();
    levelStats[row].imgBG->SetActive(exists);
    if (!exists) continue;
    const Feature& feature = hero.feature_atlevel[row];
    const bool locked = IsLocked(hero, feature);
    // A reached first row has no text, only its icon; the rows after it show their bonus.
    const std::string desc = locked ? fmt::format("Lv{}", feature.Level_Require) : row == 0 ? "" : BonusText(feature);
    levelStats[row].SetData(desc, locked, spriteBG.at(locked ? 0 : 1), GetFeatureIcon(idHero, feature.idOption));
  }
}

void UnlockStats::OnBtnFeature(int id) const {
  const HeroDataRecord& hero = HeroRecord(idHero);
  const Feature& feature = hero.feature_atlevel.at(id);
  DialogManager::I().ShowToolTip(levelStats.at(id).imgBG->GetNode().WorldPosition(),
                                 kTitles.at(ToInt(feature.idOption)), Explanation(hero, feature), {}, kToolTipSeconds);
}

const std::string& UnlockStats::GetFeatureIcon(int hero, Option option) const {
  switch (option) {
    case Option::Damge: return sprDamage;
    case Option::HP: return sprHp;
    case Option::Speed: return sprSpeed;
    case Option::KI: return sprKi;
    case Option::Ultimate_Skill: break;
  }
  // The ultimate skill has no shared icon like the other options, so it takes the hero's own
  // button sprite.
  return HeroRecord(hero).btnUltraSprite.normal;
}

}  // namespace ember
