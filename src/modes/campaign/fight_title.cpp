/*
 * Builds the localized titles for a campaign level and for the tournament's round.
 */
#include "modes/campaign/fight_title.h"

#include <fmt/format.h>

#include <array>

#include "data/data_manager.h"
#include "engine/text/localization.h"
#include "engine/text/text_case.h"

namespace ember {

std::string LevelTitle(CampaignLevel at) {
  // Both indices count from zero: map 2 with level 4 reads 3-5.
  return fmt::format("{} {}-{}", Localized("Heroes.Level"), at.map + 1, at.level + 1);
}

std::string RoundTitle() {
  constexpr std::array nameRound{"Tournament.Round", "Tournament.Quarter", "Tournament.Semi", "Tournament.Final"};
  const TournamentData& bracket = DataManager::I().tournamentData;
  // IsOver is tested first, so a finished bracket does not index the four round names, where at()
  // would throw beyond 3.
  return ToUpper(Localized(bracket.IsOver() ? "Tournament.Title" : nameRound.at(bracket.roundCurrent)));
}

}  // namespace ember
