// The fights of the campaign player, each from the main menu back to it: a campaign level and its rewards, a round of
// the tournament, and a fight of the arena. The reference player fights by touches, and takes the revive that a video
// pays for; before each fight the player waits for the lives that it costs.
#pragma once

#include <optional>

namespace ember {
class Driver;
}

namespace ember::campaign {

constexpr int kCampaignLives = 5, kLivesPerDifficulty = 2;  // What a campaign fight costs: easy, and more on hard.
constexpr int kTeam = 3;                                    // The heroes of an arena fight.

// From the main menu, opens a campaign level by touches, first picking `dif` (0 easy, 1 hard) when one is given.
void OpenLevel(Driver& game, int chapter, int level, std::optional<int> dif = {});

class Fights final {
 public:
  // Reads the length of each fight from the game's steps, so `game` must not take another beforeStep.
  explicit Fights(Driver& game);
  Fights(const Fights&) = delete;
  Fights& operator=(const Fights&) = delete;

  // An easy level, then the lucky cards of a first clear and the doubled coins of a win, or after a loss the wheel's
  // free turn for a video. Returns the fight's length in seconds; the stored level tells whether it was won.
  float PlayLevel(int chapter, int level);

  struct Round {
    int round = 0;  // The bracket's, before the fight.
    float seconds = 0;
  };
  // The bracket's next round, with the three boosters that videos pay for, since a lost round ends the bracket. Returns
  // nothing when the tournament is not open yet.
  std::optional<Round> PlayTournamentRound();
  // Takes what a bracket that is over gives and starts the next one.
  void LeaveFinishedBracket();

  // One fight for the arena chapter that the screen suggests, with the three best heroes. Returns whether `chapter` is
  // won.
  bool PlayArena(int chapter);

 private:
  float FightThrough();
  void TakeFightRewards();
  void OpenLuckyCards();
  void TakeBoostersByVideo();

  Driver& game;
  float lastFightTime = 0;
};

}  // namespace ember::campaign
