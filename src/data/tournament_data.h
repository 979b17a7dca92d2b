// The tournament bracket. Slots 2k and 2k + 1 of a round fight each other, and the player is in slot 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ember {

struct TournamentNodeData {
  int CharId = -1;  // Row of the fighter table; -1 is an empty slot.
  bool isWin = false, isUser = false;

  bool operator==(const TournamentNodeData&) const = default;
};

struct TournamentRoundData {
  bool unlock = false;
  std::vector<TournamentNodeData> nodes;

  bool operator==(const TournamentRoundData&) const = default;
};

struct TournamentData {
  static constexpr int kEntrants = 16;
  static constexpr int kRounds = 4;  // That are fought; one more holds the champion.
  static constexpr int kWon = 4, kLost = 5;
  static constexpr int kFirstEntrant = 23, kLastEntrant = 59;  // The rows of the fighter table that take part.

  TournamentData();  // Every round locked and empty.

  bool playerWin = false;
  int roundCurrent = 0;  // The round to fight, or kWon or kLost.
  std::vector<TournamentRoundData> rounds;

  int ERoundCurrent() const { return roundCurrent; }
  bool IsOver() const { return roundCurrent >= kRounds; }

  void Reset();  // A new draw.
  void Win();
  void Lose();  // The other fighters play the tournament out at once.

  bool operator==(const TournamentData&) const = default;

 private:
  void DecideRound(bool firstSlotWins);
};

std::string ToJson(const TournamentData& data);
TournamentData ParseTournamentData(std::string_view text);  // Throws a ContentError for what is no bracket.

}  // namespace ember
