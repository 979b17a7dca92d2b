/*
 * Gives all views their common wiring: the template handlers for going back and for opening the
 * store or the life popup, and the double-sale badges. Bind collects the badges, and Setup
 * switches them on each visit.
 */
#include "ui/view.h"

#include "core/audio_manager.h"
#include "data/current_user.h"
#include "engine/scene/binder.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"

namespace ember {

// A subclass that overrides Bind must call this one, as TutorialView does, or these handlers are
// not registered. The lambdas call virtual methods, so a subclass's own OnBack or OnShowChest
// runs.
void View::Bind(Binder& fields) {
  fields.Children("objX2", objX2);
  fields.Handler("OnBack", [this] { OnBack(); });
  fields.Handler("OnShowPacks", [this] { OnShowPacks(); });
  fields.Handler("OnShowGemPacks", [this] { OnShowGemPacks(); });
  fields.Handler("OnShowCoinPacks", [this] { OnShowCoinPacks(); });
  fields.Handler("OnShowChest", [this] { OnShowChest(); });
  fields.Handler("OnShowTicket", [this] { OnShowTicket(); });
}

void View::Setup(const ViewParams&) {
  // Set in both directions, since the view is reused and the sale may have ended since the last
  // visit.
  for (Node* badge : objX2) badge->SetActive(CurrentUser::main().x2SuperSaleSchedule.IsCounDown());
}

bool View::BackKeyCloses(const BaseDialog& dialog) const { return !dialog.isSkipDevice; }

void View::OnShowPacks() { ShowStore(PopupIapParams::TypePopup::PACKS); }
void View::OnShowGemPacks() { ShowStore(PopupIapParams::TypePopup::GEMS); }
void View::OnShowCoinPacks() { ShowStore(PopupIapParams::TypePopup::COINS); }
void View::OnShowChest() { ShowStore(PopupIapParams::TypePopup::CHEST); }

void View::OnShowTicket() {
  PlayClick();
  DialogManager::Show(DialogIndex::PopupLife);
}

}  // namespace ember
