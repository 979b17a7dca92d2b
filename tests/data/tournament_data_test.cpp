/*
 * Plays a knockout bracket from the player's side, by wins and by a loss in each round, and checks
 * that the whole tree stays consistent. Reset sets up a bracket, Win and Lose move it on, and
 * ExpectPlayedOut then walks it round by round. The JSON form is checked too, for a faithful round
 * trip and for refusing damaged data.
 */
#include "data/tournament_data.h"

#include "support/game_test.h"

namespace ember {
namespace {

using Bracket = EngineTest;

// Every pair has one winner, who stands in the pair's slot of the next round.
void ExpectPlayedOut(const TournamentData& bracket) {
  for (int round = 0; round < TournamentData::kRounds; ++round) {
    const auto &slots = bracket.rounds[round].nodes, &next = bracket.rounds[round + 1].nodes;
    for (std::size_t pair = 0; pair < next.size(); ++pair) {
      // Slots 2n and 2n+1 meet, and their winner moves to slot n: 6 and 7 play for slot 3.
      const TournamentNodeData &even = slots[2 * pair], &odd = slots[2 * pair + 1];
      EXPECT_NE(even.isWin, odd.isWin);
      EXPECT_EQ(next[pair].CharId, (even.isWin ? even : odd).CharId);
      EXPECT_THAT(next[pair].CharId, testing::AllOf(testing::Ge(23), testing::Le(59)));
    }
  }
  EXPECT_EQ(ParseTournamentData(ToJson(bracket)), bracket);
}

TEST_F(Bracket, FourWinsMakeThePlayerChampionAndAFifthChangesNothing) {
  TournamentData bracket;
  bracket.Reset();
  EXPECT_THAT(
      ToJson(bracket),
      testing::StartsWith(R"({"playerWin":false,"roundCurrent":0,"rounds":[{"unlock":true,"nodes":[{"CharId":)"));
  // Four wins reach the last round; the fifth must leave the finished bracket alone.
  for (int win = 0; win < 5; ++win) bracket.Win();
  EXPECT_EQ(bracket.roundCurrent, TournamentData::kWon);
  EXPECT_TRUE(bracket.rounds.back().nodes[0].isUser);
  EXPECT_EQ(bracket.rounds.back().nodes[0].CharId, bracket.rounds[0].nodes[0].CharId);
  ExpectPlayedOut(bracket);
}

TEST_F(Bracket, AfterALossTheOthersPlayItOut) {
  TournamentData bracket;
  for (int lostIn = 0; lostIn < TournamentData::kRounds; ++lostIn) {
    bracket.Reset();
    for (int win = 0; win < lostIn; ++win) bracket.Win();
    bracket.Lose();
    EXPECT_EQ(bracket.roundCurrent, TournamentData::kLost);
    for (int round = 0; round <= TournamentData::kRounds; ++round) {
      // The player stays in slot 0 until beaten. With lostIn at 2 they stand in rounds 0, 1 and 2
      // but win only 0 and 1.
      EXPECT_EQ(bracket.rounds[round].nodes[0].isUser, round <= lostIn) << round;
      EXPECT_EQ(bracket.rounds[round].nodes[0].isWin, round < lostIn) << round;
    }
    ExpectPlayedOut(bracket);
  }
}

TEST_F(Bracket, OneThatCannotBePlayedOnIsNotRead) {
  // Each fault spoils one thing in a fresh bracket: a round number that does not fit it, a
  // character one past the highest allowed (59), or a round with too few slots.
  const std::function<void(TournamentData&)> faults[] = {
      [](TournamentData& data) { data.roundCurrent = 6; }, [](TournamentData& data) { data.roundCurrent = 2; },
      [](TournamentData& data) { data.rounds[0].nodes[5].CharId = 60; },
      [](TournamentData& data) { data.rounds[3].nodes.pop_back(); },
      [](TournamentData& data) { data.rounds[4].nodes.clear(); }};
  for (const auto& fault : faults) {
    TournamentData bracket;
    bracket.Reset();
    fault(bracket);
    EXPECT_THROW(ParseTournamentData(ToJson(bracket)), ContentError) << ToJson(bracket);
  }
}

}  // namespace
}  // namespace ember
