/*
 * Boots the game under different stored preferences, settings, clocks and device languages, and
 * checks where it arrives, what it shows and what it stores. Most cases run several launches on
 * one host, whose preferences carry over from one to the next unless the test clears them. The
 * last cases leave the boot aside and test the store link and the loading curtains, whose fades
 * can overtake each other.
 */
#include "core/global_gui.h"
#include "core/links.h"
#include "core/scene_index.h"
#include "engine/text/localization.h"
#include "support/data_test.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The scenes that follow the boot are empty here, so that only the boot's own work shows.
class StartUp : public GameTest {
 protected:
  StartUp() {
    AddFile("templates/scenes/Tutorial.xml", "<Node/>");
    AddFile("templates/ui/View/MenuView.xml", "<View/>");
  }

  // The curtain must still cover the new scene on arrival and be gone a second later, so both
  // moments are checked.
  void ExpectArrivalIn(int scene) {
    Boot();
    EXPECT_EQ(Scenes::I().Current(), scene);
    ExpectShown("loadMainMenu");
    Wait(1);
    ExpectHidden("loadMainMenu");
  }
};

TEST_F(StartUp, LeadsToTheTutorialOnceAndThenToTheMenu) {
  ExpectArrivalIn(SceneIndex::Tutorial);
  EXPECT_EQ(GameManager::I().npc, 34);
  EXPECT_EQ(GameManager::I().gameMode, GameMode::VERSUS);
  EXPECT_EQ(host.audio.played.at(0).clip, "music/menu");
  EXPECT_TRUE(host.keptAwake);
  // The second arrival proves that the finished tutorial was remembered across a Kill, without the
  // help of an orderly Quit.
  Kill();
  ExpectArrivalIn(SceneIndex::MainScene);
  EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::MenuView);
}

TEST_F(StartUp, ShowsTheVersionAndCountsDots) {
  host.options.settings["version_current"] = "42";
  Launch();
  // A quarter second puts the readings below halfway between two changes of a text that changes
  // each half second, so small timing shifts do not matter.
  Wait(0.25f);
  EXPECT_THAT(TextOf("txtVersion"), testing::MatchesRegex(R"(v\.[0-9.]+\.42)"));
  // The fifth text is the first again: after three dots the count starts over.
  for (const char* text : {"LOADING", "LOADING.", "LOADING..", "LOADING...", "LOADING"}) {
    ExpectText("txtLoading", text);
    Wait(0.5f);
  }
}

TEST_F(StartUp, TakesTheDevicesLanguageOnlyAtTheFirstLaunch) {
  struct Case {
    const char* device;
    int stored;
    const char* column;
  };
  for (const Case& c : {Case{"de", 10, "English"}, Case{"ja", 22, "Japan"}, Case{"pt", 28, "BDN"},
                        Case{"es", 34, "TBN"}, Case{"vi", 39, "VietNam"}}) {
    host.memory.values.clear();
    // The first pass follows the wipe and takes the device's language. The second finds a stored
    // choice, so switching the device to "es" must not change the column.
    for (const char* language : {c.device, "es"}) {
      host.language = language;
      Launch();
      EXPECT_EQ(Localization::I().Language(), c.column);
      Quit();
      ExpectPref("language", c.stored);
    }
  }
}

TEST_F(StartUp, DoublesAllGemPacksOnSaturdaysAndEveryThirdDay) {
  struct Case {
    int playedDay, daysOn;
    bool sale;
  };
  // Monday, Tuesday, Saturday, Sunday.
  for (const Case& c : {Case{1, 0, false}, Case{6, 1, true}, Case{4, 4, true}, Case{4, 1, false}}) {
    // Each case needs an empty store, or the sale and day timers of the previous case would still
    // count.
    host.memory.values.clear();
    SetPref("SAVE_GAME_DATA", fmt::format(R"({{"playedDay": {}}})", c.playedDay));
    // The clock moves on from the previous case, so the offsets 0, 1, 4 and 1 add up to days 0, 1,
    // 5 and 6 after a Monday. Saturday and Sunday share playedDay 4, so there the weekday alone
    // decides; on Tuesday the sale comes from playedDay 6.
    Clock(c.daysOn * 86400);
    Boot();
    EXPECT_EQ(CurrentUser::main().x2SuperSaleSchedule.IsCounDown(), c.sale);
    EXPECT_EQ(Prefs().Has("packgemx24"), c.sale);
    ExpectPref("packgemx21", 1);
    Quit();
  }
}

