/*
 * Shows the portrait, figure, aura and name of the opponent stored in GameManager::npc, then
 * leaves for the arcade view on OK.
 */
#include "modes/legacy/unlock_fighter_view.h"

#include "battle/fx_hero.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "modes/legacy/hero_pick.h"

namespace ember {

void UnlockFighterView::Bind(Binder& fields) {
  LegacyView::Bind(fields);
  fields.Child("newFighterImage", newFighterImage);
  fields.Child("newFighterFigure", newFighterFigure);
  fields.Child("newFighterAura", newFighterAura);
  fields.Child("txtNewFighterName", txtNewFighterName);
  fields.Handler("OnOK", [this] { OnOK(); });
}

void UnlockFighterView::Setup(const ViewParams& params) {
  LegacyView::Setup(params);
  // Read once per Setup, so npc must be set before switching here; a later change does not show
  // until the next Setup. The figure is drawn from the index, the rest from its record.
  const int npc = GameManager::I().npc;
  const ConfigFighterRecord& enemy = EnemyRecord(npc);
  newFighterImage->SetSprite(enemy.image);
  ShowOpponentFigure(*newFighterFigure, npc);
  newFighterAura->OnShow(ToInt(enemy.rank));
  txtNewFighterName->SetText(enemy.name_show);
}

void UnlockFighterView::OnOK() { SwitchTo(ViewIndex::ArcadeView); }

}  // namespace ember
