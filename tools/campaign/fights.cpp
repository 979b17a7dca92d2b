/*
 * Taps the player through whole fights: wait for lives, open the mode's screens, fight, clear the
 * result screens and go home. The three modes share FightThrough, which returns the length that
 * the step hook left in lastFightTime. Which result screens come varies, so the loops look about
 * once a second for a button they know, and give up after a fixed number of looks.
 */
#include "campaign/fights.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <fmt/format.h>

#include "battle/in_game_manager.h"
#include "campaign/touches.h"
#include "data/data_manager.h"
#include "data/tournament_data.h"
#include "driver/driver.h"
#include "driver/reference_player.h"

namespace ember::campaign {
namespace {

constexpr int kModeLives = 20;  // What a fight of the tournament or the arena costs.
constexpr int kBoosters = 3;
constexpr int kLuckyCards = 3, kMostResultSteps = 30;
// In order of preference: the search takes the first that can be tapped, so a doubled reward goes
// before the buttons that move on.
constexpr const char* kTournamentResults[] = {"OnX2", "OnX2Reward", "objNext", "objNOThank", "OnNoThank", "OnNext"};

// After a wait the game runs a second, to take the jump of the clock in before the player taps.
void WaitForFightLives(Driver& game, int cost) {
  if (WaitForLives(game, cost)) game.Wait(1);
}

}  // namespace

void OpenLevel(Driver& game, int chapter, int level, std::optional<int> dif) {
  TapPastOffers(game, "OnStartGame");
  game.Until("SelectMapView");
  // Without `dif` nothing is tapped here, and the difficulty that the screen already shows stands.
  if (dif) TapPastOffers(game, fmt::format("OnSelectDif({})", *dif));
  TapPastOffers(game, fmt::format("SelectMap({})", chapter));
  TapPastOffers(game, fmt::format("OnSelectLevel({})", level));
  TapPastOffers(game, "btnPlay");
}

Fights::Fights(Driver& game) : game(game) {
  // The length of the fight in progress: the battle counts it while input is read.
  game.beforeStep = [this] {
    // Once the battle is gone the last value stays, so FightThrough can still return it.
    if (const InGameManager* battle = InGameManager::Existing()) lastFightTime = battle->fightTime;
  };
}

float Fights::PlayLevel(int chapter, int level) {
  WaitForFightLives(game, kCampaignLives);
  OpenLevel(game, chapter, level);
  const float seconds = FightThrough();
  TakeFightRewards();
  game.Home();  // Past the victory popup, which stores the win.
  return seconds;
}

std::optional<Fights::Round> Fights::PlayTournamentRound() {
  const TournamentData& bracket = DataManager::I().tournamentData;
  WaitForFightLives(game, kModeLives);
  TapPastOffers(game, "OnArena");
  TapPastOffers(game, "OnNextTournament");
  game.Wait(1);
  if (Driver::CanTap("OnCloseHelp")) game.Tap("OnCloseHelp");
  if (!Driver::CanTap("OnPlay")) return std::nullopt;
  game.Tap("OnPlay");
  TakeBoostersByVideo();
  TapPastOffers(game, "OnNext");
  game.Until("menuBtn");
  // Braces evaluate from left to right, so the round is read before the fight can change it.
  const Round played{bracket.roundCurrent, FightThrough()};
  // Ends at the next round's play button, at a finished bracket's restart button, or after 30
  // looks; a look that finds no known button just waits a second.
  for (int step = 0; step < kMostResultSteps && !Driver::CanTap("OnPlay") && !Driver::CanTap("OnRestart"); ++step) {
    const auto* button = std::find_if(std::begin(kTournamentResults), std::end(kTournamentResults), Driver::CanTap);
    if (button != std::end(kTournamentResults)) game.Tap(*button);
    game.Wait(1);
  }
  game.Home();
  return played;
}

void Fights::LeaveFinishedBracket() {
  TapPastOffers(game, "OnArena");
  TapPastOffers(game, "OnNextTournament");
  game.Wait(1);
  if (Driver::CanTap("OnRestart")) game.Tap("OnRestart");
  game.Home();
}

void Fights::TakeBoostersByVideo() {
  for (int booster = 0; booster < kBoosters; ++booster) {
    const std::string buy = fmt::format("AdsBoost({})", booster);
    // A booster that cannot be tapped is passed over, not waited for.
    if (!Driver::CanTap(buy)) continue;
    game.Tap(buy);
    game.Tap("OnVideo");
    game.Until("BoosterDialog");
  }
}

bool Fights::PlayArena(int chapter) {
  WaitForFightLives(game, kModeLives);
  TapPastOffers(game, "OnArena");
  TapPastOffers(game, "OnToggle(1)");
  TapPastOffers(game, "OnNext3vs3");
  game.Wait(1);
  // Without this dialog there is no fight to play; the false returned here counts as a lost try in
  // Campaigner::PlayArenaChapter.
  if (!game.IsShown("BoosterDialog3vs3")) {
    CloseMessages(game);
    game.Home();
    return false;
  }
  // The cards put the highest ranks first.
  for (int slot = 0; slot < kTeam; ++slot)
    if (Driver::CanTap(fmt::format("OnBtnChange({})", slot))) game.Tap(fmt::format("OnBtnChange({})", slot));
  for (int card = 0; card < kTeam; ++card) game.Tap(fmt::format("OnClickHeroCard({})", card));
  TapPastOffers(game, "OnNext");
  game.Until("menuBtn");
  FightThrough();
  for (int step = 0; step < kMostResultSteps && !Driver::CanTap("OnHome"); ++step) {
    if (Driver::CanTap("OnGetCoin")) game.Tap("OnGetCoin");
    game.Wait(1);
  }
  game.Home();
  return DataManager::I().GetCompletedMap3vs3(chapter, 0);
}

float Fights::FightThrough() {
  // Cleared so that the length of the fight before cannot be returned again. After a revive the
  // hook overwrites the value and does not add to it, so the result is the battle's own count at
  // the last step that saw it.
  lastFightTime = 0;
  ReferencePlayer(game).Fight();
  if (game.IsShown("PopupRevive")) {
    game.Tap("OnRevive");
    ReferencePlayer(game).Fight();
  }
  return lastFightTime;
}

void Fights::TakeFightRewards() {
  for (int step = 0; step < kMostResultSteps; ++step) {
    game.Wait(1);
    // The cards do not end the loop, which goes on to look for the doubling or the wheel. The way
    // home is tested last, since it may be on the screen beside them and would end the search too
    // early.
    if (game.IsShown("PopupLuckyCard")) {
      OpenLuckyCards();
    } else if (Driver::CanTap("OnX2")) {
      game.Tap("OnX2");
      game.Wait(kVideoSeconds + 3);
      return;
    } else if (Driver::CanTap("OnSpin")) {
      game.Tap("OnSpin");
      game.Wait(kVideoSeconds + kSpinSeconds);
      CloseMessages(game);
      return;
    } else if (Driver::CanTap("OnHome") || Driver::CanTap("OnNothank")) {
      return;
    }
  }
}

void Fights::OpenLuckyCards() {
  for (int card = 0; card < kLuckyCards; ++card) {
    const std::string open = fmt::format("OnOpenCard({})", card);
    if (!Driver::CanTap(open)) continue;
    game.Tap(open);
    // Waits out the length of a video and closes any message, so that the next card can be
    // reached.
    game.Wait(kVideoSeconds);
    CloseMessages(game);
  }
  if (Driver::CanTap("OnClose")) game.Tap("OnClose");
  game.Wait(2);
}

}  // namespace ember::campaign
