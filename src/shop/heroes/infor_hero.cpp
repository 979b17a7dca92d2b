/*
 * Fills the stats panel for one hero, reading the hero's record and its CharacterInfo afresh on
 * each call. OnShowInfor picks one of two layouts, which write to the same text widgets. Each
 * layout therefore has to set the four titles as well as the values, or a title from the hero
 * shown before would remain.
 */
#include "shop/heroes/infor_hero.h"

#include <cmath>

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/scene/binder.h"
#include "fight/data/character_info.h"
#include "shop/heroes/hero_texts.h"

namespace ember {
namespace {

// Writes the rank's colour as eight hex digits, red, green, blue and alpha. Channels run from 0 to
// 1: 0.5 becomes 127.5, rounds to 128 and prints as 80. The padding to two digits matters, since a
// 0 printed as a single digit would shift the digits after it.
std::string RankText(std::string_view key, ERank rank) {
  const Color color = GameManager::I().color_Rank.at(ToInt(rank));
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  return fmt::format("<color=#00e4fe>{}</color> <color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", Localized(key),
                     byte(color.r), byte(color.g), byte(color.b), byte(color.a), RankName(rank));
}

}  // namespace

void InforHero::Bind(Binder& fields) {
  fields.Child("txtHp", txtHp);
  fields.Child("txtSpeed", txtSpeed);
  fields.Child("txtAttack", txtAttack);
  fields.Child("txtKI", txtKI);
  fields.Child("txtLevel", txtLevel);
  fields.Child("txtRank", txtRank);
  fields.Child("txtHpTitle", txtHpTitle);
  fields.Child("txtSpeedTitle", txtSpeedTitle);
  fields.Child("txtAttackTitle", txtAttackTitle);
  fields.Child("txtKITitle", txtKITitle);
  fields.Child("imgRank", imgRank);
  fields.Child("levelFragments", levelFragments);
  fields.Children("objEffect", objEffect);
}

// An id outside the hero table leaves the panel as it was.
void InforHero::OnShowInfor(int id) const {
  if (id < 0 || id >= Tables().configHeroData.Count()) return;
  const HeroDataRecord& hero = HeroRecord(id);
  for (Node* effect : objEffect) effect->SetActive(hero.isShowUpgrade());
  hero.getUnlocked() ? ShowOwned(id) : ShowLocked(id);
}

void InforHero::ShowOwned(int id) const {
  const HeroDataRecord& hero = HeroRecord(id);
  const CharacterInfo& info = CharacterInfo::OfHero(id);
  const int level = hero.getLevel();
  // Takes the stat as a member pointer, so that one lambda serves HP, damage and speed. With 100
  // now and 112 at the next level it gives "100" and "+12". At MaxLevel the gain is empty and the
  // next level is not asked for.
  const auto withGain = [&](int (CharacterInfo::*stat)(int) const) {
    const int value = (info.*stat)(level);
    return StatText(value, level < hero.MaxLevel ? fmt::format("+{}", (info.*stat)(level + 1) - value) : "");
  };
  levelFragments->ShowHero(id);
  txtHpTitle->SetText("HP");
  txtKITitle->SetText("CHAKRA");
  txtSpeedTitle->SetKey("Heroes.Speed");
  txtAttackTitle->SetKey("Heroes.Damage");
  txtHp->SetText(withGain(&CharacterInfo::getMaxHP));
  txtAttack->SetText(withGain(&CharacterInfo::totalDamage));
  txtSpeed->SetText(withGain(&CharacterInfo::totalMoveSpeed));
  txtKI->SetText(fmt::format("{:g}", info.getMaxKI()));
  txtRank->SetText(RankText("Heroes.Rank", hero.getRank()));
  ShowLevelAndRank(*txtLevel, *imgRank, level, hero.getMaxLevel_RankCurrent(), hero.getRank());
}

void InforHero::ShowLocked(int id) const {
  const HeroDataRecord& hero = HeroRecord(id);
  const CharacterInfo& info = CharacterInfo::OfHero(id);
  const int cap = hero.getMaxLevel_RankCurrent();
  txtHpTitle->SetKey("Heroes.MaxHP");
  txtKITitle->SetKey("Heroes.MaxKI");
  txtSpeedTitle->SetKey("Heroes.MaxSpeed");
  txtAttackTitle->SetKey("Heroes.MaxDamage");
  txtHp->SetText(StatText(info.getMaxHP(cap), ""));
  txtAttack->SetText(StatText(info.totalDamage(cap), ""));
  txtSpeed->SetText(StatText(info.totalMoveSpeed(cap), ""));
  txtKI->SetText(hero.rankup.MAX_KI.at(0));
  txtRank->SetText(RankText("Heroes.MaxRank", hero.getMaxRank()));
  ShowLevelAndRank(*txtLevel, *imgRank, 0, cap, hero.getMaxRank());
}

}  // namespace ember
