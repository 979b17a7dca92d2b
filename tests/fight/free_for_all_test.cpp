/*
 * Plays fourteen whole fights in two alternating modes, with random presses for the hero, and
 * checks how each one ends.
 */
#include <array>

#include "battle/in_game_manager.h"
#include "battle/map_info.h"
#include "data/config_data_manager.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "fight/fight_test.h"

namespace ember {
namespace {

using FreeForAll = FightTest;

// Nobody may leave the stage or stay in one move for ever, and the fight must end with one winner.
TEST_F(FreeForAll, RandomPressesAgainstTheFiercestComputerEndInOneKnockOut) {
  constexpr std::array kControls{Control::Left,   Control::Right,    Control::Up,    Control::Attack, Control::Block,
                                 Control::Charge, Control::Teleport, Control::Blast, Control::Beam,   Control::Ultra};
  // The fixed seed gives the same sequence of draws in each run.
  Random thumbs(7);
  for (int round = 0; round < 14; ++round) {
    // Hero numbers wrap at 14, so round 13 fields 13, 0 and 1.
    Begin({.mode = round % 2 ? GameMode::MODE_3VS3 : GameMode::VERSUS,
           .heroes = {round, (round + 1) % 14, (round + 2) % 14},
           .opponents = {round * 4, round * 4 + 1, round * 4 + 2},
           .level = 14,
           .heroLevel = 9});
    Mind() = Tables().configAI[9];
    InGameManager::I().RebornCounter = InGameManager::sMaxReborn;
    const Rect stage = MapInfo::Current().Bounds();
    bool onStage = true;
    Until(
        "a knock-out",
        [&] {
          const Control control = kControls[thumbs.Range(0, static_cast<int>(kControls.size()))];
          // About one draw in four presses the chosen control and the others release it, so
          // several can be down at once.
          thumbs.Value() < 0.25f ? KeyDown(control) : KeyUp(control);
          for (const Vec2& place : {Hero().Position(), Foe().Position()})
            onStage &= Rect::Around(stage.Centre(), stage.Size() + 40.f).Contains(place);
          return Hero().isDead() || Foe().isDead();
        },
        600);
    Wait(1);
    EXPECT_TRUE(onStage) << "round " << round;
    // Unequal means that exactly one is down, so a double knock-out fails as well.
    EXPECT_NE(Hero().isDead(), Foe().isDead());
    EXPECT_EQ(Hero().stateID(), StateID::NullStateID);
    EXPECT_EQ(Foe().stateID(), StateID::NullStateID);
    EXPECT_EQ(Time::Scale(), 1);
    Kill();
  }
}

}  // namespace
}  // namespace ember
