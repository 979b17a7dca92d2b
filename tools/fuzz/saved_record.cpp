// The saved record of the wallet and the game day, as the launch reads it.
#include "data/date_time.h"
#include "data/game_save_data.h"
#include "fuzz_run.h"

using namespace ember;
using namespace ember::fuzz;

// Reads the clock and the zone once and lets both lambdas share them, so that the second reading
// in the round trip works from the same moment as the first and cannot differ because time passed.
// The gift day must lie from 0 to 27.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzRun run;
  const DateTime now = DateTimeHelper::GetTimeNow();
  const std::chrono::minutes zone = DateTimeHelper::Zone();
  const auto parse = [&](std::string_view text) { return ParseGameSaveData(text, now, zone); };
  const auto write = [&](const GameSaveData& save) { return ToJson(save, zone); };
  if (const auto save = ReadRecord(Text(data, size), parse)) {
    Expect(save->lastHeroChoose >= 0 && save->lastHeroChoose < kHeroCount, "the chosen hero is no hero");
    Expect(save->DailyGiftDay() >= 0 && save->DailyGiftDay() < 4 * 7, "the gift day is outside the calendar");
    ExpectRoundTrip(write(*save), parse, write);
  }
  return 0;
}
