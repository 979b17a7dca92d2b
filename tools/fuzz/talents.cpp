// The talent record, as the talent screen reads it.
#include "data/talent_data.h"
#include "fuzz_run.h"

using namespace ember;
using namespace ember::fuzz;

// Whatever number of talents the input lists, a record that is accepted must hold exactly
// kTalentCount, and its JSON must read back to the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzRun run;
  if (const auto talents = ReadRecord(Text(data, size), ParseTalentData)) {
    Expect(talents->talents.size() == kTalentCount, "a talent is missing");
    ExpectRoundTrip(ToJson(*talents), ParseTalentData, [](const TalentData& read) { return ToJson(read); });
  }
  return 0;
}
