// A whole play-through, from an empty data folder, by a player who buys nothing: the lessons, then every easy level of
// the campaign in order. Between fights it spends what it has earned on its hero, watches the
// videos that the game offers and waits for lives when it runs out. It measures how hard the game is, not how it looks.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "battle/in_game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "driver/driver.h"
#include "driver/reference_player.h"
#include "engine/resources/preferences.h"
#include "platform/native/command_line.h"

namespace ember {
namespace {

constexpr std::string_view kUsage =
    "usage: ./dev campaign [--seed N] [--chapters N]\n"
    "Plays the lessons and the easy campaign from a new data folder as a player who buys nothing, and prints how\n"
    "each chapter went. It fails when a level is not won in ten tries.\n"
    "  --seed N       the game's and the player's luck (default 1)\n"
    "  --chapters N   stop after this many chapters (default 10)\n";

constexpr int kChapters = 10, kLevels = 15;
constexpr int kMostTries = 10;       // A level that takes more is a fault of the balance.
constexpr double kLifeRefill = 180;  // Seconds of the device clock for one life.
constexpr int kFightLives = 5;       // What an easy campaign fight costs.
constexpr int kMostUpgradesAtOnce = 60;

struct ChapterLog {
  int levels = 0, firstTryWins = 0, mostTries = 0;
  std::vector<float> fightSeconds;
  int heroLevel = 0, gameDays = 0;
};

float Median(std::vector<float> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

class Campaigner final {
 public:
  explicit Campaigner(std::uint32_t seed) {
    game.host.options.seed = seed;
    // The length of the fight in progress: the battle counts it while input is read.
    game.beforeStep = [this] {
      if (const InGameManager* battle = InGameManager::Existing()) lastFightTime = battle->fightTime;
    };
  }

  // Returns whether every level was won.
  bool Play(int chapters) {
    game.Launch();
    game.Until("TutorialScene");
    ReferencePlayer(game).Fight();
    game.Home();

    for (int chapter = 0; chapter < chapters; ++chapter) {
      ChapterLog& log = logs.emplace_back();
      for (int level = 0; level < kLevels; ++level) {
        const int tries = PlayLevel(chapter, level);
        if (tries == 0) {
          fmt::print("stuck: chapter {} level {} was not won in {} tries\n", chapter + 1, level + 1, kMostTries);
          Report();
          return false;
        }
        ++log.levels;
        ++easyLevelsWon;
        log.firstTryWins += tries == 1;
        log.mostTries = std::max(log.mostTries, tries);
      }
      log.heroLevel = HeroRecord(PlayerHero()).getLevel() + 1;
      log.gameDays = DataManager::I().saveData.playedDay;
      PrintChapter(chapter, log);
    }
    Report();
    return true;
  }

 private:
  static int PlayerHero() { return Prefs().GetInt("player.current", 0); }

  static bool LevelWon(int chapter, int level) {
    return Prefs().GetInt(fmt::format("campaign.complete.level.{}.dif.0.map{}", level, chapter), 0) > 0;
  }

  // Returns the tries that the win took, or 0 when it did not come.
  int PlayLevel(int chapter, int level) {
    for (int tries = 1; tries <= kMostTries; ++tries) {
      Improve();
      WaitForLives();
      OpenLevel(chapter, level);
      const float seconds = FightThrough();
      game.Home();  // Past the victory popup, which stores the win.
      if (LevelWon(chapter, level)) {
        logs.back().fightSeconds.push_back(seconds);
        return tries;
      }
    }
    return 0;
  }

  void OpenLevel(int chapter, int level) {
    TapPastOffers("OnStartGame");
    game.Until("SelectMapView");
    TapPastOffers(fmt::format("SelectMap({})", chapter));
    TapPastOffers(fmt::format("OnSelectLevel({})", level));
    TapPastOffers("btnPlay");
  }

  // The game puts offers and guides in the way now and then: the player turns them down and goes on.
  void TapPastOffers(std::string_view button) {
    static constexpr std::string_view kRefusals[] = {"OnNoThank", "OnNothank", "objNOThank", "btnClose",
                                                     "OnClose",   "OnBack",    "Shade"};
    for (int refused = 0;; ++refused) {
      try {
        game.Tap(button);
        return;
      } catch (const DriverError&) {
        const auto* refusal = std::find_if(std::begin(kRefusals), std::end(kRefusals), Driver::CanTap);
        if (refused == 5 || refusal == std::end(kRefusals)) throw;
        game.Tap(*refusal);
        game.Wait(0.5f);
      }
    }
  }

  // Plays until the fight is decided, taking the revive that a video pays for. Returns the fight's length.
  float FightThrough() {
    lastFightTime = 0;
    ReferencePlayer(game).Fight();
    if (game.IsShown("PopupRevive")) {
      game.Tap("OnRevive");
      ReferencePlayer(game).Fight();
    }
    return lastFightTime;
  }

  // Lives come back with time: the player puts the phone away until there are enough for a fight.
  void WaitForLives() {
    const int lives = Prefs().GetInt("life", 0);
    if (lives >= kFightLives) return;
    game.Clock(kLifeRefill * (kFightLives - lives) + 1);
    game.Wait(1);
  }

  // Unlocks every hero whose fragments are all there, fights with the one that can grow furthest, and levels it up for
  // as long as the coins last, evolving it by videos where its rank holds it back.
  void Improve() {
    TapPastOffers("OnShop");
    game.Until("ShopView");
    const int heroes = static_cast<int>(Tables().configHeroData.records.size());
    for (int hero = 0; hero < heroes; ++hero) {
      if (HeroRecord(hero).getUnlocked()) continue;
      TapPastOffers(fmt::format("Jump({})", hero));
      if (Driver::CanTap("OnUnlockByFragments")) {
        game.Tap("OnUnlockByFragments");
        game.Wait(2);
      }
    }
    const int best = BestHero(heroes);
    TapPastOffers(fmt::format("Jump({})", best));
    if (best != PlayerHero()) game.Tap("OnSelectHero");
    for (int upgrade = 0; upgrade < kMostUpgradesAtOnce; ++upgrade) {
      if (game.IsShown("OnUpgradeHero") && TapAndKeep("OnUpgradeHero")) continue;
      if (game.IsShown("OnRankup") && Evolve()) continue;
      break;
    }
    game.Home();
  }

  static int BestHero(int heroes) {
    int best = PlayerHero();
    const auto reach = [](int hero) {
      return std::pair(HeroRecord(hero).getMaxRank_Upped(), HeroRecord(hero).getLevel());
    };
    for (int hero = 0; hero < heroes; ++hero)
      if (HeroRecord(hero).getUnlocked() && reach(hero) > reach(best)) best = hero;
    return best;
  }

  // A tap that the game refuses with a message counts as not done.
  bool TapAndKeep(std::string_view button) {
    const int before = HeroRecord(PlayerHero()).getLevel();
    game.Tap(button);
    game.Wait(0.5f);
    if (game.IsShown("MessageShopViewDialog") || game.IsShown("MessageWithOptionDialog")) {
      game.Back();
      game.Wait(0.5f);
      return false;
    }
    return HeroRecord(PlayerHero()).getLevel() != before;
  }

  bool Evolve() {
    const int rank = HeroRecord(PlayerHero()).getRank_Upped();
    game.Tap("OnRankup");
    game.Wait(0.5f);
    for (int video = 0; video < 10 && game.IsShown("OnRankupByVideo"); ++video) {
      game.Tap("OnRankupByVideo");
      game.Wait(7);
      if (HeroRecord(PlayerHero()).getRank_Upped() != rank) break;
    }
    const bool evolved = HeroRecord(PlayerHero()).getRank_Upped() != rank;
    game.Home();
    TapPastOffers("OnShop");
    game.Until("ShopView");
    game.Tap(fmt::format("Jump({})", PlayerHero()));
    return evolved;
  }

  static void PrintChapter(int chapter, const ChapterLog& log) {
    fmt::print(
        "chapter {}: first_try_wins {:.0f}%, median_fight {:.0f} s, most_tries {}, hero_level {}, game_days {}\n",
        chapter + 1, 100.0 * log.firstTryWins / std::max(log.levels, 1), Median(log.fightSeconds), log.mostTries,
        log.heroLevel, log.gameDays);
  }

  void Report() const {
    fmt::print("easy_levels_won: {}\n", easyLevelsWon);
    game.ExpectNoErrors();
  }

  mutable Driver game;
  std::vector<ChapterLog> logs;
  int easyLevelsWon = 0;
  float lastFightTime = 0;
};

int PlayCampaign(platform::CommandLine& line) {
  const auto seed = line.Number<std::uint32_t>("--seed", 1);
  const int chapters = std::clamp(line.Number<int>("--chapters", kChapters), 1, kChapters);
  line.Words(0, 0);
  return Campaigner(seed).Play(chapters) ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  return ember::platform::CommandLine::Main(argc, argv, ember::kUsage, ember::PlayCampaign);
}
