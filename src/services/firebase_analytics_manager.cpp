/*
 * Shapes moments of the game into named analytics events and hands them to the provider on its
 * node. OnStartFB checks the service and then has InitializeFirebase set IsInit. Until then
 * LogEvent and OnSetProperty drop what they are given, without queueing it for later. The event
 * methods build their parameters before LogEvent makes that test, so the managers they read must
 * exist even when nothing is sent.
 */
#include "services/firebase_analytics_manager.h"

#include <array>

#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "data/device_id.h"
#include "services/provider.h"
#include "services/user_property.h"

namespace ember {

namespace {

using std::to_string;

constexpr int kSessionTimeoutMinutes = 30;
// Indexed by tournamentData.roundCurrent, so the order is fixed: 0 is Round_1_16, 3 is
// Round_Final, 4 is Completed and 5 is Lose.
constexpr std::array kRoundNames{"Round_1_16", "Round_1_8", "Round_1_4", "Round_Final", "Completed", "Lose"};

// Spending and earning share this shape. Only the name of the event tells the direction, and the
// value is sent as text just as it was given.
platform::EventParameters CurrencyChange(const std::string& itemsID, int value, const std::string& action,
                                         const std::string& location) {
  return {{"action", action}, {"itemsID", itemsID}, {"value", to_string(value)}, {"location", location}};
}

// Shared by winrate and winrate_3v3, so a change here reaches both events. Any dif other than 0 is
// reported as hard.
platform::EventParameters FightOutcome(int level, const std::string& status) {
  return {{"level", to_string(level)},
          {"status", status},
          {"dif", GameManager::I().dif != 0 ? "hard" : "easy"},
          {"firstWinCount", ""}};
}

}  // namespace

platform::AnalyticsService& FirebaseAnalyticsManager::Service() {
  return ProviderOf<platform::AnalyticsService>(*this);
}

Routine FirebaseAnalyticsManager::OnStartFB() {
  // An empty text means that nothing is wrong. Otherwise IsInit is left unset here, so events go
  // on being dropped while the game runs on.
  const std::string problem = Service().CheckDependencies();
  co_await NextFrame();
  if (problem.empty()) {
    InitializeFirebase();
  } else {
    LogError("Could not resolve all Firebase dependencies: {}", problem);
  }
}

void FirebaseAnalyticsManager::InitializeFirebase() {
  // Must come first, because the properties and the login event below would be dropped without it.
  IsInit = true;
  OnSetProperty(UserProperty::SignUpMethod, "Google");
  // The session is opened before the login event, the first one sent from here.
  Service().StartSession(DeviceId(), kSessionTimeoutMinutes);
  LogEvent("login");
  remote.FetchDataAsync();
  LogInfo("---------------- Firebase Messaging Init success ---------------");
  OnSetProperty(UserProperty::playDayTotal, DataManager::I().saveData.playedDay);
  LogInfo("---------------- Firebase Analytics Init success ---------------");
}

void FirebaseAnalyticsManager::LogEvent(std::string_view name, const platform::EventParameters& parameters) {
  // The lambda holds name and parameters by reference, so it must have run by the time Guarded
  // returns.
  if (IsInit) Guarded([&] { Service().LogEvent(name, parameters); });
}

void FirebaseAnalyticsManager::OnSetProperty(std::string_view key, std::string_view value) {
  if (IsInit) Guarded([&] { Service().SetUserProperty(key, value); });
}

void FirebaseAnalyticsManager::spend_virtual_currency(const std::string& itemsID, int value, const std::string& action,
                                                      const std::string& location) {
  LogEvent("spend_virtual_currency", CurrencyChange(itemsID, value, action, location));
}

void FirebaseAnalyticsManager::earn_virtual_currency(const std::string& itemsID, int value, const std::string& action,
                                                     const std::string& location) {
  LogEvent("earn_virtual_currency", CurrencyChange(itemsID, value, action, location));
}

void FirebaseAnalyticsManager::videoAds(std::string location) {
  // An empty location sends nothing here, though AdsManager still logs its own show_video for the
  // same video.
  if (!location.empty())
    LogEvent("videoAds", {{"location", location}, {"level", to_string(GameManager::I().GetTotalLevel())}});
}

void FirebaseAnalyticsManager::iapPurchased(std::string productId) {
  const GameManager& game = GameManager::I();
  LogEvent("iapPurchased", {{"item_id", productId},
                            {"dayLogin", to_string(DataManager::I().saveData.playedDay)},
                            {"hero_id", to_string(game.player.Get())},
                            {"level", std::int64_t{game.GetTotalLevel()}}});
}

void FirebaseAnalyticsManager::winrate(int level, const std::string& status) {
  LogEvent("winrate", FightOutcome(level, status));
}

void FirebaseAnalyticsManager::winrate_3v3(int level, const std::string& status) {
  LogEvent("winrate_3v3", FightOutcome(level, status));
}

void FirebaseAnalyticsManager::winrateTournament(std::string status) {
  // The lookup is checked: a round outside 0 to 5 throws std::out_of_range here, before LogEvent
  // and its guard are reached.
  LogEvent("winrate_tournament",
           {{"level", kRoundNames.at(DataManager::I().tournamentData.roundCurrent)}, {"status", status}});
}

void FirebaseAnalyticsManager::hero_profile(int hero, int level) {
  // Heroes played in the tutorial stay out of the statistics.
  if (PlayState::I().isTutorial) return;
  const std::string heroLevel = to_string(HeroRecord(hero).getLevel());
  // The hero's level goes out twice, once under a key of its own. Hero 3 at level 12 gives hero_3
  // and level_hero, both "12", while level is the number passed in.
  LogEvent("hero_profile",
           {{"level", to_string(level)}, {"hero_" + to_string(hero), heroLevel}, {"level_hero", heroLevel}});
}

void FirebaseAnalyticsManager::buttonPress(std::string prvLocation, std::string location, std::string btnID,
                                           std::string gameMode, int level) {
  LogEvent("buttonPress", {{"prvLocation", prvLocation},
                           {"location", location},
                           {"btnID", btnID},
                           {"gameMode", gameMode},
                           {"level", to_string(level)}});
}

void FirebaseAnalyticsManager::menuShowUp(std::string prvLocation, std::string location) {
  LogEvent("menuShowUp", {{"prvLocation", prvLocation}, {"location", location}});
}

void FirebaseAnalyticsManager::btnShowUp(std::string prvLocation, std::string location, std::string btnStatus,
                                         std::string btnID) {
  LogEvent("btnShowUp",
           {{"prvLocation", prvLocation}, {"location", location}, {"btnStatus", btnStatus}, {"btnID", btnID}});
}

void FirebaseAnalyticsManager::dailyQuestAdd(std::string questGroupID, std::string questID) {
  LogEvent("dailyQuestAdd", {{"questGroupID", questGroupID}, {"questID", questID}});
}

void FirebaseAnalyticsManager::dailyQuestCompleted(std::string questGroupID, std::string questID,
                                                   std::string completeMethod) {
  LogEvent("dailyQuestCompleted",
           {{"questGroupID", questGroupID}, {"questID", questID}, {"completeMethod", completeMethod}});
}

void FirebaseAnalyticsManager::unlock_achievement(std::string id, int level) {
  LogEvent("unlock_achievement", {{"achievement_id", id}, {"achievementLevel", to_string(level)}});
}

void FirebaseAnalyticsManager::achievementClaimed(std::string id, int level) {
  LogEvent("achievementClaimed", {{"achievement_id", id}, {"achievementLevel", to_string(level)}});
}

void FirebaseAnalyticsManager::present_offer(std::string id, std::string name, std::string category) {
  // The event goes out as iapReceive, not under the method's name, so look for that in the
  // reports.
  LogEvent("iapReceive", {{"item_id", id}, {"item_name", name}, {"item_category", category}});
}

void FirebaseAnalyticsManager::login(std::string SNSid, std::string method) {
  // InitializeFirebase logs an event of the same name without parameters, so only SNSid and method
  // tell the two apart.
  LogEvent("login", {{"SNSid", SNSid}, {"method", method}});
}

void FirebaseAnalyticsManager::eventShowOff(std::string eventType, int eventDuration, int totalLevel) {
  LogEvent(
      "eventShowOff",
      {{"eventType", eventType}, {"eventDuration", to_string(eventDuration)}, {"totalLevel", to_string(totalLevel)}});
}

void FirebaseAnalyticsManager::FirstSession(std::string action) {
  // AdsManager::OnQuit sets this preference to 1, which ends these events. Until then each call
  // with an action sends one, so a single run may log several.
  if (Prefs().GetInt("first_session") != 0 || action.empty()) return;
  LogInfo("<color=magenta> first_session: {}</color>", action);
  LogEvent("first_session", {{"action", action}});
}

}  // namespace ember
