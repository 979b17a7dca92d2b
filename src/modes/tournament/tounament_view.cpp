/*
 * Draws the stored bracket and leads from it to the next fight, to the shop or to a new draw.
 * Nearly all of it depends on roundCurrent, which names the round being played, or is kLost or
 * kWon at the end. Setup saves the bracket, draws the slots and then runs TournamentChecking,
 * which sets the buttons and the winner's picture; OnRestart repeats these steps with another
 * bracket.
 */
#include "modes/tournament/tounament_view.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "engine/ui/clip_animation.h"
#include "modes/campaign/fight_title.h"
#include "modes/tournament/champion_panel.h"
#include "modes/tournament/tounament_node.h"
#include "ui/dialog_manager.h"
#include "ui/this_platform.h"
#include "ui/ui_2d_manager.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

// The code relies on this layout in each round: the player in the first slot, the next opponent in
// the second.
constexpr int kPlayerSlot = 0, kOpponentSlot = 1;

const TournamentData& Bracket() { return DataManager::I().tournamentData; }

void OnPlay() {
  PlaySound(MenuSoundIndex::CHOOSE);
  // An ended bracket has no current round, and roundCurrent is used as an index just below.
  if (Bracket().IsOver()) return;
  GameManager& game = GameManager::I();
  game.gameMode = GameMode::TOURNAMENT;
  // The fight's opponent comes from the current round: with roundCurrent 1, it is the second slot
  // of the second round.
  game.npc = Bracket().rounds[Bracket().roundCurrent].nodes[kOpponentSlot].CharId;
  DialogManager::Show(DialogIndex::BoosterDialog);
}

void OnShopHero() {
  PlayMusic(MusicIndex::MENU);
  PlayClick();
  ViewManager::SwitchBehindCurtain(ViewIndex::ShopView);
}

}  // namespace

void TounamentView::Bind(Binder& fields) {
  View::Bind(fields);
  // Each round has half the slots of the one before it: 16 entrants, for example, would give 16,
  // 8, 4 and 2. The loop appends to tounaments, so a second Bind on the same view would add the
  // rounds twice.
  for (int round = 0; round < TournamentData::kRounds; ++round)
    fields.Children(fmt::format("round{}", round), tounaments.emplace_back(), TournamentData::kEntrants >> round);
  fields.Required("icon_default", icon_default);
  fields.Children("objNextFight", objNextFight, TournamentData::kRounds);
  fields.Child("iconWiner", iconWiner);
  fields.Child("txtRound", txtRound);
  fields.Child("btnPlay", btnPlay);
  fields.Child("btnRestart", btnRestart);
  fields.Child("objBlock", objBlock);
  fields.Child("objWinner", objWinner);
  fields.Child("objTitle", objTitle);
  fields.Child("tfContent2", tfContent2);
  fields.Child("objPopupHelp", objPopupHelp);
  fields.Child("objWin", objWin);
  fields.Handler("OnPlay", Action(OnPlay));
  fields.Handler("OnShopHero", Action(OnShopHero));
  fields.Handler("OnRestart", [this] { OnRestart(); });
  fields.Handler("OnHelp", [this] { ShowHelp(true); });
  fields.Handler("OnCloseHelp", [this] { ShowHelp(false); });
}

void TounamentView::Setup(const ViewParams& params) {
  View::Setup(params);
  objWin->SetActive(false);
  objPopupHelp->SetActive(false);
  if (ThisPlatform::IsTablet()) {
    tfContent2->SetScale(0.8f);
    objTitle->SetActive(false);
  }
  DataManager::I().SaveTournamentData();
  LoadTournamentSprite();
  TournamentChecking();
}

void TounamentView::Localize() {
  switch (Bracket().roundCurrent) {
    case TournamentData::kLost: return txtRound->SetText("YOU LOSE");
    case TournamentData::kWon: return txtRound->SetText(Localized("Tournament.Champion"));
    default: return txtRound->SetText(RoundTitle());
  }
}

void TounamentView::PreWalkIn() { UI2DManager::I().ShowUI(UI2D::VERSUS); }

void TounamentView::WalkedIn() {
  PlayMusic(MusicIndex::TOURNAMENT);
  // The flag is stored under this key, so the help opens by itself on the first visit and not on
  // later ones. Changing the key's spelling would show it again to players who have seen it.
  if (StoredFlag hasVisited{"firt.tournament"}; !hasVisited) {
    hasVisited = true;
    // Activated directly and not through ShowHelp, so no click sounds.
    objPopupHelp->SetActive(true);
  }
  if (Bracket().roundCurrent == TournamentData::kWon && !DataManager::I().isChampionPaid) objWin->Show();
}

void TounamentView::WalkedOut() { AudioManager::I().StopMusic(); }

void TounamentView::LoadTournamentSprite() {
  const TournamentData& bracket = Bracket();
  const std::string& player = HeroRecord(GameManager::I().player).getSprite2(false);
  for (int round = 0; round < TournamentData::kRounds; ++round) {
    objNextFight[round]->SetActive(round == bracket.roundCurrent);
    for (std::size_t slot = 0; slot < tounaments[round].size(); ++slot) {
      TounamentNode& node = *tounaments[round][slot];
      // With roundCurrent 1, round 0 is decided and its losers are grey, round 1 shows its
      // fighters without greying, and rounds 2 and 3 show their empty slots.
      if (round > bracket.roundCurrent) {
        node.OnShowLocked(icon_default.at(round));
      } else {
        node.OnShowUnlocked(player, bracket.rounds[round].nodes[slot], round < bracket.roundCurrent);
      }
    }
  }
}

void TounamentView::TournamentChecking() {
  const bool isOver = Bracket().IsOver();
  btnPlay->SetActive(!isOver);
  for (Node* ending : {btnRestart, objBlock, objWinner}) ending->SetActive(isOver);
  const int winner = Bracket().roundCurrent == TournamentData::kWon ? kPlayerSlot : kOpponentSlot;
  // Picture gives the sprite that the slot holds now, so LoadTournamentSprite has to run first.
  iconWiner->sprite = tounaments.back()[winner]->Picture();
}

void TounamentView::OnRestart() {
  PlayClick();
  DataManager& data = DataManager::I();
  // The redraw reads the bracket from the data manager, so the new one must be loaded there before
  // LoadTournamentSprite is called.
  data.OnClearTour();
  data.LoadTournamentData();
  data.SaveTournamentData();
  LoadTournamentSprite();
  TournamentChecking();
  // The title depends on roundCurrent, which has just changed although the language has not.
  Localize();
  GetNode().Get<ClipAnimation>()->Play("Draw");
}

void TounamentView::ShowHelp(bool isShown) {
  PlayClick();
  objPopupHelp->SetActive(isShown);
}

void TounamentView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  ViewManager::BehindCurtain([] { ViewManager::BackEmptyWithView(ViewIndex::ArenaView); });
}

void TounamentView::OnBackKey() {
  // The key closes what lies on top first: the champion's panel, then the help, then the view. On
  // the panel it counts as a refusal, which pays the single prizes even before the refusal button
  // has appeared, and does nothing while the video runs.
  if (objWin->IsActive()) return objWin->OnNoThank();
  if (objPopupHelp->IsActive()) return ShowHelp(false);
  OnBack();
}

}  // namespace ember