TEST_F(StartUp, ObeysTheDeveloperSwitches) {
  // Stored before the launch so that ClearCache has something to remove; the fragments must read 0
  // afterwards.
  SetPref("hero_3", 12);
  host.options.settings = {{"ClearCache", "true"}, {"isTest", "true"}, {"isUnlockLevel", "true"}};
  ExpectArrivalIn(SceneIndex::MainScene);
  EXPECT_EQ(DataManager::I().GetFragment(3), 0);
  // The arguments are level, difficulty, chapter and star, so this is the third star of the last
  // level in the first chapter.
  EXPECT_EQ(DataManager::I().GetStarLevel(14, 0, 0, 2), 1);
  EXPECT_EQ(GameManager::I().GetTotalLevel(), 15);
}

TEST_F(StartUp, StopsAtABadTableSaysWhyAndKeepsTheSavedRecord) {
  SetPref("SAVE_GAME_DATA", R"({"zeni": 900})");
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, "ConfigAI"},
      {"{\"records\": [", "ConfigAI.json"},
      {R"({"records": []})", "at least 10 rows"},
      {R"({"records": [{"id": "first"}]})", "ConfigAI.json/records[0]/id: expected a whole number"}};
  for (const auto& [table, reason] : cases) {
    host.content.Put("tables/DataTable/ConfigAI.json", table);
    ExpectError(reason);
    Launch();
    // Long enough for a boot that wrongly carried on to have left the boot scene.
    Wait(10);
    EXPECT_EQ(Scenes::I().Current(), SceneIndex::BootScene);
    EXPECT_THAT(TextOf("txtFailure"), HasSubstr(reason));
    // Saving is asked for although the boot failed. It must not replace the stored 900 with the
    // empty state of a game that never loaded.
    DataManager::I().SaveGameData();
    Quit();
    ExpectSave("zeni", 900);
  }
}

TEST_F(StartUp, StopsAtAMisspeltSetting) {
  // Differs from the real isTest in one capital, which is enough to stop the boot instead of being
  // ignored.
  host.options.settings["istest"] = "true";
  ExpectError("no setting called 'istest'");
  Launch();
  Until("objFailure");
}

TEST_F(EngineTest, AServedIdentifierCannotChangeTheStoreLink) {
  host.options.settings["storeLink"] = "https://store.test/?id={0}";
  OpenStorePage("a.b&c=$(d) é");
  // Reserved characters are percent-encoded, so the "&" and "=" cannot add a parameter. The dot
  // stays, and é becomes its two UTF-8 bytes.
  EXPECT_THAT(host.links, ElementsAre("https://store.test/?id=a.b%26c%3D%24%28d%29%20%C3%A9"));
}

using Curtains = DataTest;

TEST_F(Curtains, AFadeThatIsOvertakenStillActsAndDoesNotHideTheNext) {
  LoadUIView& curtain = *GlobalGUI::I().loadUIView;
  std::string calls;
  curtain.StartoadView([&] { calls += "down "; });
  Wait(0.4f);
  curtain.EndLoadView([&] { calls += "up "; });
  Wait(0.1f);
  // Comes 0.1 seconds into the lifting fade. The overtaken fade must still make its call, in
  // order, but must not hide the curtain that is now coming down.
  curtain.StartoadView([&] { calls += "down"; });
  Wait(1);
  EXPECT_EQ(calls, "down up down");
  EXPECT_TRUE(curtain.IsActive());
  EXPECT_EQ(curtain.GetNode().alpha, 1);
}

TEST_F(Curtains, LiftAgainWhenTheSceneCannotBeLoaded) {
  ExpectError("no scene 99");
  GlobalGUI::I().loadMainMenu->ShowBackground(99);
  Wait(1);
  ExpectHidden("loadMainMenu");
}

}  // namespace
}  // namespace ember
