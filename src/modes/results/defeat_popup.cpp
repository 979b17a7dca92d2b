/*
 * Runs the common part of a defeat popup: Show opens it, sets the badges, starts the guide when it
 * applies, and reports the defeat to analytics and to the sale-offer counter. The buttons then
 * lead either to a dialog on top of the popup or, through Leave, out of the battle. OnHome,
 * OnReplay, OnUpgrade and Leave are virtual, so a derived popup can change a destination while the
 * bindings stay here.
 */
#include "modes/results/defeat_popup.h"

#include <utility>

#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/current_user.h"
#include "data/hero_improvement.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "modes/results/result_steps.h"
#include "services/firebase_analytics_manager.h"
#include "ui/back_key.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/sale_offer.h"
#include "ui/tutorial/tutorial_view1.h"

namespace ember {
namespace {

constexpr int kTalentsLevel = 5;

// Decides both the grey icon and what a tap does, so the two agree: at total level 4 the icon is
// grey and a tap shows a message, at 5 the dialog opens.
bool HasTalents() { return GameManager::I().GetTotalLevel() >= kTalentsLevel; }

void OnTalents() {
  PlayClick();
  if (HasTalents()) {
    DialogManager::Show(DialogIndex::popupTalent);
  } else {
    ShowMessage(Localized("Other.WarningFeature", kTalentsLevel, 1, Localized("Other.Talents")));
  }
}

void OnConvert() {
  PlayClick();
  DialogManager::Show(DialogIndex::PopupConvert);
}

}  // namespace

void DefeatPopup::Bind(Binder& fields) {
  fields.Child("tutorialView", tutorialView);
  fields.Child("noteSpin", noteSpin);
  fields.Child("noteUpgrade", noteUpgrade);
  fields.Child("imgTalent", imgTalent);
  fields.Handler("OnHome", [this] { OnHome(); });
  fields.Handler("OnReplay", [this] { OnReplay(); });
  fields.Handler("OnSpinWheel", [this] { Leave(ViewIndex::CasinoView, nullptr); });
  fields.Handler("OnUpgrade", [this] { OnUpgrade(); });
  fields.Handler("OnConvert", Action(OnConvert));
  fields.Handler("OnTalents", Action(OnTalents));
}

void DefeatPopup::Show() {
  const GameManager& game = GameManager::I();
  const PlayState& play = PlayState::I();
  OpenResult(*this, MenuSoundIndex::POPUP_LOSE);
  noteSpin->SetActive(!CurrentUser::main().freeSpinVideoSchedule.IsCounDown());
  noteUpgrade->SetActive(CanImproveSomeHero(Means::ToSpare));
  imgTalent->grey = !HasTalents();
  // Arming comes before OnShow, and the running state is read after both, so a guide that starts
  // here already turns the last argument of CountTowardsSaleOffer false.
  if (CanAffordNextLevel(game.player)) tutorialView->Arm();
  tutorialView->OnShow();

  Analytics().winrate(game.GetLevelCurrent(play.LevelSelected, play.MapSelected), "lose");
  CountTowardsSaleOffer("popuplose.counter", Random::Rules().Range(1, 3),
                        !play.isTutorial && !tutorialView->isTutorialRunning());
}

void DefeatPopup::OnFrame() {
  // The back key takes the same virtual path as the home button, so it follows an overridden
  // destination too.
  if (BackKey::Take()) OnHome();
}

void DefeatPopup::OnHome() { Leave(ViewIndex::MenuView, nullptr); }

void DefeatPopup::OnReplay() { OfferReplay(*this, PlayState::I().LevelSelected, PlayState::I().MapSelected); }

bool DefeatPopup::IsGuiding() const { return tutorialView->isTutorialRunning(); }

void DefeatPopup::OnUpgrade() {
  // The guide is completed first, because Leave deactivates the popup.
  if (IsGuiding()) tutorialView->OnTutorialComplete();
  Leave(ViewIndex::ShopView, nullptr);
}

// Spin wheel, upgrade and home pass through here; OnReplay does not, since it opens a dialog over
// the popup instead.
void DefeatPopup::Leave(ViewIndex view, std::shared_ptr<const ViewParams> params) {
  PlayClick();
  LeaveResult(*this, view, std::move(params));
}

}  // namespace ember
