/*
 * Copies a text template under a shared node for each notice, and hands the beam and ultra locks
 * the sprites of the selected hero.
 */
#include "battle/input_note.h"

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"

namespace ember {
namespace {

constexpr float kNoticeSeconds = 2;
constexpr int kFirstLevelWithUltra = 9;

}  // namespace

void InputNote::Bind(Binder& fields) {
  fields.Child("lockUltra", lockUltra);
  fields.Child("lockKame", lockKame);
  fields.Child("lockKi", lockKi);
  fields.Child("lockFlash", lockFlash);
  fields.Child("coolDownKame", coolDownKame);
  fields.Child("coolDownUltra", coolDownUltra);
  fields.Child("tfNotices", tfNotices);
  fields.Required("txtNoti", txtNoti);
}

// Each call makes its own copy with its own timer, so notices can stand together, and each removes
// itself after two seconds.
void InputNote::ShowNoti(std::string_view text) {
  Text& notice = Instantiate<Text>(*txtNoti, tfNotices);
  notice.SetText(text);
  notice.After(kNoticeSeconds, [&notice] { notice.GetNode().Destroy(); });
}

// The rank picks the sprites only where the hero asks for it. Below level 9 the ultra lock wears
// `locked_LV`: level 8 gets it, level 9 gets `locked`.
void InputNote::SetIconSkill() {
  const HeroDataRecord& hero = HeroRecord(GameManager::I().player);
  const auto& kame = hero.useIconSkillWithRank ? hero.btnKameSprites.at(hero.getRank_Upped()) : hero.btnKameSprite;
  const auto& ultra = hero.useIconSkillWithRank ? hero.btnUltraSprites.at(hero.getRank_Upped()) : hero.btnUltraSprite;
  lockKame->SetSprites(kame.normal, kame.locked);
  lockUltra->SetSprites(ultra.normal, hero.getLevel() < kFirstLevelWithUltra ? ultra.locked_LV : ultra.locked);
}

}  // namespace ember
