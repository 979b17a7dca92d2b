/*
 * Bakes small SVG, ABC and sound sources written on the spot and checks the pages, tables and
 * audio files that come out. The cutting of pieces, outlines and pages is called directly, on
 * pictures and sizes made in memory. Tests on the fixture write sources, bake, and read the result
 * back: the sprite table says where a sprite lies, and the strip image that holds the row gives
 * its pixel. The cache folder lasts for the whole test, so a second bake also checks that changed
 * sources are not answered from it. Audio is judged by what sox measures.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "baker/atlas.h"
#include "baker/audio.h"
#include "baker/bake.h"
#include "baker/image.h"
#include "baker/packing.h"
#include "baker/page_file.h"
#include "baker/pieces.h"
#include "baker/process.h"
#include "baker/samples.h"

namespace ember::baker {
namespace {

std::string Sheet(const std::string& body) { return "<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>"; }

class Baker : public testing::Test {
 protected:
  struct BakedSprite {
    std::string page;
    PixelRect area;
    // Left, bottom, right and top of the part that is kept, the size of the whole picture, the
    // pivot, then the borders at the left, bottom, right and top: twelve numbers in the sheet's
    // units, y up.
    std::vector<double> units;
  };

  // Runs after a failed ASSERT too, so a failing test also clears its folder.
  void TearDown() override { fs::remove_all(root); }

  // Leaves out the fonts, which are slow to cut.
  void BakeArtAndAudio() const {
    Output output(out);
    BakeAtlases(source, cache, output);
    BakeMusic(source, cache, output);
    BakeSounds(source, cache, output);
  }

  BakedSprite Sprite(const std::string& name) const {
    const std::string table = ReadFile(out / "atlas/sprites.tsv");
    // The tab after the name keeps `dot` from matching a longer name that starts with it. The text
    // begins at that tab, which the stream skips as white space.
    std::istringstream line(table.substr(table.find(name + '\t') + name.size()));
    BakedSprite sprite;
    line >> sprite.page >> sprite.area.x >> sprite.area.y >> sprite.area.width >> sprite.area.height;
    // The count is tested before the read, so nothing past the twelfth number is taken.
    for (double number = 0; sprite.units.size() < 12 && line >> number;) sprite.units.push_back(number);
    return sprite;
  }

  // `x` and `y` count from the sprite's top left corner and may be negative, to read the padding
  // around it. A page is stored as strips of kStripRows rows, so the quotient of the page's row
  // names the file and the remainder is the row within it.
  Pixel PixelOf(const std::string& name, int x, int y) const {
    const BakedSprite sprite = Sprite(name);
    const int row = sprite.area.y + y;
    const fs::path strip = out / "atlas" / fmt::format("{}.{}.png", sprite.page, row / kStripRows);
    return Image::Load(strip).At(sprite.area.x + x, row % kStripRows);
  }

  // A figure from sox's statistics of a stretch of a baked file.
  double Measure(const std::string& name, const std::string& figure, const std::string& from = "0",
                 const std::string& length = "-0") const {
    // A length of "-0" means up to the end of the audio. The null output `-n` discards the sound,
    // as only the statistics are wanted.
    const std::string report = baker::Run({"sox", out / "audio" / name, "-n", "trim", from, length, "stats"});
    // Reads the first number after the label, which is the overall figure when further columns
    // give one for each channel.
    return std::stod(report.substr(report.find(figure) + figure.size()));
  }

  // The process id keeps test programs that run at the same time out of each other's folders. The
  // paths below are built from this one, so it has to be declared before them.
  const fs::path root = fs::temp_directory_path() / ("baker-test-" + std::to_string(getpid()));
  const fs::path source = root / "assets", out = root / "content";
  const Cache cache{root / "cache"};
};

TEST_F(Baker, SpritesAreTrimmedAndMeasuredWithYUp) {
  WriteFile(source / "art/kit/deep/a.svg", Sheet(R"(
      <symbol id="dot" viewBox="-10 -20 40 50" data-scale="2" data-pivot="0 20"><rect width="10" height="5"/></symbol>
      <symbol id="panel" viewBox="0 0 20 40" data-border="1 2 3 4"><rect width="5" height="5" fill="red"/></symbol>)"));
  BakeArtAndAudio();

  const BakedSprite dot = Sprite("kit/deep/dot"), panel = Sprite("kit/deep/panel");
  EXPECT_EQ(dot.page, "kit_0");
  // Ten units at two pixels each make 20, and a clear pixel stays on either side.
  EXPECT_EQ(dot.area.width, 22);
  // The rect starts 10 units from the left of the viewBox, less half a unit for the clear pixel:
  // 9.5. Its lower edge is at 5 and the viewBox ends at 30, so it is 25 up, less the half: 24.5.
  // The pivot 0,20 becomes 10,10 in the same way.
  EXPECT_EQ(dot.units, (std::vector<double>{9.5, 24.5, 20.5, 30.5, 40, 50, 10, 10, 0, 0, 0, 0}));
  // Without data-scale a unit takes 1.5 pixels, so 40 units give 60. Only a corner is drawn, yet a
  // picture with borders is kept whole.
  EXPECT_EQ(panel.area.height, 60);
  // The pivot defaults to the middle. The borders 1 2 3 4 come out as 1 4 3 2, as top and bottom
  // change places when y points up.
  EXPECT_EQ(panel.units, (std::vector<double>{0, 0, 20, 40, 20, 40, 10, 20, 1, 4, 3, 2}));
  EXPECT_EQ(PixelOf("kit/deep/panel", -2, -2).r, 255) << "the padding repeats the edge";
}

// A bar along the bottom and a dot at the top left: the pieces hold both with room to spare, and leave out the clear
// top right. A picture that is all drawn needs none.
TEST(Pieces, HoldAllThatShowsAndLeaveOutWhatIsClear) {
  Image image(120, 70);
  const auto paint = [&](int x0, int y0, int x1, int y1, std::uint8_t alpha) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) image.At(x, y).a = alpha;
  };
  paint(4, 44, 116, 66, 255);
  // Alpha 1 is the faintest that can show, and the pieces must hold it as well.
  paint(6, 6, 12, 12, 1);
  const PixelRect area{2, 2, 116, 66};
  const std::vector<Piece> pieces = VisiblePieces(image, area);
  ASSERT_FALSE(pieces.empty());

  const auto held = [&](double x, double y) {  // Pixel centres of the area, y down.
    // The pieces are in fractions of the area with y up, so the top left pixel of this one is at
    // 0.5 / 116 across and 1 - 0.5 / 66 up.
    const double across = (x + 0.5) / area.width, up = 1 - (y + 0.5) / area.height;
    return std::any_of(pieces.begin(), pieces.end(), [&](const Piece& piece) {
      return piece.left <= across && across <= piece.right && piece.bottom <= up && up <= piece.top;
    });
  };
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x)
      if (image.At(area.x + x, area.y + y).a > 0) ASSERT_TRUE(held(x, y)) << x << ", " << y;
  // In the area's pixels the dot ends at column 10 and the bar starts at row 42, so pieces may
  // reach 30 columns or 12 rows too far before this fails.
  for (int y = 0; y < 30; ++y)
    for (int x = 40; x < area.width; ++x) ASSERT_FALSE(held(x, y)) << x << ", " << y;

  paint(0, 0, 120, 70, 255);
  EXPECT_TRUE(VisiblePieces(image, area).empty());
}

// A fir-like triangle on a trunk: its outline is convex, of few corners, holds every pixel that shows with room for
// filtering, and leaves out much of the clear corners. A picture that is all drawn needs none.
TEST(Outline, IsAConvexPolygonAroundAllThatShows) {
  Image image(100, 130);
  for (int y = 10; y < 110; ++y) {  // y down: the tip at the top.
    // Integer division widens the triangle by a pixel on both sides every second row. Its last row
    // spans columns 1 to 98, wider than the area's 5 to 94, so the area cuts off the lower
    // corners.
    const int half = (y - 10) / 2;
    for (int x = 50 - half; x < 50 + half; ++x) image.At(x, y).a = 255;
  }
  for (int y = 110; y < 125; ++y)
    for (int x = 45; x < 55; ++x) image.At(x, y).a = 40;
  const PixelRect area{5, 5, 90, 122};
  const std::vector<Point> outline = Outline(image, area);
  ASSERT_GE(outline.size(), 3u);
  ASSERT_LE(outline.size(), 8u);

  const auto inside = [&](double x, double y) {  // Fractions of the area, y up.
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Point a = outline[i], b = outline[(i + 1) % outline.size()];
      // The cross product is negative when the point lies to the right of the edge from a to b.
      // Corners must therefore run counter-clockwise with y up, and the small tolerance admits
      // points on an edge.
      if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < -1e-9) return false;
    }
    return true;
  };
  // Twice the polygon's area by the shoelace formula, positive for counter-clockwise corners. The
  // whole rectangle has area 1, so the bound of 0.7 asks that at least three tenths be left out.
  double area2 = 0;
  for (std::size_t i = 0; i < outline.size(); ++i)
    area2 += outline[i].x * outline[(i + 1) % outline.size()].y - outline[(i + 1) % outline.size()].x * outline[i].y;
  EXPECT_LT(area2 / 2, 0.7);
  // The widened corners are clamped to the area, since the outline need not reach past it: column
  // 0 asks for 0 rather than -2, and column 89 for 90 rather than 92.
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      if (image.At(area.x + x, area.y + y).a == 0) continue;
      // Two pixels beyond each corner of the pixel, which the half-size level reaches.
      for (const int dx : {-2, 3})
        for (const int dy : {-2, 3})
          ASSERT_TRUE(inside(std::clamp(x + dx, 0, area.width) / 90.0, 1 - std::clamp(y + dy, 0, area.height) / 122.0))
              << x << ", " << y;
    }
  }

  for (int y = 0; y < 130; ++y)
    for (int x = 0; x < 100; ++x) image.At(x, y).a = 255;
  EXPECT_TRUE(Outline(image, area).empty());
}

TEST_F(Baker, AnOpaqueSpriteHasNoSeeThroughPixel) {
  WriteFile(source / "art/kit/a.svg", Sheet(R"(
      <symbol id="veil" viewBox="0 0 40 40" data-tile="true" data-opaque="true">
        <rect width="40" height="40" fill="#777"/><circle cx="20" cy="20" r="13" fill="#fff" fill-opacity="0.5"/>
      </symbol>)"));
  BakeArtAndAudio();
  // The circle is half transparent but lies on a solid ground, so the blend must come out at
  // exactly 255, along the circle's smoothed edge too. The 40 units make 60 pixels at the default
  // scale.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(PixelOf("kit/veil", x, y).a, 255) << x << ", " << y;
}

TEST_F(Baker, AnEditToASharedDefinitionReachesSpritesThatUseItIndirectly) {
  WriteFile(source / "art/kit/a.svg", Sheet(R"(
      <symbol id="inner" viewBox="-4 -4 8 8"><use href="#shape"/></symbol>
      <symbol id="outer" viewBox="0 0 20 20" data-scale="1" data-tile="true"><use href="#inner" x="10"/></symbol>)"));
  // `outer` reaches the colour through `inner`, the shared shape, its class and the gradient that
  // the class names. The second round changes only the end of that chain, with the first round's
  // cache and output still in place.
  for (const int blue : {255, 128}) {
    WriteFile(source / "art/shared.svg",
              Sheet("<style>.paint{fill:url(#g)}</style><defs><rect id='shape' class='paint' width='2' height='2'/>"
                    "<linearGradient id='g'><stop stop-color='rgb(0,0," +
                    std::to_string(blue) + ")'/></linearGradient></defs>"));
    BakeArtAndAudio();
    // The shape is two units wide and moved by 10, so it covers columns 10 and 11, and column 12
    // stays clear.
    EXPECT_EQ(PixelOf("kit/outer", 11, 1).b, blue);
    EXPECT_EQ(PixelOf("kit/outer", 12, 1).a, 0);
  }
}

// The game keeps 4 bits of each premultiplied channel of a page, rounded to the nearest, or 8.
TEST_F(Baker, GradientsKeepEightBitsOrAreDitheredIntoTheFourThatFlatArtTakes) {
  WriteFile(source / "art/kit/a.svg", Sheet(R"svg(
      <linearGradient id="across"><stop stop-color="red"/><stop offset="1" stop-color="lime"/></linearGradient>
      <linearGradient id="down" x2="0" y2="1"><stop stop-color="blue"/><stop offset="1" stop-opacity="0"/></linearGradient>
      <symbol id="sky" viewBox="0 0 256 256" data-scale="1" data-dither="true">
        <rect width="256" height="256" fill="url(#across)"/><rect width="256" height="256" fill="url(#down)"/>
      </symbol>
      <symbol id="badge" viewBox="0 0 40 40" data-scale="1"><circle cx="20" cy="20" r="16" fill="#6a6080"/></symbol>
      <symbol id="band" viewBox="0 0 256 8" data-scale="1"><rect width="256" height="8" fill="url(#across)"/></symbol>)svg"));
  BakeArtAndAudio();
  const auto bitsOf = [&](const std::string& sprite) {  // Of a channel, on the sprite's page.
    std::istringstream table(ReadFile(out / "atlas/pages.tsv"));
    std::string page;
    int width = 0, height = 0, rows = 0, bits = 0;
    while (table >> page >> width >> height >> rows >> bits)
      if (page == Sprite(sprite).page) return bits;
    // No page has 0 bits, so a sprite whose page is missing from the table fails the comparison.
    return 0;
  };
  EXPECT_EQ(bitsOf("kit/sky"), 4);
  EXPECT_EQ(bitsOf("kit/badge"), 4);
  EXPECT_EQ(bitsOf("kit/band"), 8) << "gradients that are not to be dithered";
  // Green climbs from 0 to 255 over 256 columns, so its value is about the column's number.
  for (int x = 100; x < 120; ++x) EXPECT_NEAR(PixelOf("kit/band", x, 4).g, x, 2);
  const auto shown = [](Pixel pixel) {  // The green that the game keeps.
    const int premultiplied = (pixel.g * pixel.a + 127) / 255;
    // Rounds to the nearest of 16 levels and spreads them over 0 to 255 again: 100 gives level 6,
    // which shows as 102.
    return (premultiplied * 15 + 127) / 255 * 17;
  };
  for (int x = 96; x < 160; x += 4) {  // The bottom rows are the gradient across alone.
    double sum = 0;
    for (int y = 252; y < 256; ++y) {
      for (int dx = 0; dx < 4; ++dx) {
        const Pixel pixel = PixelOf("kit/sky", x + dx, y);
        ASSERT_EQ(pixel.a, 255);
        ASSERT_NEAR((pixel.g * pixel.a + 127) / 255, shown(pixel), 1) << "the game would round it again";
        sum += shown(pixel);
      }
    }
    // Levels are 17 apart, so a single pixel can be far off, but the mean of a 4 by 4 block must
    // follow the gradient. At x = 108 it should be near 109.5, which takes a mixture of 102 and
    // 119.
    EXPECT_NEAR(sum / 16, x + 1.5, 3) << x;
  }

  const Pixel middle = PixelOf("kit/badge", 20, 20);
  // 0x6a is 106, which four bits would turn into 102. The tolerance of 2 excludes that, so the
  // baked file still holds the flat colour itself.
  EXPECT_NEAR(middle.r, 0x6a, 2);
  for (int y = 14; y < 26; ++y)
    for (int x = 14; x < 26; ++x) ASSERT_EQ(PixelOf("kit/badge", x, y).g, middle.g) << x << ", " << y;
  // The clear column that trimming leaves beside the circle, at the height of its middle.
  EXPECT_EQ(PixelOf("kit/badge", 0, 17).a, 0);
}

TEST(Packing, OverflowsOntoFurtherPagesWithoutOverlapOrLoss) {
  // The first item fills a page by itself, which forces the others onto further pages.
  std::vector<PixelSize> sizes{{kMaxPageSide, kMaxPageSide}};
  for (int i = 0; i < 60; ++i) sizes.push_back({40 + i * 37 % 500, 30 + i * 91 % 600});
  std::vector<int> timesPlaced(sizes.size());
  for (const PackedPage& page : Pack(sizes)) {
    EXPECT_LE(std::max(page.size.width, page.size.height), kMaxPageSide);
    for (const PackedPage::Slot& a : page.slots) {
      ++timesPlaced[a.item];
      const int right = a.x + sizes[a.item].width, bottom = a.y + sizes[a.item].height;
      EXPECT_TRUE(right <= page.size.width && bottom <= page.size.height);
      const auto overlaps = [&](const PackedPage::Slot& b) {
        return b.x < right && b.y < bottom && a.x < b.x + sizes[b.item].width && a.y < b.y + sizes[b.item].height;
      };
      // A slot always overlaps itself, so a count of one means that it overlaps no other. Slots
      // that merely touch do not count, as the comparisons are strict.
      EXPECT_EQ(std::count_if(page.slots.begin(), page.slots.end(), overlaps), 1);
    }
  }
  EXPECT_EQ(timesPlaced, std::vector<int>(sizes.size(), 1));
}

TEST_F(Baker, MusicIsCutToTheBarAndItsTailRingsOnAtTheStart) {
  WriteFile(source / "audio/music/tune.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 46\nz3 | z2 C |]\n");
  BakeArtAndAudio();
  // Two bars of three beats at 90 beats a minute last 4 seconds, whatever the last note's tail
  // would add.
  EXPECT_EQ(std::stoi(baker::Run({"sox", "--info", "-s", out / "audio/music/tune.ogg"})), 4 * Samples::kRate);
  // The tune opens with rests and its only note is on the last beat, so sound in the first tenth
  // of a second can only be the tail carried over.
  EXPECT_GT(Measure("music/tune.ogg", "RMS lev dB", "0", "0.1"), -50);
}

TEST_F(Baker, SoundsReachTheirLevelButNeverClip) {
  WriteFile(source / "audio/sounds/ui.sounds",
            "sound soft\n level -20\n at 0,0.5 fall 0 synth 0.25 sine 440\n"
            "sound loud\n level 0\n synth 0.3 sine 440\n synth 0.3 sine 660\n finish reverb\n");
  BakeArtAndAudio();
  // The tone plays at 0 and again at 0.5 for 0.25 seconds, which ends at 0.75. The level is then
  // taken inside the second one.
  EXPECT_NEAR(Measure("sounds/ui/soft.ogg", "Length s"), 0.75, 0.01);
  EXPECT_NEAR(Measure("sounds/ui/soft.ogg", "RMS lev dB", "0.55", "0.15"), -20, 0.5);
  // A sine's RMS is 3 dB below its peak, so an RMS level of 0 dB would need peaks beyond full
  // scale. The peak has to stop near -2 dB instead.
  EXPECT_NEAR(Measure("sounds/ui/loud.ogg", "Pk lev dB"), -2, 0.7);
}

TEST_F(Baker, ASecondBakeTouchesOnlyWhatChangedAndRemovesOnlyItsOwnFiles) {
  WriteFile(source / "tables/kept.json", "[]");
  // The only text with this character, so the font needs its glyph only while the file exists.
  WriteFile(source / "localisation/gone.tsv", "炎");
  WriteFile(out / "notes.txt", "not the baker's");
  Bake(source, out, cache);
  const auto keptTime = fs::last_write_time(out / "tables/kept.json");
  const auto fontSize = fs::file_size(out / "fonts/black.otf");

  fs::remove(source / "localisation/gone.tsv");
  Bake(source, out, cache);
  EXPECT_EQ(fs::last_write_time(out / "tables/kept.json"), keptTime);
  EXPECT_FALSE(fs::exists(out / "localisation/gone.tsv"));
  EXPECT_TRUE(fs::exists(out / "notes.txt"));
  EXPECT_LT(fs::file_size(out / "fonts/black.otf"), fontSize) << "the font follows the texts";
}

TEST_F(Baker, ErrorsNameTheFileAndTheItem) {
  struct Case {
    std::string file, text, expected;
  };
  const std::string tune = "X:1\nM:4/4\nL:1/4\nK:C\n";
  // Stays in place for all the cases. Names are made of the folder and the id, not the sheet's
  // file, so the second case's `star` collides with this one.
  WriteFile(source / "art/kit/good.svg", Sheet("<symbol id='star' viewBox='0 0 4 4'/>"));
  for (const Case& c : std::vector<Case>{
           {"art/kit/bad.svg", "<svg>\n<g></svg>", ":2: malformed SVG"},
           {"art/kit/bad.svg", Sheet("<symbol id='star' viewBox='0 0 4 4'/>"), "'kit/star' is also in"},
           {"art/kit/bad.svg", Sheet("<symbol id='a'/>"), "'a': needs a viewBox"},
           {"art/kit/bad.svg", Sheet("<symbol id='a' viewBox='0 0 4 4' data-pivot='1'/>"), "'a': data-pivot"},
           {"art/kit/bad.svg", Sheet("<symbol id='a' viewBox='0 0 4 4'><use href='#b'/></symbol>"), "the id 'b'"},
           {"art/kit/bad.svg", Sheet("<symbol id='a' viewBox='0 0 1400 4' data-tile='true'/>"), "'kit/a' is 2100x6"},
           {"audio/music/bad.abc", tune + "V:1\nC4|C4|\nV:2\nC4|C3|C4|\n", "has 3"},
           {"audio/music/bad.abc", tune + "V:1\nC4|C4|\nV:2\nC4|z4|z4|\n", "Track 2 is 12"},
           {"audio/sounds/bad.sounds", "sound a\n gian 3 synth 1 sine 440", ":2: unknown word 'gian'"},
           {"audio/sounds/bad.sounds", "sound a\n synth 0.1 sine 440 wobble", "sound 'a': sox failed"},
       }) {
    WriteFile(source / c.file, c.text);
    // Stays empty when nothing is thrown, and the search below then fails.
    std::string message;
    try {
      BakeArtAndAudio();
    } catch (const BakeError& error) {
      message = error.what();
    }
    EXPECT_TRUE(message.find(c.file) != std::string::npos && message.find(c.expected) != std::string::npos)
        << "expected \"" << c.expected << "\" in \"" << message << '"';
    // The next case must meet only its own error.
    fs::remove(source / c.file);
  }
}

}  // namespace
}  // namespace ember::baker
