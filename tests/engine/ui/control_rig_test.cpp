/*
 * Feeds touches and keys to a rig with one button and one pad, then queries its buttons and axes.
 * Input is sent first and a step is run to take it in before the result is checked.
 */
#include "engine/ui/control_rig.h"

#include "support/game_test.h"

namespace ember {
namespace {

using Kind = platform::InputEvent::Kind;
using platform::Key;

class Controls : public EngineTest {
 protected:
  // These must match the `at` positions in the template below.
  static constexpr Vec2 kButton{400, 0}, kRing{-400, 0};

  Controls() {
    AddFile("templates/Rig.xml", R"(<Node>
      <RigButton button="ATK" keys="j" at="400 0" size="100"/>
      <RigPad at="-400 0" size="400" reach="50"><Node name="Base" size="200"><Node name="Knob"/></Node></RigPad>
    </Node>)");
    rig = &Show("Rig");
  }

  static Vec2 Push() { return {ControlRig::Axis("Horizontal"), ControlRig::Axis("Vertical")}; }

  Node* rig;
};

TEST_F(Controls, APressIsSeenByOneStepAndAHoldByAll) {
  // Shared by finger and key, which must behave alike. The rig has no BLOCK button, so asking for
  // it just gives false.
  const auto expectPressThenHold = [this] {
    Step();
    EXPECT_TRUE(ControlRig::Pressed("ATK"));
    EXPECT_FALSE(ControlRig::Held("BLOCK"));
    Step();
    EXPECT_FALSE(ControlRig::Pressed("ATK"));
    EXPECT_TRUE(ControlRig::Held("ATK"));
  };
  SendTouch(Kind::TouchDown, kButton);
  expectPressThenHold();
  SendTouch(Kind::TouchUp, Vec2{0});
  Step();
  EXPECT_FALSE(ControlRig::Held("ATK"));

  Send({.kind = Kind::KeyDown, .key = Key{'j'}});
  expectPressThenHold();
}

TEST_F(Controls, ATapBetweenTwoStepsIsNotLost) {
  SendTouch(Kind::TouchDown, kButton);
  SendTouch(Kind::TouchUp, kButton);
  // Down and up both arrive before this step, which still reports the press; the release shows one
  // step later.
  Step();
  EXPECT_TRUE(ControlRig::Pressed("ATK") && ControlRig::Held("ATK"));
  Step();
  EXPECT_FALSE(ControlRig::Held("ATK"));
}

TEST_F(Controls, ThePadKeepsItsFingerWhileOthersComeAndGo) {
  // 80 is beyond the reach of 50, so the axis stops at 1. The third finger would pull the other
  // way if the pad took it.
  SendTouch(Kind::TouchDown, kRing + Vec2{80, 0}, 1);
  SendTouch(Kind::TouchDown, kButton, 2);
  SendTouch(Kind::TouchDown, kRing - Vec2{80, 0}, 3);
  SendTouch(Kind::TouchUp, kRing, 3);
  Step();
  EXPECT_NEAR(Push().x, 1, 0.01);
  EXPECT_TRUE(ControlRig::Held("ATK"));

  rig->SetActive(false);
  rig->SetActive(true);
  EXPECT_EQ(Push(), Vec2{0});
  EXPECT_FALSE(ControlRig::Held("BLOCK"));
  Step();
  EXPECT_FALSE(ControlRig::Held("ATK"));
}

TEST_F(Controls, TheRingComesToAFingerThatMissesIt) {
  // This point is inside the pad, 200 from centre to edge, but outside the ring, 100 from centre
  // to edge. Later moves count from here: 25 down out of a reach of 50 gives -0.5.
  const Vec2 corner = kRing + Vec2{150, 150};
  SendTouch(Kind::TouchDown, corner);
  SendTouch(Kind::TouchMove, corner + Vec2{5, 0});
  Step();
  EXPECT_EQ(Push(), Vec2{0}) << "inside the dead zone";
  SendTouch(Kind::TouchMove, corner - Vec2{0, 25});
  Step();
  EXPECT_NEAR(Push().y, -0.5, 0.02);
}

}  // namespace
}  // namespace ember
