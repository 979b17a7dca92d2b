#include "modes/legacy/unlock_fighter_view.h"

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"

namespace ember {

void UnlockFighterView::Bind(Binder& fields) {
  LegacyView::Bind(fields);
  fields.Child("newFighterImage", newFighterImage);
  fields.Handler("OnOK", [this] { OnOK(); });
}

void UnlockFighterView::Setup(const ViewParams& params) {
  LegacyView::Setup(params);
  newFighterImage->SetSprite(EnemyRecord(GameManager::I().npc).image);
}

void UnlockFighterView::OnOK() { SwitchTo(ViewIndex::ArcadeView); }

}  // namespace ember
