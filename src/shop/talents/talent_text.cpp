#include "shop/talents/talent_text.h"

#include <array>

#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/text/localization.h"
#include "engine/text/text_case.h"

namespace ember {
namespace {

// The figure is base + factor × the talent's value.
struct Wording {
  std::string_view key, description;
  float base, factor;
  std::string_view unit;
  std::string_view subjectKey;  // What the figure is a share of, where the tip names it.
};

// In the order of ETalent. SKILL_SPECIAL shortens the beam's cooldown and SKILL_ULTIMATE the ultra's, so both the tip
// and the result panel count from the cooldown that the talent shortens.
constexpr std::array<Wording, kTalentCount> kWordings{{
    {"Heroes.SkillStrength", "Increase your hero's HP", 0, 1, ""},
    {"Heroes.SkillRecover", "Increase % HP when resurrecting heroes", 30, 100, "%", "Heroes.MaxHP"},
    {"Heroes.SkillEarnings", "Get more gold when you win the battle", 0, 100, "%", "Heroes.Coin"},
    {"Heroes.SkillDmgBooster", "Increase % dmg when using booster", 20, 100, "%", "Heroes.MaxDamage"},
    {"Heroes.SkillHpBooster", "Increase % HP when using booster", 30, 100, "%", "Heroes.MaxHP"},
    {"Heroes.SkillEnergy", "Increase your hero's Chakra", 0, 1, ""},
    {"Heroes.SkillSpecial", "Skill cooldown reduced", 5, -1, "s"},
    {"Heroes.SkillUltimate", "Skill cooldown reduced", 10, -1, "s"},
    {"Heroes.SkillPower", "Increase your hero's power", 0, 100, "%"},
}};

const Wording& WordingOf(ETalent talent) { return kWordings.at(ToInt(talent)); }

float NumberAt(ETalent talent, int level) {
  return WordingOf(talent).base + WordingOf(talent).factor * Tables().configTalentData.GetTalentValue(talent, level);
}

}  // namespace

std::string TalentTitle(ETalent talent) { return Localized(fmt::format("{}Title", WordingOf(talent).key)); }

std::string TalentDescription(ETalent talent) { return std::string(WordingOf(talent).description); }

std::string TalentFigure(ETalent talent, int level) {
  return Format("{0:0.##}{1}", NumberAt(talent, level), WordingOf(talent).unit);
}

std::string TalentTip(ETalent talent) {
  const Wording& wording = WordingOf(talent);
  const int level = DataManager::I().GetTalentLevel(talent);
  // Seconds are a word of the translation.
  const std::string figure = wording.unit == "s" ? Format("{0}", NumberAt(talent, level)) : TalentFigure(talent, level);
  if (wording.subjectKey.empty()) return ToUpper(Localized(wording.key, figure));
  return ToUpper(Localized(wording.key, Localized(wording.subjectKey), figure));
}

}  // namespace ember
