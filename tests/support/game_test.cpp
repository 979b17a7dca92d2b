/*
 * Settles the error log when a test's fixture is destroyed, so an unexpected error fails even a
 * test that never looks at the log.
 */
#include "support/game_test.h"

#include <algorithm>
#include <set>

#include "driver/script.h"

namespace ember {

GameTest::~GameTest() {
  if (IsRunning()) Kill();
  std::set<std::string> unexpected(errors.begin(), errors.end());
  for (const std::string& part : expectedErrors) {
    const auto matches = [&](const std::string& error) { return error.find(part) != std::string::npos; };
    // Searches the whole log and not the shrinking set, so one error may satisfy several expected
    // parts. The set reports a repeated error once.
    if (std::none_of(errors.begin(), errors.end(), matches)) ADD_FAILURE() << "No error in the log has: " << part;
    std::erase_if(unexpected, matches);
  }
  for (const std::string& error : unexpected) ADD_FAILURE() << "Error in the log: " << error;
}

void GameTest::Play(std::string_view script) { RunScript(*this, script); }

void GameTest::Renew(platform::DeviceTime start, std::uint64_t seed) {
  host.memory.values.clear();
  host.dataFiles.clear();
  host.time = start;
  host.options.seed = seed;
}

}  // namespace ember
