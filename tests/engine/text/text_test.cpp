/*
 * Lays out text and reads back its lines, letter colours and fitted font size. Some tests drive a
 * TextLayout directly, others a Text component whose node size is the box to fit, and the last
 * switches the language under a loaded template. Where wrapping or shrinking is tested, the box
 * width is derived from measured text.
 */
#include "engine/text/text.h"

#include <string>
#include <vector>

#include "support/game_test.h"

namespace ember {
namespace {

using Texts = EngineTest;

Text& NewText(std::string_view value, Vec2 size) {
  Text& text = Node::Create("Text").Add<Text>();
  text.GetNode().size = size;
  text.style = {.fontSize = 40, .minFontSize = 20};
  text.SetText(value);
  return text;
}

TEST_F(Texts, WrapBetweenWordsAfterHyphensAndBetweenJapaneseCharacters) {
  struct Case {
    const char* text;
    const char* fits;  // The box is just wider than this.
    std::vector<std::u32string> lines;
  };
  // A break swallows the spaces around it. The mark 。 may not start a line, so う moves down with
  // it, and the katakana word コイン stays whole although コイ would fit. The byte \xff is not valid
  // UTF-8 and comes out as U+FFFD.
  const Case cases[] = {
      {"one two  three", "one two  th", {U"one two", U"three"}},
      {"a\n\nb", "ab", {U"a", U"", U"b"}},
      {"Chiến <color=gold>thắng</color>!", "Chiến th", {U"Chiến", U"thắng!"}},
      {"00000000", "000", {U"00000", U"000"}},  // Narrowed as far as may be, then split.
      {"あいうえお", "あいう", {U"あいう", U"えお"}},
      {"あいう。え", "あいう", {U"あい", U"う。え"}},
      {"あいコイン", "あいコイ", {U"あい", U"コイン"}},
      {"Quarter-final", "Quarter-f", {U"Quarter-", U"final"}},
      {"-10% off", "-10% o", {U"-10%", U"off"}},
      {"1 < 2 \xff", "1 < 2 and more", {U"1 < 2 \ufffd"}},
  };
  for (const Case& c : cases) {
    TextLayout layout;
    const TextStyle style{.fontSize = 20, .minFontSize = 20, .wrap = true};
    // This first call has no box and serves only to measure `fits`; the second lays out the real
    // text in a box one unit wider than that.
    layout.Set(c.fits, style, {});
    layout.Set(c.text, style, {Vec2{0}, {layout.Bounds().Size().x + 1, 0}});
    std::vector<std::u32string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
      lines.emplace_back();
      for (std::size_t i = line.begin; i < line.end; ++i) lines.back() += layout.Letters()[i].character;
    }
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST_F(Texts, ShrinkNoMoreThanTheyMustAndTellWhenThatIsNotEnough) {
  // A zero size sets no limit, so the full 40 is expected.
  Text& text = NewText("Tournament match", Vec2{0});
  const float width = text.PreferredSize().x;
  EXPECT_EQ(text.FittedFontSize(), 40);

  // Three quarters of 40 is 30. The preferred width must still be the unshrunk one.
  text.GetNode().size = {width * 0.75f, 100};
  EXPECT_NEAR(text.FittedFontSize(), 30, 0.2f);
  EXPECT_FALSE(text.Overflows());
  EXPECT_EQ(text.PreferredSize().x, width);

  // Fitting by size alone would need 0.4 * 40 = 16, below the minimum of 20, so the size stops
  // there and the letters are narrowed.
  text.GetNode().size.x = width * 0.4f;
  text.outline = 0;
  EXPECT_EQ(text.FittedFontSize(), 20);
  EXPECT_TRUE(text.Overflows());
  EXPECT_LE(text.DrawnBounds().Size().x, width * 0.4f + 0.1f) << "its letters are narrowed";

  text.style.wrap = true;
  EXPECT_FALSE(text.Overflows());
  EXPECT_LT(text.FittedFontSize(), 30) << "it shrinks rather than split a word";
}

TEST_F(Texts, ColourTagsNestAndABadOneIsReported) {
  ExpectError("nonesuch");
  TextLayout layout;
  // A closing tag brings back the enclosing colour, so d is red again. The unknown colour leaves e
  // with none.
  layout.Set("a<color=#ff0000>b<color=#00ff00>c</color>d</color></color><color=nonesuch>e", {}, {});
  std::vector<std::optional<Color>> colors;
  for (const TextLayout::Letter& letter : layout.Letters()) colors.push_back(letter.color);
  const Color red{1, 0, 0}, green{0, 1, 0};
  EXPECT_THAT(colors, testing::ElementsAre(std::nullopt, red, green, red, std::nullopt));
}

TEST_F(Texts, KnowWhichCharactersTheFontLacks) {
  EXPECT_EQ(NewText("Ưu đãi ☃\nação", Vec2{0}).MissingCharacters(), U"☃");
}

TEST_F(GameTest, ATextFollowsTheLanguageUntilItIsSetByHand) {
  AddFile("localisation/Probe.tsv", "Key\tEnglish\tVietNam\tJapan\tBDN\tTBN\nProbe.Go\tgo\tđi\t行く\tir\tvamos\n");
  AddFile("templates/Probe.xml", R"(<Text key="Probe.Go" case="ABC"/>)");
  LaunchWithoutScene();
  Text& text = *Show("Probe").Get<Text>();
  Localization::I().SetLanguage("VietNam");
  EXPECT_EQ(text.GetText(), "ĐI");
  // Setting the text by hand cuts it loose from its key, so the next switch must not bring in
  // "vamos".
  text.SetText(12);
  Localization::I().SetLanguage("TBN");
  EXPECT_EQ(text.GetText(), "12");
}

}  // namespace
}  // namespace ember
