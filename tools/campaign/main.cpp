// A whole play-through, from an empty data folder, by a player who buys nothing: the lessons, then every easy level of
// the campaign in order. Between fights it spends what it has earned on its hero, watches the
// videos that the game offers and waits for lives when it runs out. It measures how hard the game is, not how it looks.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "battle/in_game_manager.h"
#include "campaign/hero_checks.h"
#include "campaign/touches.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "data/tournament_data.h"
#include "driver/driver.h"
#include "driver/reference_player.h"
#include "engine/resources/preferences.h"
#include "platform/native/command_line.h"

namespace ember {
namespace {

constexpr std::string_view kUsage =
    "usage: ./dev campaign [--seed N] [--chapters N] [--levels] [--checks-only]\n"
    "Plays the lessons and the easy campaign from a new data folder as a player who buys nothing, and prints how\n"
    "each chapter went. It fails when a level is not won in ten tries. After all ten chapters it checks the heroes:\n"
    "that progress matters, and that each hero can be obtained and can win.\n"
    "  --seed N        the game's and the player's luck (default 1)\n"
    "  --chapters N    stop after this many chapters (default 10), and check no heroes\n"
    "  --levels        also print each level's tries and fight, the hero that the other modes start with, each\n"
    "                  tournament round and each arena chapter\n"
    "  --checks-only   check the heroes without the campaign, and so without whether each can be obtained\n";

constexpr int kChapters = 10, kLevels = 15;
constexpr int kMostTries = 10;       // A level that takes more is a fault of the balance.
constexpr double kLifeRefill = 180;  // Seconds of the device clock for one life.
constexpr int kFightLives = 5;       // What an easy campaign fight costs.
constexpr int kModeLives = 20;       // And a fight of the tournament or the arena.
constexpr int kTeam = 3, kBoosters = 3;
constexpr int kCalendarDays = 28;
constexpr const char* kTournamentResults[] = {"OnX2", "OnX2Reward", "objNext", "objNOThank", "OnNoThank", "OnNext"};
constexpr int kMostUpgradesAtOnce = 60;
constexpr int kMostChestsAtOnce = 10, kMostCards = 40, kMostSpins = 6, kMostTalentsAtOnce = 10;
constexpr int kCoinPacks = 4;
constexpr int kLuckyCards = 3, kMostResultSteps = 30;
constexpr int kFreeGifts = 4, kMostGiftVideos = 5;  // The free tab of the gift calendar.
constexpr int kFragmentUnlock = 30, kTicketUnlock = 10, kConvertedFragments = 5;
constexpr int kLevelsPerEvolution = 10;
constexpr int kTriesBeforeADayOff = 2;
constexpr double kDay = 24 * 3600 + 1;
constexpr int kCalendarHero = 1;    // Comes from the gift calendar, not from fragments.
constexpr float kVideoSeconds = 7;  // An advert, watched to its end.
constexpr float kSpinSeconds = 6;   // The wheel, and the talent roulette, turning.
constexpr const char* kDismissals[] = {"OnX2Rward", "OnClaim", "OnOK", "btnExit"};
constexpr const char* kMessages[] = {"PopupUnlock", "MessageDialog", "MessageWithOptionDialog",
                                     "MessageShopViewDialog"};
constexpr const char* kChestOpenings[] = {"OnFree", "OnKey"};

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
  // Without `improves` the player never levels, evolves or teaches its heroes, and stops where it is stuck.
  Campaigner(std::uint32_t seed, bool everyLevel, RosterLog* roster = nullptr, bool improves = true)
      : everyLevel(everyLevel), roster(roster), improves(improves) {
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
          if (improves) PlayOtherModes();
          return false;
        }
        if (everyLevel)
          fmt::print("  level {}-{}: tries {}, fight {:.0f} s, hero_level {}\n", chapter + 1, level + 1, tries,
                     log.fightSeconds.back(), HeroRecord(PlayerHero()).getLevel() + 1);
        ++log.levels;
        ++easyLevelsWon;
        if (roster) roster->Look(chapter, level);
        log.firstTryWins += tries == 1;
        log.mostTries = std::max(log.mostTries, tries);
      }
      log.heroLevel = HeroRecord(PlayerHero()).getLevel() + 1;
      log.gameDays = GameDays();
      PrintChapter(chapter, log);
    }
    if (improves) PlayOtherModes();
    return true;
  }

  int LevelsWon() const { return easyLevelsWon; }

 private:
  static int PlayerHero() { return Prefs().GetInt("player.current", 0); }
  static int GameDays() { return DataManager::I().saveData.playedDay; }

  // After the campaign, as far as it went: the tournament, the arena's chapters in order, and what the days bring.
  void PlayOtherModes() {
    if (everyLevel) {
      const int hero = PlayerHero();
      fmt::print("hero {}: level {}, evolutions {}, talents", hero, HeroRecord(hero).getLevel() + 1,
                 HeroRecord(hero).getRank_Upped());
      for (const TalentDataNode& talent : DataManager::I().talentData.talents) fmt::print(" {}", talent.level);
      fmt::print("\n");
    }
    // Then it comes back each day, for the calendar's four weeks at most: it takes what the day gives, plays one
    // bracket of the tournament until one is won, and the arena's chapters in order, ten tries each a day.
    const int heroes = static_cast<int>(Tables().configHeroData.records.size());
    for (int day = 0; day < kCalendarDays; ++day) {
      if (day > 0) WaitForNextDay();
      if (!tournamentWon) tournamentWon = PlayTournament();
      while (arenaChaptersWon < kChapters && UnlockedHeroes() >= kTeam && PlayArenaChapter(arenaChaptersWon))
        ++arenaChaptersWon;
      if (tournamentWon && arenaChaptersWon == kChapters && UnlockedHeroes() == heroes) break;
      Improve();
    }
    if (roster) roster->Look(kChapters, 0);
    Report();
  }

  static int UnlockedHeroes() {
    int unlocked = 0;
    for (int hero = 0; hero < static_cast<int>(Tables().configHeroData.records.size()); ++hero)
      unlocked += HeroRecord(hero).getUnlocked();
    return unlocked;
  }

  // Fights one bracket round by round; returns whether it was won.
  bool PlayTournament() {
    const TournamentData& bracket = DataManager::I().tournamentData;
    while (!bracket.IsOver()) {
      Improve();
      WaitForLives(kModeLives);
      TapPastOffers("OnArena");
      TapPastOffers("OnNextTournament");
      game.Wait(1);
      if (Driver::CanTap("OnCloseHelp")) game.Tap("OnCloseHelp");
      if (!Driver::CanTap("OnPlay")) break;  // Not open yet.
      game.Tap("OnPlay");
      TakeBoostersByVideo();
      TapPastOffers("OnNext");
      game.Until("menuBtn");
      const int round = bracket.roundCurrent;
      const float seconds = FightThrough();
      for (int step = 0; step < kMostResultSteps && !Driver::CanTap("OnPlay") && !Driver::CanTap("OnRestart"); ++step) {
        const auto* button = std::find_if(std::begin(kTournamentResults), std::end(kTournamentResults), Driver::CanTap);
        if (button != std::end(kTournamentResults)) game.Tap(*button);
        game.Wait(1);
      }
      game.Home();
      if (everyLevel) {
        const int now = bracket.roundCurrent;
        const char* outcome = now == round ? "not decided" : now == TournamentData::kLost ? "lost" : "won";
        fmt::print("  tournament round {}: {} in {:.0f} s, hero_level {}, day {}\n", round + 1, outcome, seconds,
                   HeroRecord(PlayerHero()).getLevel() + 1, GameDays());
      }
    }
    const bool won = bracket.roundCurrent == TournamentData::kWon;
    if (bracket.IsOver()) {
      TapPastOffers("OnArena");
      TapPastOffers("OnNextTournament");
      game.Wait(1);
      if (Driver::CanTap("OnRestart")) game.Tap("OnRestart");
      game.Home();
    }
    return won;
  }

  // Returns whether the chapter was won within the day's tries.
  bool PlayArenaChapter(int chapter) {
    for (int tries = 1; tries <= kMostTries; ++tries) {
      if (!PlayArena(chapter)) continue;
      if (everyLevel) fmt::print("  arena {}: tries {}, day {}\n", chapter + 1, tries, GameDays());
      return true;
    }
    if (everyLevel) fmt::print("  arena {}: not won in {} tries on day {}\n", chapter + 1, kMostTries, GameDays());
    return false;
  }

  // A lost round ends the bracket, so before each one the player takes the three boosters that a video pays for.
  void TakeBoostersByVideo() {
    for (int booster = 0; booster < kBoosters; ++booster) {
      const std::string buy = fmt::format("AdsBoost({})", booster);
      if (!Driver::CanTap(buy)) continue;
      game.Tap(buy);
      game.Tap("OnVideo");
      game.Until("BoosterDialog");
    }
  }

  // One fight for the arena chapter that the screen suggests, with the three best heroes.
  bool PlayArena(int chapter) {
    Improve();
    WaitForLives(kModeLives);
    TapPastOffers("OnArena");
    TapPastOffers("OnToggle(1)");
    TapPastOffers("OnNext3vs3");
    game.Wait(1);
    if (!game.IsShown("BoosterDialog3vs3")) {
      CloseMessages();
      game.Home();
      return false;
    }
    // The cards put the highest ranks first.
    for (int slot = 0; slot < kTeam; ++slot)
      if (Driver::CanTap(fmt::format("OnBtnChange({})", slot))) game.Tap(fmt::format("OnBtnChange({})", slot));
    for (int card = 0; card < kTeam; ++card) game.Tap(fmt::format("OnClickHeroCard({})", card));
    TapPastOffers("OnNext");
    game.Until("menuBtn");
    FightThrough();
    for (int step = 0; step < kMostResultSteps && !Driver::CanTap("OnHome"); ++step) {
      if (Driver::CanTap("OnGetCoin")) game.Tap("OnGetCoin");
      game.Wait(1);
    }
    game.Home();
    return DataManager::I().GetCompletedMap3vs3(chapter, 0);
  }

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
      TakeFightRewards();
      game.Home();  // Past the victory popup, which stores the win.
      if (LevelWon(chapter, level)) {
        logs.back().fightSeconds.push_back(seconds);
        return tries;
      }
      if (tries >= kTriesBeforeADayOff) WaitForNextDay();
    }
    return 0;
  }

  // A player who keeps losing comes back the next day, to that day's gifts.
  void WaitForNextDay() {
    game.Clock(kDay);
    game.Home();
    CloseMessages();
  }

  void OpenLevel(int chapter, int level) {
    TapPastOffers("OnStartGame");
    game.Until("SelectMapView");
    TapPastOffers(fmt::format("SelectMap({})", chapter));
    TapPastOffers(fmt::format("OnSelectLevel({})", level));
    TapPastOffers("btnPlay");
  }

  void TapPastOffers(std::string_view button, int index = 0) { ember::TapPastOffers(game, button, index); }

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

  // The lucky cards of a first clear, a free one and the rest for videos, and the doubled coins of a win; after a
  // loss, the wheel's free turn for a video.
  void TakeFightRewards() {
    for (int step = 0; step < kMostResultSteps; ++step) {
      game.Wait(1);
      if (game.IsShown("PopupLuckyCard")) {
        OpenLuckyCards();
      } else if (Driver::CanTap("OnX2")) {
        game.Tap("OnX2");
        game.Wait(kVideoSeconds + 3);
        return;
      } else if (Driver::CanTap("OnSpin")) {
        game.Tap("OnSpin");
        game.Wait(kVideoSeconds + kSpinSeconds);
        CloseMessages();
        return;
      } else if (Driver::CanTap("OnHome") || Driver::CanTap("OnNothank")) {
        return;
      }
    }
  }

  void OpenLuckyCards() {
    for (int card = 0; card < kLuckyCards; ++card) {
      const std::string open = fmt::format("OnOpenCard({})", card);
      if (!Driver::CanTap(open)) continue;
      game.Tap(open);
      game.Wait(kVideoSeconds);
      CloseMessages();
    }
    if (Driver::CanTap("OnClose")) game.Tap("OnClose");
    game.Wait(2);
  }

  // Lives come back with time: the player puts the phone away until there are enough for a fight.
  void WaitForLives(int cost = kFightLives) {
    const int lives = Prefs().GetInt("life", 0);
    if (lives >= cost) return;
    game.Clock(kLifeRefill * (cost - lives) + 1);
    game.Wait(1);
  }

  // Unlocks every hero whose fragments are all there, fights with the one that can grow furthest, and levels it up for
  // as long as the coins last, evolving it by videos where its rank holds it back.
  void Improve() {
    TakeFreeGifts();
    OpenChests();
    SpinTheWheel();
    ClaimMissions();
    BuyCoins();
    TapPastOffers("OnShop");
    game.Until("ShopView");
    const int heroes = static_cast<int>(Tables().configHeroData.records.size());
    for (int hero = 0; hero < heroes; ++hero) {
      if (HeroRecord(hero).getUnlocked()) continue;
      Show(hero);
      Unlock(hero);
    }
    // The strongest hero fights; it grows while it can, and after it the one that can grow furthest.
    const int fighter = Strongest(heroes);
    growing = HeroRecord(fighter).isShowUpgrade() ? fighter : FurthestReach(heroes);
    Show(growing);
    for (int upgrade = 0; upgrade < kMostUpgradesAtOnce && improves; ++upgrade) {
      if (game.IsShown("OnUpgradeHero") && TapAndKeep("OnUpgradeHero")) continue;
      if (game.IsShown("OnRankup") && Evolve()) continue;
      if (game.IsShown("OnUpgradeHero") && ConvertFragments()) continue;
      break;
    }
    Show(Strongest(heroes));
    if (Driver::CanTap("OnSelectHero")) game.Tap("OnSelectHero");
    game.Home();
    if (improves) LearnTalents();
  }

  // Brings the hero under the carousel's selection; the screen redraws once the carousel stands still.
  void Show(int hero) {
    TapPastOffers(fmt::format("Jump({})", hero));
    game.Wait(1);
  }

  // Fragments, spin tickets or gems, whichever the hero's price asks for and the wallet holds.
  void Unlock(int hero) {
    const DataManager& data = DataManager::I();
    const bool byFragments = Driver::CanTap("OnUnlockByFragments") && data.GetFragment(hero) >= kFragmentUnlock &&
                             GameManager::I().GetTotalLevel() >= Upgrades().fragment_unlock.at(hero).LevelRequire;
    const bool byTickets = Driver::CanTap("OnUnlockByTickets") && data.ticket_spin() >= kTicketUnlock;
    const bool byGems = Driver::CanTap("OnUnlockByGems") && data.diamond() >= Upgrades().GetGemUnlock(hero).value;
    if (!byFragments && !byTickets && !byGems) return;
    if (roster) roster->Paying(hero, byFragments ? "fragments" : byTickets ? "spin tickets" : "gems");
    game.Tap(byFragments ? "OnUnlockByFragments" : byTickets ? "OnUnlockByTickets" : "OnUnlockByGems");
    game.Wait(2);
    CloseMessages();
  }

  static const ConfigUpgradeHeroRecord& Upgrades() { return Tables().configHeroUpgrade.records.at(0); }

  // Fragments of heroes that the player will not unlock with them become the fighter's, paid by videos.
  bool ConvertFragments() {
    const int hero = growing, source = SpareFragments();
    if (source < 0) return false;
    game.Tap("OnUpgradeHero");
    game.Wait(0.5f);
    if (!Driver::CanTap("OnOpenConvert")) {
      CloseMessages();
      return false;
    }
    game.Tap("OnOpenConvert");
    game.Until("PopupConvert");
    game.Tap("OnSelectCardConvert(0)");
    game.Tap(fmt::format("OnSelectCard({})", source));
    game.Tap("OnSelectCardConvert(1)");
    game.Tap(fmt::format("OnSelectCard({})", hero));
    const int before = DataManager::I().GetFragment(hero);
    game.Tap("OnConvertVideo");
    game.Wait(kVideoSeconds);
    CloseMessages();
    game.Back();
    game.Wait(0.5f);
    return DataManager::I().GetFragment(hero) > before;
  }

  // The hero whose fragments can best be spared: not the fighter, and not those that a locked hero needs to be
  // unlocked by fragments. Returns -1 when none has enough to spare.
  int SpareFragments() const {
    int best = -1, most = kConvertedFragments - 1;
    const int heroes = static_cast<int>(Tables().configHeroData.records.size());
    for (int hero = 0; hero < heroes; ++hero) {
      if (hero == growing) continue;
      const bool unlocksByFragments = !HeroRecord(hero).getUnlocked() && hero != kCalendarHero &&
                                      Upgrades().GetGemUnlock(hero).currencyType != CurrencyType::TICKET_SPIN;
      const int spare = DataManager::I().GetFragment(hero) - (unlocksByFragments ? kFragmentUnlock : 0);
      if (spare > most) best = hero, most = spare;
    }
    return best;
  }

  // Takes the doubling video of the reward dialogs that an action left open, and dismisses them and any refusal.
  void CloseMessages() {
    for (int step = 0; step < 40; ++step) {
      game.Wait(0.5f);
      const auto* button = std::find_if(std::begin(kDismissals), std::end(kDismissals), Driver::CanTap);
      if (button != std::end(kDismissals)) {
        game.Tap(*button);
        if (std::string_view(*button) == "OnX2Rward") game.Wait(kVideoSeconds);
      } else if (std::any_of(std::begin(kMessages), std::end(kMessages),
                             [this](std::string_view dialog) { return game.IsShown(dialog); })) {
        game.Back();
      } else if (!game.IsShown("BuyZeniDialog")) {
        return;
      }
    }
  }

  // The free tab of the gift calendar pays for videos, a few a day.
  void TakeFreeGifts() {
    TapPastOffers("OnDailyLoginReward");
    game.Until("OnlineAndFreeDialog");
    game.Tap("OnTab(2)");
    game.Wait(0.5f);
    for (int gift = 0; gift < kFreeGifts; ++gift) {
      const std::string key = fmt::format("daily_freegift_{}", gift);
      for (int video = 0; video < kMostGiftVideos; ++video) {
        const int before = Prefs().GetInt(key, 0);
        TapPastOffers("OnShowReward", gift);
        game.Wait(kVideoSeconds);
        CloseMessages();
        if (Prefs().GetInt(key, 0) == before) break;
      }
    }
    game.Home();
  }

  // Keys, and the free and video openings of the store's chests, every card turned and the bonus card watched for.
  void OpenChests() {
    if (!Reach("objChest", "TabChestCommon")) return;
    for (int opened = 0; opened < kMostChestsAtOnce; ++opened) {
      const auto* open = std::find_if(std::begin(kChestOpenings), std::end(kChestOpenings), Driver::CanTap);
      if (open == std::end(kChestOpenings)) break;
      game.Tap(*open);
      game.Wait(kVideoSeconds);
      if (!game.IsShown("PopupShowReward")) break;
      TurnCards();
    }
    game.Home();
  }

  void TurnCards() {
    for (int card = 0; card < kMostCards && !Driver::CanTap("OnClose"); ++card) {
      if (Driver::CanTap("OnVideoAds")) {
        game.Tap("OnVideoAds");
        game.Wait(kVideoSeconds);
      } else if (Driver::CanTap("OnNextCard")) {
        game.Tap("OnNextCard");
      }
      game.Wait(1);
    }
    if (Driver::CanTap("OnClose")) game.Tap("OnClose");
    game.Wait(0.5f);
  }

  // The day's free turn of the lucky wheel and the turns that videos pay for.
  void SpinTheWheel() {
    if (!Reach("OnCasino", "CasinoView")) return;
    for (int spin = 0; spin < kMostSpins; ++spin) {
      const char* turn = game.IsShown("objFREE") ? "FreeSpin2" : game.IsShown("videoReaddy") ? "AdsSpin" : nullptr;
      if (!turn) break;
      game.Tap(turn);
      game.Wait(kVideoSeconds + kSpinSeconds);
      CloseMessages();
      if (game.IsShown("PopupShowReward")) TurnCards();
    }
    game.Home();
  }

  // Opens a screen of the main menu, unless it is still locked.
  bool Reach(std::string_view button, std::string_view screen) {
    TapPastOffers(button);
    game.Wait(1);
    if (game.IsShown(screen)) return true;
    CloseMessages();
    game.Home();
    return false;
  }

  // The store's coins for a video, and, when the growing hero's next level costs more coins than there are, the largest
  // pack of coins that the gems pay for.
  void BuyCoins() {
    TapPastOffers("OnShowCoinPacks");
    game.Until("TabCoins");
    if (Driver::CanTap("OnFreeCoinVideo") && game.IsShown("objReady")) {
      game.Tap("OnFreeCoinVideo");
      game.Wait(kVideoSeconds);
      CloseMessages();
    }
    const auto short_of_coins = [this] {
      return HeroRecord(growing).isShowUpgrade() &&
             DataManager::I().zeni() < Upgrades().GetCostUpgrade(growing).GetCoin().value;
    };
    for (int pack = kCoinPacks - 1; pack >= 0 && short_of_coins(); --pack) {
      const int coins = DataManager::I().zeni();
      game.Tap(fmt::format("OnBuyCoin({})", pack));
      CloseMessages();
      if (DataManager::I().zeni() != coins) ++pack;  // The same again, while it is needed.
    }
    game.Home();
  }

  // The day's missions that are done pay when claimed.
  void ClaimMissions() {
    const auto& missions = Tables().configDailyMission.records;
    bool open = false;
    for (int mission = 0; mission < static_cast<int>(missions.size()); ++mission) {
      const DailyTaskData& task = DataManager::I().GetDailyMission(missions[mission].idMission);
      if (task.isClaimed || task.number < missions[mission].target) continue;
      if (!open) TapPastOffers("OnDailyMission");
      open = true;
      game.Tap(fmt::format("OnClaim({})", mission));
      CloseMessages();
    }
    if (open) game.Home();
  }

  // Talents are bought with the coins that the growing hero's next level leaves, or when they cost less than half of
  // it.
  void LearnTalents() {
    const int reserve = HeroRecord(growing).isShowUpgrade() ? Upgrades().GetCostUpgrade(growing).GetCoin().value : 0;
    if (!Reach("OnTalent", "PopupTalent")) return;
    for (int talent = 0; talent < kMostTalentsAtOnce; ++talent) {
      const int coins = DataManager::I().zeni();
      const int price = Tables().configTalentData.UpgradeCoin();
      if (!DataManager::I().CanUpgradeTalent() || coins < price || (coins - price < reserve && 2 * price > reserve))
        break;
      game.Tap("OnUpgrade");
      game.Wait(kSpinSeconds);
      CloseMessages();
      if (DataManager::I().zeni() == coins) break;
    }
    game.Home();
  }

  // Levels, with ten for each evolution; between equals, the hero with more evolutions ahead.
  static std::pair<int, int> Strength(int hero) {
    const HeroDataRecord& record = HeroRecord(hero);
    return {record.getLevel() + kLevelsPerEvolution * record.getRank_Upped(), record.getMaxRank_Upped()};
  }

  static int Strongest(int heroes) {
    int best = 0;
    for (int hero = 0; hero < heroes; ++hero)
      if (HeroRecord(hero).getUnlocked() && Strength(hero) > Strength(best)) best = hero;
    return best;
  }

  static int FurthestReach(int heroes) {
    int best = 0;
    const auto reach = [](int hero) {
      return std::pair(HeroRecord(hero).getMaxRank_Upped(), HeroRecord(hero).getLevel());
    };
    for (int hero = 0; hero < heroes; ++hero)
      if (HeroRecord(hero).isShowUpgrade() && reach(hero) > reach(best)) best = hero;
    return best;
  }

  // A tap that the game refuses with a message counts as not done.
  bool TapAndKeep(std::string_view button) {
    const int before = HeroRecord(growing).getLevel();
    game.Tap(button);
    game.Wait(0.5f);
    if (game.IsShown("MessageShopViewDialog") || game.IsShown("MessageWithOptionDialog")) {
      game.Back();
      game.Wait(0.5f);
      return false;
    }
    return HeroRecord(growing).getLevel() != before;
  }

  bool Evolve() {
    const int rank = HeroRecord(growing).getRank_Upped();
    game.Tap("OnRankup");
    game.Wait(0.5f);
    for (int video = 0; video < 10 && game.IsShown("OnRankupByVideo"); ++video) {
      game.Tap("OnRankupByVideo");
      game.Wait(7);
      if (HeroRecord(growing).getRank_Upped() != rank) break;
    }
    // The last evolutions take the hero's fragments and gems instead.
    if (HeroRecord(growing).getRank_Upped() == rank && Driver::CanTap("OnRankup")) {
      game.Tap("OnRankup");
      CloseMessages();
    }
    const bool evolved = HeroRecord(growing).getRank_Upped() != rank;
    game.Home();
    TapPastOffers("OnShop");
    game.Until("ShopView");
    Show(growing);
    return evolved;
  }

  static void PrintChapter(int chapter, const ChapterLog& log) {
    fmt::print(
        "chapter {}: first_try_wins {:.0f}%, median_fight {:.0f} s, most_tries {}, hero_level {}, game_days {}\n",
        chapter + 1, 100.0 * log.firstTryWins / std::max(log.levels, 1), Median(log.fightSeconds), log.mostTries,
        log.heroLevel, log.gameDays);
  }

  void Report() const {
    fmt::print("easy_levels_won: {}\ntournament_won: {}\narena_chapters_won: {}\ngame_days: {}\n", easyLevelsWon,
               tournamentWon ? 1 : 0, arenaChaptersWon, GameDays());
    game.ExpectNoErrors();
  }

  mutable Driver game;
  std::vector<ChapterLog> logs;
  int easyLevelsWon = 0, arenaChaptersWon = 0;
  bool tournamentWon = false;
  bool everyLevel;
  float lastFightTime = 0;
  int growing = 0;  // The hero that the coins go to.
  RosterLog* roster;
  bool improves;
};

int PlayCampaign(platform::CommandLine& line) {
  const auto seed = line.Number<std::uint32_t>("--seed", 1);
  const int chapters = std::clamp(line.Number<int>("--chapters", kChapters), 1, kChapters);
  const bool everyLevel = line.Flag("--levels");
  const bool checksOnly = line.Flag("--checks-only");
  line.Words(0, 0);
  RosterLog roster;
  const bool won = checksOnly || Campaigner(seed, everyLevel, &roster).Play(chapters);
  const auto neverImproved = [seed](int first) {
    Campaigner player(seed, false, nullptr, false);
    player.Play(first);
    return player.LevelsWon();
  };
  const bool checked = chapters < kChapters || CheckHeroes({seed, neverImproved, checksOnly ? nullptr : &roster});
  return won && checked ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  return ember::platform::CommandLine::Main(argc, argv, ember::kUsage, ember::PlayCampaign);
}
