/*
 * Turns the pages of the how-to-play view through its own buttons and tells them apart by the
 * board's text.
 */
#include "support/game_test.h"

namespace ember {
namespace {

using HowToPlay = GameTest;

// Each page's board carries its topic as the first text.
TEST_F(HowToPlay, ThePagesTurnBothWaysRoundAndReopenWhereTheyWereLeft) {
  BootToMenu();
  Tap("OnHowToPlay");
  Until("TutorialView");
  const std::string first = TextOf("Board");
  Tap("OnPre");
  const std::string last = TextOf("Board");
  EXPECT_NE(last, first);
  Tap("OnNext");
  EXPECT_EQ(TextOf("Board"), first);
  Tap("OnNext");
  EXPECT_NE(TextOf("Board"), first);
  // From the second page, the first turn leads to the first page and the next wraps round to the
  // last.
  Tap("OnPre");
  Tap("OnPre");
  EXPECT_EQ(TextOf("Board"), last);

  Back();
  Until("MenuView");
  Tap("OnHowToPlay");
  Until("TutorialView");
  EXPECT_EQ(TextOf("Board"), last);
}

}  // namespace
}  // namespace ember
