/*
 * Serves settings from a local server and checks which values the game takes over, when it does so
 * and how it copes with bad answers. The address is set before the launch, the fetch runs on a
 * thread of its own, and IsInit tells that its outcome has reached the game. The last tests follow
 * the update dialogs that served versions can open.
 */
#include <string>
#include <thread>

#include "core/scene_index.h"
#include "driver/loopback_server.h"
#include "engine/scene/scenes.h"
#include "services/ads_manager.h"
#include "services/firebase_analytics_manager.h"
#include "services/firebase_remote.h"
#include "support/game_test.h"

namespace ember {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class RemoteSettings : public GameTest {
 protected:
  void UseAddress(const std::string& url) { host.options.settings["remoteSettingsUrl"] = url; }
  void BootAndFetch(const std::string& url) {
    UseAddress(url);
    BootToBareMenu();
    // IsInit also becomes true after a failed fetch, so this ends for bad servers too.
    Until("the end of the fetch", [] { return Remote().IsInit; });
  }
};

TEST_F(RemoteSettings, ServedValuesReplaceTheDefaultsWhereTheyMakeSense) {
  // The string "0" is accepted as a number. A word, a list and a number out of range are each
  // passed over, which leaves that setting's default.
  const LoopbackServer server(R"({"xcoin_win": 350, "test_iap": "0", "base_coin_win": "lots", "idpack_x2": [2],
                                  "time_show_inter": 1e99, "level_show_inter": 10, "lock_feature": 1})");
  BootAndFetch(server.Url());
  EXPECT_EQ(Remote().xCoin_Win(), 350);
  EXPECT_FALSE(Remote().isTest_IAP());
  EXPECT_EQ(Remote().base_CoinWin(), 1500);
  EXPECT_EQ(Remote().GetIDPackX2(), 1);
  EXPECT_EQ(Remote().TimeShowInter(), 120);
  EXPECT_FALSE(Remote().isLockFeature());

  AdsManager::Instance().ShowIS("PopupWin");  // The campaign is below the served level.
  ExpectHidden("AdvertScreen");
}

TEST_F(RemoteSettings, TheGamePlaysOnItsDefaultsWithoutAGoodAnswer) {
  const std::string good = R"({"xcoin_win": 350})";
  // The padded answer is still valid JSON, so it can only be refused for its size. The slow one
  // would be good as well, but comes long after the 300 ms allowed below.
  const LoopbackServer rubbish("<html>\xff{"), list("[350]"), failing(good, 500), throttling(good, 429),
      huge(good + std::string(100'000, ' ')), slow(good, 200, 1h);
  // The temporary server is gone at the end of this line, so nobody listens at its address.
  const std::string absent = LoopbackServer(good).Url();
  host.options.settings["remoteSettingsTimeoutMs"] = "300";
  for (const std::string& url : {rubbish.Url(), list.Url(), failing.Url(), throttling.Url(), huge.Url(), slow.Url(),
                                 absent, std::string("nonsense:")}) {
    BootAndFetch(url);
    EXPECT_EQ(Remote().xCoin_Win(), 200) << url;
    Quit();
  }
}

// The answer comes in on the fetch's own thread, but nothing of the game sees it until a frame takes it over.
TEST_F(RemoteSettings, ServedValuesArriveOnlyWithAFrame) {
  const LoopbackServer server(R"({"xcoin_win": 350})", 200, 300ms);
  UseAddress(server.Url());
  Launch();
  Until("the start of the fetch", [] { return Analytics().IsInit; });
  ASSERT_FALSE(Remote().IsInit);
  // Long enough for the answer, which takes 300 ms, while no frame runs.
  std::this_thread::sleep_for(1s);
  EXPECT_FALSE(Remote().IsInit);
  EXPECT_EQ(Remote().xCoin_Win(), 200);
  Step();
  EXPECT_TRUE(Remote().IsInit);
  EXPECT_EQ(Remote().xCoin_Win(), 350);
}

TEST_F(RemoteSettings, ASilentServerHoldsUpNeitherFramesNorTheQuit) {
  const LoopbackServer server("{}", 200, 1h);
  UseAddress(server.Url());
  // Neither the server nor the timeout ends the fetch within the test, so Quit must abandon it.
  host.options.settings["remoteSettingsTimeoutMs"] = "3600000";
  Launch();
  Step(20);
  EXPECT_FALSE(Remote().IsInit);
  Quit();
}

TEST_F(RemoteSettings, AForcedUpdateLeadsOnlyToTheStorePage) {
  const LoopbackServer server(R"({"version_current": 1000, "lock_update": 1, "app_id_android": "served.id"})");
  UseAddress(server.Url());
  SetPref("plenk.first", 1);
  Launch();
  Until("MessageDialog");
  Tap("OnBack");
  Wait(5);
  EXPECT_THAT(host.links, ElementsAre(HasSubstr("served.id")));
  // Closing the dialog must not let the player past the boot scene.
  EXPECT_EQ(Scenes::I().Current(), SceneIndex::BootScene);
}

TEST_F(RemoteSettings, AnOptionalUpdateLetsThePlayerInEitherWay) {
  const LoopbackServer server(R"({"version_current": 1000})");
  UseAddress(server.Url());
  SetPref("plenk.first", 1);
  for (const char* button : {"btnBack", "optionButton"}) {
    // In the second round this proves that btnBack opened no link.
    EXPECT_THAT(host.links, testing::IsEmpty());
    Launch();
    Until("MessageWithOptionDialog");
    Tap(button);
    Until("the main scene", [] { return Scenes::I().Current() == SceneIndex::MainScene; });
    Quit();
  }
  // No id is served here, so the link carries the game's own.
  EXPECT_THAT(host.links, ElementsAre(HasSubstr("example.emberfist")));
}

}  // namespace
}  // namespace ember
