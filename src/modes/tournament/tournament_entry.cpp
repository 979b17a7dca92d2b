/*
 * Opens the tournament to players whose total level is 10 or more; at 9 they are told what is
 * still needed.
 */
#include "modes/tournament/tournament_entry.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "engine/text/localization.h"
#include "ui/messages.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

constexpr int kTournamentLevel = 10;  // Campaign levels to win first.

}  // namespace

bool IsTournamentOpen() { return GameManager::I().GetTotalLevel() >= kTournamentLevel; }

void EnterTournament() {
  PlayClick();
  // Tested before the music and the game mode are touched, so a refused entry leaves both as they
  // were.
  if (!IsTournamentOpen()) return ShowLockedFeature(kTournamentLevel, Localized("Tournament.Title"));
  AudioManager::I().StopMusic();
  GameManager::I().gameMode = GameMode::TOURNAMENT;
  ViewManager::SwitchBehindCurtain(ViewIndex::TournamentView);
}

}  // namespace ember
