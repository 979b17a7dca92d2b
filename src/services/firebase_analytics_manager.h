// Sends the game's analytics events, and owns the remote settings. It lives for the whole run and drops every event
// until OnStartFB has run. Events go to the component on its node that implements platform::AnalyticsService.
#pragma once

#include <string>
#include <string_view>

#include "core/scene_singleton.h"
#include "platform/analytics.h"
#include "services/firebase_remote.h"

namespace ember {

class FirebaseAnalyticsManager final : public SceneSingleton<FirebaseAnalyticsManager> {
 public:
  static FirebaseAnalyticsManager& instance() { return I(); }

  bool IsInit = false;
  FirebaseRemote remote;

  Routine OnStartFB();  // Needs the saved data.

  void LogEvent(std::string_view name, const platform::EventParameters& parameters = {});
  void OnSetProperty(std::string_view key, std::string_view value);
  void OnSetProperty(std::string_view key, int value) { OnSetProperty(key, std::to_string(value)); }
  platform::AnalyticsService& Service();  // Not held back by IsInit.

  void spend_virtual_currency(const std::string& itemsID, int value, const std::string& action,
                              const std::string& location);
  void earn_virtual_currency(const std::string& itemsID, int value, const std::string& action,
                             const std::string& location);
  void videoAds(std::string location);
  void iapPurchased(std::string productId);
  // `status` is "win" or "lose". `level` is the total level, but for winrate_3v3 the chapter.
  void winrate(int level, const std::string& status);
  void winrate_3v3(int level, const std::string& status);
  void winrateTournament(std::string status);
  void hero_profile(int hero, int level);
  void tutorial_begin() { LogEvent("tutorial_begin"); }
  void tutorial_complete() { LogEvent("tutorial_complete"); }

  // No screen sends these at present.
  void buttonPress(std::string prvLocation, std::string location, std::string btnID, std::string gameMode, int level);
  void menuShowUp(std::string prvLocation, std::string location);
  void btnShowUp(std::string prvLocation, std::string location, std::string btnStatus, std::string btnID);
  void dailyQuestAdd(std::string questGroupID, std::string questID);
  void dailyQuestCompleted(std::string questGroupID, std::string questID, std::string completeMethod);
  void unlock_achievement(std::string id, int level);
  void achievementClaimed(std::string id, int level);
  void present_offer(std::string id, std::string name, std::string category);
  void login(std::string SNSid, std::string method);
  void eventShowOff(std::string eventType, int eventDuration, int totalLevel);
  void FirstSession(std::string action);

 private:
  void OnFrame() override { remote.Poll(); }
  void InitializeFirebase();
};

inline FirebaseAnalyticsManager& Analytics() { return FirebaseAnalyticsManager::instance(); }

}  // namespace ember
