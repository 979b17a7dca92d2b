/*
 * Compares a hero's present rank with the next one and carries out the evolution. Setup works out
 * the prices and the video key from the current rank, and the other methods rely on them. Paying
 * with gems and fragments and watching the last video both end in Evolve, which raises the rank
 * and hands over to the PopupUnlock dialog.
 */
#include "shop/heroes/popup_rankup.h"

#include <utility>

#include "core/audio_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/resources/preferences.h"
#include "fight/data/character_info.h"
#include "shop/heroes/bind_rows.h"
#include "shop/heroes/hero_texts.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/params/hero_params.h"

namespace ember {
namespace {

constexpr std::string_view kSource = "PopupRankup";
constexpr int kGemsPerRank = 400;

// Grows by ten with each rank: a rank value of 1 asks for 5 videos, 2 for 15 and 3 for 25.
int VideosToLeave(ERank rank) { return 10 * ToInt(rank) - 5; }

}  // namespace

// The level is the same on both sides; only its cap and the rank differ. For damage that goes from
// 120 to 150, the current side shows "120" and the next one "150" with "+30". Speed has no gain,
// since both sides show the same figure.
void PopupRankup::InforRankup::OnShow(int id, bool isCurrentRank) const {
  const HeroDataRecord& hero = HeroRecord(id);
  const CharacterInfo& info = CharacterInfo::OfHero(id);
  const int level = hero.getLevel();
  const auto show = [&](Text& text, int now, int next) {
    text.SetText(isCurrentRank ? std::to_string(now) : StatText(next, fmt::format("+{} ", next - now)));
  };
  show(*txtDamage, info.totalDamage(level), info.totalDamage_NextRank(level));
  show(*txtKI, hero.GetKI_RankCurrent(), hero.GetKI_RankNext());
  show(*txtHP, info.getMaxHP(level), info.getMaxHP_NextRank(level));
  txtSpeed->SetText(info.totalMoveSpeed(level));
  if (isCurrentRank) {
    heroui->OnShow(id);
    ShowLevelAndRank(*txtLevel, *imgRank, level, hero.getMaxLevel_RankCurrent(), hero.getRank());
  } else {
    heroui->OnShowNextRank(id);
    ShowLevelAndRank(*txtLevel, *imgRank, level, hero.getMaxLevel_RankNext(), hero.getRankNext());
  }
}

void PopupRankup::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  // The rows must exist before they are bound; Localize relies on there being exactly two.
  sides.resize(2);
  BindRows(fields, "heroui", sides, &InforRankup::heroui);
  BindRows(fields, "imgRank", sides, &InforRankup::imgRank);
  BindRows(fields, "txtLevel", sides, &InforRankup::txtLevel);
  BindRows(fields, "txtDamage", sides, &InforRankup::txtDamage);
  BindRows(fields, "txtKI", sides, &InforRankup::txtKI);
  BindRows(fields, "txtHP", sides, &InforRankup::txtHP);
  BindRows(fields, "txtSpeed", sides, &InforRankup::txtSpeed);
  fields.Child("txtStoneRequire", txtStoneRequire);
  fields.Child("txtGemRequire", txtGemRequire);
  fields.Child("videoProgress", videoProgress);
  fields.Handler("OnRankup", [this] { OnRankup(); });
  fields.Handler("OnRankupByVideo", [this] {
    video.Show(fmt::format("PopupRankUp{}", IDHero), [this](bool watched) {
      if (watched) OnVideoWatched();
    });
  });
}

void PopupRankup::Setup(const DialogParams& params) {
  BaseDialog::Setup(params);
  if (const auto* request = params.Find<PopupRankupParams>()) IDHero = request->idHero;
  const HeroDataRecord& hero = HeroRecord(IDHero);
  if (hero.getRank_Upped() >= hero.getMaxRank_Upped()) return Close();
  gemRequire = kGemsPerRank * ToInt(hero.getRank());
  totalVideoRankUp = VideosToLeave(hero.getRank());
  // The rank's name is part of the key, so videos watched for one rank do not count towards the
  // next.
  videoKey = hero.saveKey + std::string(RankName(hero.getRank()));
  videoProgress->Show(Prefs().GetInt(videoKey), totalVideoRankUp);
}

void PopupRankup::Localize() {
  sides[0].OnShow(IDHero, true);
  sides[1].OnShow(IDHero, false);
}

void PopupRankup::WalkIn() {
  OnShowTextPriceColor();
  DataManager::I().OnItemChange.Subscribe(this, [this] { OnShowTextPriceColor(); });
}

// The subscribed lambda holds `this`, so it must not outlast the dialog's time on screen.
void PopupRankup::WalkOut() { DataManager::I().OnItemChange.Unsubscribe(this); }

void PopupRankup::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  Close();
}

void PopupRankup::OnShowDialog(std::string note) const { ShowMessage(std::move(note)); }

void PopupRankup::OnShowTextPriceColor() {
  ShowPrice(*txtGemRequire, gemRequire, DataManager::I().diamond());
  ShowPrice(*txtStoneRequire, HeroRecord(IDHero).ValueStoneRequire(), DataManager::I().GetFragment(IDHero));
}

// Both balances are checked before either is touched, so a refusal costs nothing. A player short
// of both is told about the gems first.
void PopupRankup::OnRankup() {
  DataManager& data = DataManager::I();
  const int held = data.GetFragment(IDHero), needed = HeroRecord(IDHero).ValueStoneRequire();
  if (data.diamond() < gemRequire) {
    PlayClick();
    ShowShortfall(Shortfall::Gems);
  } else if (held < needed) {
    ShowFragmentShortfall(held, needed);
  } else {
    data.AddFragment(IDHero, -needed, kSource);
    data.SpendDiamond(gemRequire, kSource);
    Evolve();
  }
}

// The count is stored before anything else, so it is kept even if the dialog has been closed
// meanwhile. Show stands left of the && so that the bar is redrawn in that case too, while
// evolving needs the dialog open.
void PopupRankup::OnVideoWatched() {
  const int videoCount = Prefs().GetInt(videoKey) + 1;
  Prefs().SetInt(videoKey, videoCount);
  if (videoProgress->Show(videoCount, totalVideoRankUp) && isShow) Evolve();
}

// The rank goes up before the next dialog opens, because PopupUnlock reads the new rank from the
// record and steps back one evolution itself to show the old form.
void PopupRankup::Evolve() {
  HeroRecord(IDHero).OnUpRank();
  Close();
  DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{.ID = IDHero, .isRankup = true});
}

}  // namespace ember
