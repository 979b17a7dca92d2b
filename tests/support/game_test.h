// The fixtures of the tests. Both are a Driver, so a test reads like a play script, and in both an error in the log
// that the test did not expect fails it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"

namespace ember {

// The whole game, on a new device, not yet launched.
class GameTest : public testing::Test, public Driver {
 protected:
  ~GameTest() override;

  // At least one error with this in it must be logged, before or after this call.
  void ExpectError(std::string_view part) { expectedErrors.emplace_back(part); }
  // Lays a file over the baked content, such as "tables/Heroes.json". Do so before the game first reads its folder.
  void AddFile(const std::string& path, std::string_view text) { host.content.Put(path, std::string(text)); }
  void Play(std::string_view script);
  // Empties the device's store and data files, and sets its clock to `start` and its seed to `seed`, for a run that
  // is to repeat another. The game must not be running.
  void Renew(platform::DeviceTime start, std::uint64_t seed);

 private:
  std::vector<std::string> expectedErrors;
};

// A running engine that knows all the component types and has no scene.
class EngineTest : public GameTest {
 protected:
  EngineTest() { LaunchWithoutScene(); }
};

}  // namespace ember
