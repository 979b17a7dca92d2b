// The campaign win whose reward was not taken yet, as the launch reads it.
#include "data/win_cache.h"
#include "fuzz_run.h"

using namespace ember;
using namespace ember::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzRun run;
  if (const auto cache = ReadRecord(Text(data, size), ParseWinCache)) {
    Expect(cache->dif >= 0 && cache->dif < kDifficultyCount, "the difficulty is no difficulty");
    ExpectRoundTrip(ToJson(*cache), ParseWinCache, [](const WinCache& read) { return ToJson(read); });
  }
  return 0;
}
