#include <fmt/core.h>

#include "battle/in_game_manager.h"
#include "driver/fight_setup.h"
#include "driver/reference_player.h"
#include "fight/base_character.h"
#include "support/game_test.h"

namespace ember {
namespace {

using Repeats = GameTest;

// A whole fight, from the launch to what is stored after it, played by the reference player against the computer.
TEST_F(Repeats, AFightOnOneSeedEndsTheSameEveryTime) {
  const platform::DeviceTime start = host.time;
  const auto fightOn = [&](std::uint64_t seed) {
    Renew(start, seed);
    StartFight(*this, {.opponents = {12}, .aiLevel = 4});
    ReferencePlayer(*this).Fight();
    const InGameManager& battle = InGameManager::I();
    const std::string outcome =
        fmt::format("after {} s {} against {}", battle.fightTime, battle.playerP1->HP(), battle.npcP2->HP());
    Wait(8);
    Quit();
    return std::pair(outcome, host.memory.values);
  };
  const auto first = fightOn(7);
  const auto again = fightOn(7);
  EXPECT_EQ(again.first, first.first);
  EXPECT_EQ(again.second, first.second);
  EXPECT_NE(fightOn(8).first, first.first);
}

}  // namespace
}  // namespace ember
