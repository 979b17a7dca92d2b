/*
 * Reads back the event file that local analytics writes and checks its contents and its size
 * limit. Events are logged through the running game, then the file is parsed line by line, after a
 * quit in the first test and during play in the second.
 */
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "services/ads_manager.h"
#include "services/firebase_analytics_manager.h"
#include "services/local/local_analytics.h"
#include "support/game_test.h"

namespace ember {
namespace {

using nlohmann::json;

class AnalyticsFile : public GameTest {
 protected:
  // The parameters of each event of that name. Every line must be JSON.
  std::vector<json> Events(const std::string& name) {
    std::vector<json> found;
    std::istringstream file(host.dataFiles[LocalAnalytics::kFile]);
    for (std::string text; std::getline(file, text);) {
      const json line = json::parse(text);
      // An event without parameters counts as an empty object, so it is still found.
      if (line.value("event", "") == name) found.push_back(line.value("parameters", json::object()));
    }
    return found;
  }
};

TEST_F(AnalyticsFile, HoldsWhatWasSentAfterTheStartUpToTheQuit) {
  Launch();
  // Sent before the start-up is over, so it must not reach the file.
  Analytics().LogEvent("too_early");
  Quit();
  BootToBareMenu();
  AdsManager::Instance().ShowRewardBasedVideo("Casino", {});
  Step();
  GameManager::I().dif = 1;
  Analytics().winrate(33, "win");
  DataManager::I().AddDiamond(5, "PopupWin");
  // No frame runs after the last event, so the quit itself has to leave it in the file.
  Quit();

  EXPECT_EQ(Events("too_early").size(), 0);
  // Two launches, but the first quit too early to log in.
  EXPECT_EQ(Events("login").size(), 1);
  EXPECT_EQ(json(Events("videoAds")), R"([{"location": "Casino", "level": "0"}])"_json);
  EXPECT_EQ(Events("ad_impression").at(0)["ad_unit_name"], "house-rewarded");
  EXPECT_EQ(json(Events("winrate")), R"([{"level": "33", "status": "win", "dif": "hard", "firstWinCount": ""}])"_json);
  EXPECT_EQ(json(Events("earn_virtual_currency")),
            R"([{"action": "", "itemsID": "gem", "value": "5", "location": "PopupWin"}])"_json);
}

TEST_F(AnalyticsFile, DropsItsOldestLinesWhenItIsFull) {
  BootToBareMenu();
  // The texts alone make 200,000 bytes, more than the file may keep.
  for (std::int64_t i = 0; i < 200; ++i) Analytics().LogEvent("filler", {{"i", i}, {"text", std::string(1000, 'x')}});
  Wait(3);
  EXPECT_LE(host.dataFiles[LocalAnalytics::kFile].size(), LocalAnalytics::kMaxBytes);
  EXPECT_GT(Events("filler").size(), 100);
  // The newest line must survive the trimming.
  EXPECT_EQ(Events("filler").back()["i"], 199);
}

}  // namespace
}  // namespace ember
