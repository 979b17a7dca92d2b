/*
 * Writes preferences, ends the game by a kill or a quit, and checks what the store in the host's
 * memory gives back. Changes are committed by frames, so each Step decides what survives.
 */
#include "engine/resources/preferences.h"

#include "support/game_test.h"

namespace ember {
namespace {

class StoredPreferences : public EngineTest {
 protected:
  void KillAndLaunch() {
    Kill();
    LaunchWithoutScene();
  }
};

TEST_F(StoredPreferences, KeepTheirTypesAndSurviveAKillByWholeFrames) {
  Prefs().SetInt("coins", -5);
  Prefs().SetFloat("volume", 0.1f);
  Prefs().SetString("name", "7");
  Prefs().SetInt("gone", 1);
  Step();
  Prefs().Delete("gone");
  Step();
  // No frame follows these two changes, so the kill loses both together and coins stays at -5.
  Prefs().SetInt("coins", 99);
  Prefs().DeleteAll();
  KillAndLaunch();

  EXPECT_EQ(Prefs().GetInt("coins"), -5);
  EXPECT_EQ(Prefs().GetFloat("volume"), 0.1f);
  EXPECT_EQ(Prefs().GetString("name"), "7");
  // The value is a string, so reading it as a number gives the default.
  EXPECT_EQ(Prefs().GetInt("name", 3), 3);
  EXPECT_FALSE(Prefs().Has("gone"));
}

TEST_F(StoredPreferences, AFailedCommitIsReportedOnceAndMadeUpFor) {
  Prefs().SetInt("coins", 5);
  host.memory.failure = "The disk is full.";
  Step(10);
  EXPECT_THAT(host.alerts, testing::ElementsAre("The disk is full."));
  host.memory.failure.reset();
  Step();
  KillAndLaunch();
  EXPECT_EQ(Prefs().GetInt("coins"), 5);
}

TEST_F(StoredPreferences, AStoreThatCannotBeReadIsNotOverwritten) {
  Prefs().SetInt("coins", 5);
  Step();
  host.memory.failure = "The store cannot be read.";
  KillAndLaunch();
  // After the failed read this must not reach the store, even though writing works again by the
  // quit.
  Prefs().SetInt("coins", 0);
  host.memory.failure.reset();
  Quit();
  EXPECT_THAT(host.alerts, testing::SizeIs(1));
  ExpectPref("coins", 5);
}

}  // namespace
}  // namespace ember
