/*
 * Checks how touches and keys become input flags, and when a control is refused with a notice,
 * refused silently or let through. NoticeAfter does the pressing and reading for the refusals; the
 * other tests look at the flags and the hero's state.
 */
#include "battle/battle_test.h"
#include "battle/input_note.h"
#include "core/play_state.h"
#include "driver/sight.h"
#include "engine/text/localization.h"

namespace ember {
namespace {

class FightInput : public BattleTest {
 protected:
  static const InputManager& Flags() { return Hero().inputCtr; }

  // Waits for the notice to go, too.
  std::string NoticeAfter(Control control) {
    Step();
    Hit(control);
    // Gives the notice a few frames to appear; an empty result means that none came.
    Step(6);
    std::string text = IsShown("Notice") ? TextOf("Notice") : "";
    Wait(2.1f);
    // A notice left over would be read as the answer to the next control.
    EXPECT_EQ(Gui().GetNode().FindDeep("Notice"), nullptr);
    return text;
  }
};

TEST_F(FightInput, OneThumbMovesAtFullSpeedWhileTheOtherStrikes) {
  using Kind = platform::InputEvent::Kind;
  Begin();
  // A small diagonal offset from the middle of the stick already has to give a direction of length
  // 1.
  SendTouch(Kind::TouchDown, sight::ShownNodes("Base").at(0)->WorldPosition() + Vec2{20, -20}, 1);
  Step();
  EXPECT_NEAR(glm::length(Vec2{Flags().moveX, Flags().moveY}), 1, 1e-5);
  EXPECT_EQ(Hero().stateID(), StateID::MoveStateID);
  SendTouch(Kind::TouchDown, sight::ShownNodes("tfATK").at(0)->WorldPosition(), 2);
  Step();
  EXPECT_EQ(Hero().stateID(), StateID::AtkComboStateID);
  // The second finger's strike must not end the first finger's movement.
  EXPECT_GT(Flags().moveX, 0);
}

TEST_F(FightInput, ARefusalIsExplained) {
  Begin();
  Hero().SetKI(0);
  for (const Control control : {Control::Blast, Control::Beam, Control::Teleport})
    EXPECT_EQ(NoticeAfter(control), Localized("Other.NotEnoughKI")) << ToInt(control);

  // With full KI the level is the one reason left for a refusal, and a refused move must not cost
  // any.
  Hero().SetKI(Hero().maxKI);
  EXPECT_EQ(NoticeAfter(Control::Ultra), Localized("Other.RequireLevel10"));
  EXPECT_EQ(Hero().KI(), Hero().maxKI);

  KeyDown(Control::Up);
  Until(
      "the jump", [] { return Hero().Position().y > 50; }, 1);
  EXPECT_EQ(NoticeAfter(Control::Beam), "") << "in the air";
  EXPECT_EQ(Hero().KI(), Hero().maxKI);
}

TEST_F(FightInput, ACoolingButtonIsSilentUntilItsTimeIsUp) {
  Begin();
  Hero().SetKI(Hero().maxKI);
  InputNote::I().coolDownKame->Active(3, true);
  EXPECT_EQ(NoticeAfter(Control::Beam), "");
  // Of the 3 seconds, NoticeAfter has used 2.1 and a few frames, which leaves about 0.8.
  EXPECT_EQ(TextOf("txtCoolDown"), "0.8");
  EXPECT_EQ(Hero().KI(), Hero().maxKI);
  Wait(1);
  Hit(Control::Beam);
  EXPECT_EQ(Hero().stateID(), StateID::UltimateMoveStateID);
}

TEST_F(FightInput, WhenTheFightStopsAHoldStaysButAPressDoesNotRepeat) {
  Begin();
  KeyDown(Control::Block);
  Hit(Control::Attack);
  // The release of Block comes after the stop and is not taken in, so the hold stays set, while
  // the attack flag lasts no longer than its press.
  Battle().isFighting = false;
  KeyUp(Control::Block);
  Step();
  EXPECT_TRUE(Flags().blockHold);
  EXPECT_FALSE(Flags().attack);
}

TEST_F(FightInput, TheTutorialTakesOnlyReleasedControlsAndHasNoCooldowns) {
  Begin();
  PlayState::I().isTutorial = true;
  Hit(Control::Attack);
  EXPECT_FALSE(Flags().attack);
  TutorialControls::I().attack = true;
  Hit(Control::Attack);
  EXPECT_TRUE(Flags().attack);

  InputNote::I().coolDownKame->Active(3, true);
  // Starting a cooldown has no effect in the tutorial.
  EXPECT_FALSE(InputNote::I().coolDownKame->Enable());
  Back();
  EXPECT_FALSE(Battle().pause);
}

}  // namespace
}  // namespace ember
