/*
 * Plays a timed celebration driven by the events of skeletonFx. Setup takes the hero and the
 * occasion, Localize writes the stats, and OnShown starts the effect. An event inside the effect
 * swaps in the final figure and reveals the stats, and the end of its "end" animation gives the
 * back button to the player. Until then isSkipDevice makes OnBack do nothing.
 */
#include "shop/heroes/popup_unlock.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/text/text_case.h"
#include "fight/data/character_info.h"
#include "shop/heroes/hero_texts.h"
#include "ui/params/hero_params.h"

namespace ember {

void PopupUnlock::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Sibling(anim_showinfo);
  fields.Child("heroUI", heroUI);
  fields.Child("skeletonFx", skeletonFx);
  fields.Child("btnBack", btnBack);
  fields.Child("tfChar", tfChar);
  fields.Child("tfInfo", tfInfo);
  fields.Child("txtName", txtName);
  fields.Child("txtDmg", txtDmg);
  fields.Child("txtHp", txtHp);
  fields.Child("txtKI", txtKI);
  fields.Child("txtSpeed", txtSpeed);
  fields.Child("txtRank", txtRank);
  fields.Child("txtLevel", txtLevel);
  fields.Child("imgRank", imgRank);
  fields.Children("rankLight", rankLights);
  fields.Handler("OnGather", [this] { heroUI->Perform("Tranform_1_1"); });
  fields.Handler("OnCheer", [this] { heroUI->Perform("victory"); });
}

void PopupUnlock::OnCreate() {
  // The names are ignored: whichever event the effect raises counts as the flash.
  skeletonFx->onEvent.Subscribe(this, [this](std::string_view, std::string_view) { OnEventFxUpgrade(); });
  skeletonFx->onComplete.Subscribe(this, [this](std::string_view animation) { OnComplete(animation); });
}

// Without its parameters there is no hero to celebrate, so the dialog closes and leaves ID and
// isRankup alone.
void PopupUnlock::Setup(const DialogParams& params) {
  const auto* result = params.Find<PopupUnlockParams>();
  if (!result) return Close();
  ID = result->ID;
  isRankup = result->isRankup;
  isSkipDevice = true;
}

void PopupUnlock::Localize() {
  const HeroDataRecord& hero = HeroRecord(ID);
  const CharacterInfo& info = CharacterInfo::OfHero(ID);
  const int level = hero.getLevel(), rank = ToInt(hero.getRank());
  txtName->SetText(Localized(isRankup ? "Other.EvolveFor" : "Other.YouUnlock") + " " + ToUpper(hero.name));
  txtDmg->SetText(info.totalDamage(level));
  txtHp->SetText(info.getMaxHP(level));
  txtKI->SetText(hero.GetKI_RankCurrent());
  txtSpeed->SetText(info.totalMoveSpeed(level));
  txtLevel->SetText(fmt::format("Level {}/{}", level + 1, hero.getMaxLevel_RankCurrent()));
  txtRank->SetText(fmt::format("<color=#00e4fe>Rank</color> <color=#75FA59> {} </color>", RankName(hero.getRank())));
  imgRank->SetSprite(GameManager::I().spriteRanks.at(rank));
  for (Graphic* light : rankLights) light->tint = GameManager::I().color_Rank.at(rank);
}

// A new hero is unlocked and saved before the effect starts, so the reward does not depend on the
// effect finishing. The fixed positions give every showing the same starting layout.
void PopupUnlock::OnShown() {
  if (!isRankup) OnShowUnlock();
  PlaySound(MenuSoundIndex::UNLOCK);
  // An evolving hero keeps its old form until the flash.
  heroUI->OnShowRank(ID, std::max(HeroRecord(ID).getRank_Upped() - (isRankup ? 1 : 0), 0));
  skeletonFx->Play("uprank").Then("end");
  anim_showinfo->Play(isRankup ? "Evolving" : "Arriving");
  btnBack->SetActive(false);
  tfChar->position = {-11, -123};
  tfInfo->position = {1179, 8};
}

void PopupUnlock::OnShowUnlock() const {
  // The flag is set before the save, so that the save includes it.
  HeroRecord(ID).setUnlocked();
  DataManager::I().SaveGameData();
  GameManager::I().player = ID;
}

void PopupUnlock::OnEventFxUpgrade() {
  PlaySound(MenuSoundIndex::POPUP_WIN);
  heroUI->OnShow(ID);
  anim_showinfo->Play("ShowInfo");
}

// "uprank" completes first and is passed over; only the "end" queued behind it unlocks leaving.
void PopupUnlock::OnComplete(std::string_view animation) {
  if (animation != "end") return;
  btnBack->SetActive(true);
  isSkipDevice = false;
}

void PopupUnlock::OnBack() {
  if (!isSkipDevice) BaseDialog::OnBack();
}

}  // namespace ember
