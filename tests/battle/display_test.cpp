/*
 * Checks what the battle screen shows: the trailing health bar, the hit counter, the hero slots
 * and the reach of the controls. The tests drive the hubs directly or tap their nodes, then read
 * the drawn parts back.
 */
#include "battle/battle_test.h"
#include "battle/hub.h"
#include "driver/sight.h"
#include "engine/render/image.h"
#include "engine/text/text.h"

namespace ember {
namespace {

class Display : public BattleTest {
 protected:
  template <class T>
  static T& FoePart(std::string_view name) {
    return *Gui().p2Hub->GetNode().FindDeep(name)->Get<T>();
  }
};

TEST_F(Display, TheTrailingBarHoldsAndThenFallsToTheHealth) {
  Begin();
  Hub& hub = *Gui().p2Hub;
  // A reference to the live fill, so each check below reads the value of that moment.
  const float& trail = FoePart<Image>("IMG_DELAYHP").fill;
  hub.SetHp(0.7f);
  Wait(0.7f);
  hub.SetHp(0.4f);
  // This ends 1.45 seconds after the first hit but just 0.75 after the second, and the bar has not
  // moved.
  Wait(0.75f);
  EXPECT_EQ(trail, 1) << "the second hit starts the hold again";
  Wait(1.05f);
  EXPECT_NEAR(trail, 0.7, 0.02);
  Wait(2);
  EXPECT_EQ(trail, 0.4f);

  hub.SetHp(0.9f);
  hub.SetHp(0.8f);
  // The heal raises the bar from 0.4 to 0.9 at once, and the hit to 0.8 starts a new hold there.
  EXPECT_EQ(trail, 0.9f) << "a heal lifts it";
}

TEST_F(Display, HitsCountWhileTheyFollowClosely) {
  Begin();
  const auto hitAfter = [this](float seconds) {
    Wait(seconds);
    Gui().p2Hub->ShowHit();
    return FoePart<Text>("txtNumHits").GetText();
  };
  // A gap of 0.4 seconds continues the count and 0.6 starts it over; during a strong skill 1.4
  // still continues and 1.6 does not. The display stops at 99.
  EXPECT_EQ(hitAfter(0), "01");
  EXPECT_EQ(hitAfter(0.4f), "02");
  EXPECT_EQ(hitAfter(0.6f), "01");
  Hero().isStrongSkill = true;
  EXPECT_EQ(hitAfter(1.4f), "02");
  EXPECT_EQ(hitAfter(1.6f), "01");
  for (int hit = 0; hit < 120; ++hit) Gui().p2Hub->ShowHit();
  EXPECT_EQ(hitAfter(0), "99");
}

TEST_F(Display, ASlotBringsItsHeroInAndThenRestsAndTheTeamEndsInItsFirstOrder) {
  Begin({.mode = GameMode::MODE_3VS3, .heroes = {3, 4, 5}});
  const auto tapSlot = [this](int place) { TapAt(Gui().p1Hub->charHubs[place]->GetNode().WorldPosition()); };
  tapSlot(1);
  EXPECT_EQ(Hero().currentCharInfo().charId, 5);
  Wait(4.5f);
  // After 4.5 seconds the slot still refuses and hero 5 stays; 0.6 seconds later the same tap
  // brings in hero 4.
  tapSlot(0);
  EXPECT_EQ(Hero().currentCharInfo().charId, 5);
  Wait(0.6f);
  tapSlot(0);
  EXPECT_EQ(Hero().currentCharInfo().charId, 4);

  Hero().SetHP(0);
  Wait(7);
  tapSlot(1);
  EXPECT_EQ(Hero().currentCharInfo().charId, 3) << "a fallen hero stays out";

  Quit();
  // The swaps changed who stood where, yet the team is stored as it began: 3, 4, 5.
  ExpectPref("player.current", 3);
  ExpectPref("player.current2", 4);
  ExpectPref("player.current3", 5);
}

TEST_F(Display, EveryControlCanBeReachedOnEveryScreen) {
  // One narrow screen of 4:3 and one wide screen of 7:3.
  for (const platform::ScreenSize screen : {platform::ScreenSize{960, 720}, {1680, 720}}) {
    host.screen = screen;
    Begin({.mode = GameMode::MODE_3VS3});
    for (const std::string_view type : {"RigButton", "RigPad", "CharHub", "OnPause"})
      for (const TouchTarget* control : sight::Controls(type))
        EXPECT_TRUE(sight::IsReachable(*control)) << control->GetNode().Path() << " at " << screen.width;
    Quit();
  }
}

}  // namespace
}  // namespace ember
