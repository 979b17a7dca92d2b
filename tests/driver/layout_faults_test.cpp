/*
 * Shows small made-up screens and compares the layout faults found on them with those planted
 * there. ShowFixture puts the XML on the stage, and Faults steps once before it asks for the
 * faults as lines of text. One test plants a fault of each kind, and the others hold layouts that
 * look faulty but are meant, so the detector is held to both misses and false alarms.
 */
#include "driver/layout_faults.h"

#include "support/game_test.h"

namespace ember {
namespace {

// The canvas is 1280 by 720 units, from (-640, -360) to (640, 360).
class LayoutFaults : public EngineTest {
 protected:
  Node& ShowFixture(std::string_view xml) {
    AddFile("templates/test/Faults.xml", xml);
    return Show("test/Faults");
  }

  // As "path: fault".
  std::vector<std::string> Faults() {
    // The screen is laid out during a step, and the faults are measured on the result.
    Step();
    std::vector<std::string> faults;
    for (const sight::LayoutFault& fault : sight::LayoutFaults()) faults.push_back(fault.path + ": " + fault.fault);
    return faults;
  }
};

TEST_F(LayoutFaults, FindsOnePlantedFaultOfEachKind) {
  // Positions are those of centres. Scaled is 24 units at half scale, so 12. Beyond has its centre
  // 20 units from the left edge and is 100 wide, so 30 units lie outside. Left and Right touch at
  // x = -270: a tap 43 units right of Left's centre, at -257, is inside the 88 it should have but
  // lands on Right.
  ShowFixture(R"(<Node stretch="both">
    <Text name="Long" text="Far too many words for this" fontSize="28" minFontSize="20" at="0 300" size="120 30"/>
    <Text name="Tiny" text="Small print" fontSize="14" minFontSize="14" at="0 250" size="300 30"/>
    <Text name="Scaled" text="Shrunk" fontSize="24" scale="0.5" at="0 200" size="300 40"/>
    <Text name="AtTheEdge" text="Edge" anchor="right" at="10 100" size="120 40"/>
    <Node name="Window" clips="true" at="-300 100" size="60 40"><Text name="Cut" text="Window" size="200 40"/></Node>
    <Text name="Snowman" text="Snow ☃" at="300 250" size="200 40"/>
    <Text name="Raw" text="Heroes.Coin" at="300 200" size="300 40"/>
    <Button name="Beyond" anchor="left" at="20 -100" size="100"/>
    <Button name="Under" at="0 -100" size="100"/>
    <Blocker name="Panel" at="0 -100" size="200"/>
    <Button name="Left" at="-300 -250" size="60"/>
    <Button name="Right" at="-240 -250" size="60"/>
  </Node>)");
  const std::vector<std::string> faults = Faults();
  const std::pair<std::string_view, std::string_view> expected[] = {
      {"Long", "overflows its box"},
      {"Tiny", "14 units high, under the legible 20"},
      {"Scaled", "12 units high"},
      {"AtTheEdge", "clipped by the screen's edge"},
      {"Window/Cut", "clipped by Scene/Stage/Faults/Window"},
      {"Snowman", "no glyph for U+2603"},
      {"Raw", "shows a key instead of its text: 'Heroes.Coin'"},
      {"Beyond", "partly off the screen"},
      {"Under", "covered: a tap at its centre goes to Scene/Stage/Faults/Panel"},
      {"Left", "touch area under 88 units: a tap at (+43, +0) from its centre goes to Scene/Stage/Faults/Right"},
      {"Right", "touch area under 88 units: a tap at (-43, +0) from its centre goes to Scene/Stage/Faults/Left"},
  };
  // With the search below, the equal count rules out faults that were not planted.
  ASSERT_EQ(faults.size(), std::size(expected)) << testing::PrintToString(faults);
  for (const auto& planted : expected) {
    const auto found = std::find_if(faults.begin(), faults.end(), [&](const std::string& told) {
      // The colon ends the path, so the name must be its last part and not merely occur in the
      // message.
      return told.find(std::string(planted.first) + ": ") != std::string::npos &&
             told.find(planted.second) != std::string::npos;
    });
    EXPECT_NE(found, faults.end()) << planted.first << ": " << planted.second
                                   << "\nfound: " << testing::PrintToString(faults);
  }
}

// A dimmer, or the shade around a highlighted control, covers on purpose; a list's items run out of sight along it;
// a text shrinks to fit down to the legible size; a small control alone keeps the full touch area.
TEST_F(LayoutFaults, LeavesWhatIsMeantAlone) {
  // Shade's four blockers leave a hole from (-60, -260) to (60, -140), exactly the 120 by 120
  // units of Lit. Dimmed lies wholly under the right-hand one. The list is 200 units high and its
  // items need 600, so most are out of sight but can be scrolled to.
  ShowFixture(R"(<Node stretch="both">
    <Text name="Fitted" text="A few words that shrink" fontSize="40" minFontSize="20" at="0 300" size="300 40"/>
    <Button name="Small" at="-400 250" size="50"/>
    <ScrollList name="List" at="0 100" size="300 200">
      <Column fit="true"><Repeat count="6"><Button name="Item" size="280 100"><Text text="Item"/></Button></Repeat></Column>
    </ScrollList>
    <Button name="Dimmed" at="400 -200" size="100"/>
    <Node name="Shade">
      <Blocker at="-350 0" size="580 720"/> <Blocker at="350 0" size="580 720"/>
      <Blocker at="0 110" size="120 500"/> <Blocker at="0 -310" size="120 100"/>
    </Node>
    <Button name="Lit" at="0 -200" size="120"/>
  </Node>)");
  EXPECT_THAT(Faults(), testing::IsEmpty());
}

// A dimmer, or a button that closes what is open wherever the screen is tapped.
TEST_F(LayoutFaults, NothingBehindWhatCoversTheScreenIsInPlay) {
  // Behind and Beside overlap by ten units. Both covers come after them and before Front, so a
  // shown cover takes those two out of play and leaves Front tappable.
  Node& screen = ShowFixture(R"(<Node stretch="both">
    <Button name="Behind" size="40"/> <Button name="Beside" at="30 0" size="40"/>
    <Blocker name="Dimmer" stretch="both" active="false"/> <Button name="Anywhere" stretch="both" active="false"/>
    <Button name="Front" at="0 -200" size="120"/>
  </Node>)");
  // Proves that there is a fault to hide; otherwise the loop would pass without testing anything.
  EXPECT_THAT(Faults(), testing::Not(testing::IsEmpty())) << "the two small buttons are too close together";
  for (const std::string_view cover : {"Dimmer", "Anywhere"}) {
    screen.Find(cover)->SetActive(true);
    EXPECT_THAT(Faults(), testing::IsEmpty()) << cover;
    // Hidden again so that each cover is tried alone.
    screen.Find(cover)->SetActive(false);
  }
}

}  // namespace
}  // namespace ember
