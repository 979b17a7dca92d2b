/*
 * Shows one row per evolution on a strip that slides sideways. Setup fills the rows and hides the
 * spare ones, then WalkIn goes to the starting row, and the two buttons step from there through
 * Turn. OnGoTo does all the movement and keeps index_start within the rows in use.
 */
#include "shop/heroes/infor_rank_dialog.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/scene/tween.h"
#include "engine/text/text_case.h"
#include "shop/heroes/bind_rows.h"
#include "ui/params/hero_params.h"

namespace ember {
namespace {

constexpr float kTurnSeconds = 0.5f;

// For a node whose earlier tween may still be running.
Node& Stopped(Node& node) {
  KillTweens(node);
  return node;
}

}  // namespace

void InforRankDialog::HeroData::OnShowHero(int hero, int rank_anim, int rank_skin, bool isLocked) const {
  objMe->SetActive(true);
  heroUI->OnShowRank(hero, rank_anim, rank_skin);
  imgLock->SetActive(isLocked);
  imgrank->SetSprite(GameManager::I().spriteRanks.at(rank_anim));
}

void InforRankDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Required("pos", pos);
  // `pos` has to be read first, because its length sets the number of rows. It also keeps
  // pos[index_start] valid, as totalRank never exceeds that number.
  heroes.resize(pos.size());
  BindRows(fields, "heroUI", heroes, &HeroData::heroUI);
  BindRows(fields, "imgrank", heroes, &HeroData::imgrank);
  BindRows(fields, "imgLock", heroes, &HeroData::imgLock);
  BindRows(fields, "objMe", heroes, &HeroData::objMe);
  BindRows(fields, "objRank", heroes, &HeroData::objRank);
  fields.Child("rectTf", rectTf);
  fields.Child("btnNext", btnNext);
  fields.Child("btnPrev", btnPrev);
  fields.Child("txtName", txtName);
  fields.Handler("OnNext", [this] { Turn(1); });
  fields.Handler("OnPrev", [this] { Turn(-1); });
}

void InforRankDialog::Setup(const DialogParams& params) {
  BaseDialog::Setup(params);
  if (const auto* request = params.Find<InforRankParams>()) idHero = request->ID;
  const HeroDataRecord& hero = HeroRecord(idHero);
  const int rows = static_cast<int>(heroes.size());
  txtName->SetText(ToUpper(hero.name));
  if (hero.getUnlocked()) index_start = hero.getRank_Upped();
  // Evolutions count from 0, so a highest evolution of 3 needs four rows. A hero that has reached
  // evolution 1 then sees rows 0 and 1 open, and 2 and 3 locked.
  totalRank = std::min(hero.getMaxRank_Upped() + 1, rows);
  for (int row = 0; row < totalRank; ++row)
    heroes[row].OnShowHero(idHero, ToInt(hero.ranks[row]), row, !hero.getUnlocked() || hero.getRank_Upped() < row);
  for (int row = totalRank; row < rows; ++row) heroes[row].OnDiableHero();
}

void InforRankDialog::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  Close();
}

void InforRankDialog::Turn(int by) {
  PlayClick();
  OnGoTo(index_start + by);
}

// The clamp lets callers pass a step too far: with four rows, 4 becomes 3 and -1 becomes 0. The
// button for a direction with no row left is hidden.
void InforRankDialog::OnGoTo(int index) {
  index_start = std::clamp(index, 0, totalRank - 1);
  btnPrev->SetActive(index_start > 0);
  btnNext->SetActive(index_start < totalRank - 1);
  MoveTo(Stopped(*rectTf), {pos[index_start], rectTf->position.y}, kTurnSeconds);
  for (const HeroData& row : heroes) {
    const bool inFront = &row == &heroes[index_start];
    Node& badge = row.imgrank->GetNode();
    ScaleTo(Stopped(row.heroUI->GetNode()), inFront ? 1.2f : 0.9f, kTurnSeconds);
    ScaleTo(Stopped(*row.objRank), inFront ? 1.1f : 0.9f, kTurnSeconds);
    MoveTo(Stopped(badge), {badge.position.x, inFront ? 20 : 0}, kTurnSeconds);
  }
}

}  // namespace ember
