// The ledger of rewards that a run still owed, as the launch reads it.
#include "fuzz_run.h"
#include "ui/pending_reward.h"

using namespace ember;
using namespace ember::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzRun run;
  if (const auto debts = ReadRecord(Text(data, size), PendingReward::ParseLedger)) {
    for (const PendingReward::Debt& debt : *debts)
      for (const Reward& line : debt.lines) Expect(line.value >= 0, "a debt is negative");
    ExpectRoundTrip(PendingReward::LedgerToJson(*debts), PendingReward::ParseLedger, PendingReward::LedgerToJson);
  }
  return 0;
}
