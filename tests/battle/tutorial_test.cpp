/*
 * Starts the game with empty storage, which leads into the tutorial, and checks the locked
 * controls, the wording and the whole course up to the won fight.
 */
#include "battle/in_game_manager.h"
#include "core/play_state.h"
#include "engine/text/localization.h"
#include "fight/base_character.h"
#include "support/game_test.h"

namespace ember {
namespace {

using Tutorial = GameTest;

TEST_F(Tutorial, OnlyTheControlOfTheLessonWorks) {
  Boot();
  Until("Spotlight");
  for (const char key : {'j', 'k', 'u', 'i', 'o'}) {
    Press(platform::Key{key});
    // None of the five keys may move the hero out of idle during the first lesson.
    EXPECT_EQ(InGameManager::I().playerP1->stateID(), StateID::IdleStateID) << key;
  }
  ExpectText("txtLesson", "Lesson 1/8");
  ExpectHidden("tfATK");
}

TEST_F(Tutorial, TheLessonSaysWhatToDoWithTheControlsAtHand) {
  struct Case {
    bool keyboard;
    const char* words;
  };
  for (const Case& c : {Case{false, "Tutorial.Move"}, Case{true, "Tutorial.MoveKeys"}}) {
    host.keyboard = c.keyboard;
    Boot();
    Until("Spotlight");
    ExpectText("txtMessage", Localized(c.words));
    Quit();
    // Wipes the stored progress, so that the next start opens the tutorial again.
    host.memory.values.clear();
  }
}

TEST_F(Tutorial, TheLessonsLeadToAFightThatIsWonAndArmTheGuides) {
  for (const int seed : {1, 2, 3}) {
    // Starts at 0, so the 1 found later must come from this run.
    SetPref("MenuView", 0);
    host.options.seed = seed;
    Boot();
    Play("fight");
    EXPECT_FALSE(PlayState::I().isTutorialUI) << seed;
    EXPECT_TRUE(InGameManager::I().npcP2->isDead()) << seed;
    ExpectPref("MenuView", 1);
    Quit();
    host.memory.values.clear();
  }
}

}  // namespace
}  // namespace ember
