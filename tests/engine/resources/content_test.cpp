/*
 * Writes small templates, tables and atlas rows into the test's content and loads them through
 * Resources, checking either the finished result or the wording of the error. ErrorOf turns a load
 * into a string, so that good and faulty content can be checked with the same substring matcher.
 * The faulty cases are tables of content and complaint, each tried by itself.
 */
#include "engine/resources/resources.h"

#include <string>

#include "engine/scene/template.h"
#include "support/game_test.h"

namespace ember {
namespace {

using Content = EngineTest;
using testing::HasSubstr;

// Only a ContentError is turned into text; another exception passes through and fails the test.
// The answer for success is a plain string, which lets a case expect "no error" like a complaint.
template <class Load>
std::string ErrorOf(Load load) {
  try {
    load();
  } catch (const ContentError& error) {
    return error.what();
  }
  return "no error";
}

// Content that is wrong, and what the error about it must say.
struct Faulty {
  const char *content, *complaint;
};

TEST_F(Content, TemplatesIncludeRepeatAndTakeStyles) {
  AddFile("templates/test/all.xml", R"(<Templates>
    <Style id="testWide" size="300 50" alpha="0.5"/>
    <Node id="Frame" param.title="?" param.badge="" size="10">
      <Node name="$title"><Slot/><Node name="Last"/></Node>
      <Node name="Badge" if="$badge"/>
    </Node>
    <Frame id="Small" title="Inner"/>
    <Small id="Popup" style="testWide" alpha="1">
      <Repeat each="a 1, b 2"><Node name="$item0$i" at="$item1 0"/></Repeat>
      <Set node="Last" anchor="top-right"/>
    </Small>
  </Templates>)");
  // Popup builds on Small, which builds on Frame. The size comes from the style, but the node's
  // own alpha of 1 beats the style's 0.5. The empty badge makes the condition false, so that node
  // is left out. The slot receives a0 and b1 ahead of Last, which makes three children, and b1
  // takes its position from the second word of "b 2".
  const Node& popup = Instantiate("test/Popup");

  EXPECT_EQ(popup.name, "Popup");
  EXPECT_EQ(popup.size, Vec2(300, 50));
  EXPECT_EQ(popup.alpha, 1);
  EXPECT_FALSE(popup.Find("Badge"));
  ASSERT_EQ(popup.Find("Inner")->ChildCount(), 3);
  EXPECT_EQ(popup.Find("Inner/b1")->position, Vec2(2, 0));
  EXPECT_EQ(popup.Find("Inner")->Child(2).anchorMin, Vec2(1));
}

TEST_F(Content, ArgumentsReachTheTemplateThatARootIncludes) {
  AddFile("templates/test/all.xml", R"(<Templates>
    <Node id="Frame" param.a="A" param.b="B" param.c="C"><Node name="$a$b$c"/></Node>
    <Frame id="Small" a="1" b="1"/>
    <Small id="Tiny"/>
    <Node id="Screen"><Tiny b="2" c="2"/></Node>
  </Templates>)");
  // The values nearest to the use win: a stays 1 from Small, b goes from B to 1 and then 2, and c
  // goes from C straight to 2, which names the node "122".
  EXPECT_TRUE(Instantiate("test/Screen").Find("Tiny/122"));
}

// The baker writes an outline's corners to five digits, which may bend a straight side a little, but no more.
TEST(Atlas, AnOutlineThatIsNotAFewCornersOfAConvexPolygonIsRefused) {
  // The dent of 0.4 is refused, while one of 0.00001 passes as rounding.
  const Faulty outlines[] = {{"0,0;1,0;0.5,0.4;1,1;0,1", "not convex"},
                             {"0,0;1,1", "has 2 corners"},
                             {"0,0;1,0;1", "malformed corner '1'"},
                             {"0,0;0.5,0.00001;1,0;1,1;0,1", "no error"}};
  for (const Faulty& outline : outlines) {
    // Each case needs a new game, as the table has to be changed before the launch.
    Driver game;
    std::string table = *game.host.content.Read("atlas/sprites.tsv");
    const std::size_t line = table.find("kit/white\t"), end = table.find('\n', line);
    ASSERT_EQ(table[end - 1], '\t') << "the last cell, the outline, is empty";
    // Replacing no characters inserts the outline before the line break, and so into the empty
    // last cell.
    table.replace(end, 0, outline.content);
    game.host.content.Put("atlas/sprites.tsv", table);
    game.LaunchWithoutScene();
    EXPECT_THAT(ErrorOf([] { Resources::I().GetSprite("kit/white"); }), HasSubstr(outline.complaint))
        << outline.content;
  }
}

TEST_F(Content, AFaultyTemplateNamesItsLineAndItem) {
  const Faulty children[] = {{"<Nodule/>", "neither a registered component"},
                             {"<Node colour='red'/>", "'colour'"},
                             {"<Node at='1 2 3'/>", "at: expected"},
                             {"<Image sprite='icons/none'/>", "icons/none"},
                             {"<Text key='No.Key'/>", "No.Key"},
                             {"<Button onClick='OnNothing'/>", "OnNothing"},
                             {"<Node name='$who'/>", "$who"},
                             {"<clip><track node='Ghost' alpha='0: 1'/></clip>", "Ghost"},
                             {"<sound/>", "read by no component"}};
  int count = 0;
  for (const Faulty& child : children)
    AddFile(fmt::format("templates/test/{}.xml", count++), fmt::format("<Node>\n{}</Node>", child.content));
  for (int i = 0; i < count; ++i) {
    const std::string error = ErrorOf([&] { Instantiate(fmt::format("test/{}", i)); });
    EXPECT_THAT(error, HasSubstr(fmt::format("templates/test/{}.xml:2", i)));
    EXPECT_THAT(error, HasSubstr(children[i].complaint));
  }
}

TEST_F(Content, DocumentsExtendOneAnotherAndNameWhatIsWrong) {
  AddFile("tables/test/all.json", R"({"define": {
    "Base": {"stats": {"hp": 10, "ki": 5}, "list": [1, 2]},
    "Boss": {"extends": "test/Base", "stats": {"hp": 99}, "list": ["x"]},
    "Loop": {"extends": "test/Loop"}}})");
  // Objects are merged key by key, so ki stays 5 beside the new hp, but a list replaces the
  // inherited one: the "x" is at index 0, not 2. It is refused when it is read as numbers, not
  // when the table is loaded. Loop, in the same file, does not keep Boss from loading.
  const Record boss = Resources::I().Table("test/Boss");

  EXPECT_EQ(boss["stats"]["hp"].As<int>(), 99);
  EXPECT_EQ(boss["stats"]["ki"].As<int>(), 5);
  EXPECT_EQ(ErrorOf([&] { boss["list"].As<std::vector<int>>(); }),
            "tables/test/all.json#Boss/list[0]: expected a whole number");
  EXPECT_THAT(ErrorOf([] { Resources::I().Table("test/Loop"); }), HasSubstr("extends itself"));
}

}  // namespace
}  // namespace ember
