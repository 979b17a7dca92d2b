// The tournament bracket, read as the tournament reads it and then played out both ways.
#include "data/tournament_data.h"
#include "fuzz_run.h"

using namespace ember;
using namespace ember::fuzz;

// Plays two copies of a bracket that could be read. One wins kRounds times from whatever round the
// input put it in, so wins beyond the last must leave it over; the other loses once and must stand
// at kLost.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzRun run;
  const auto bracket = ReadRecord(Text(data, size), ParseTournamentData);
  if (!bracket) return 0;
  ExpectRoundTrip(ToJson(*bracket), ParseTournamentData, [](const TournamentData& read) { return ToJson(read); });
  TournamentData won = *bracket;
  for (int round = 0; round < TournamentData::kRounds; ++round) won.Win();
  Expect(won.IsOver(), "winning every round does not end the tournament");
  TournamentData lost = *bracket;
  lost.Lose();
  Expect(lost.ERoundCurrent() == TournamentData::kLost, "a lost tournament is not over");
  return 0;
}
