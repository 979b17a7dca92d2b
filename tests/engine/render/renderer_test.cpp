/*
 * Launches a game on small hand-written templates and atlas tables, draws real frames, and checks
 * single pixels of the picture read back or the statistics of the last frame. Draws restarts the
 * game with a new subject and Look refreshes the shared picture, which At then samples in canvas
 * coordinates. Atlas pages are made up on the fly as PNG strips with rows added to the tables. The
 * page cache is also driven directly, frame by frame, and snapshots are tested through small
 * Graphic components that count or shape what they paint.
 */
#include "engine/render/renderer.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/render/graphic.h"
#include "engine/render/page_cache.h"
#include "engine/render/painter.h"
#include "engine/render/particles.h"
#include "engine/resources/parse.h"
#include "support/game_test.h"

namespace ember {
namespace {

using Rgb = std::array<int, 3>;
constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0};

// Compares the three channels with a tolerance of 3 steps out of 255, which absorbs rounding in
// blending; 128 passes for anything from 125 to 131.
MATCHER_P(Is, expected, "") {
  for (int i = 0; i < 3; ++i)
    if (std::abs(arg[i] - expected[i]) > 3) return false;
  return true;
}

class Drawing : public GameTest {
 protected:
  // Shows the given nodes under a root that fills the screen and takes a picture. A running game
  // is quit first, so that the launch after it starts with the files as they now are; tests
  // therefore add their pages and tables before calling this. A reference returned by an earlier
  // call must not be used after the next one.
  Node& Draws(std::string_view nodes) {
    if (IsRunning()) Quit();
    AddFile("templates/Subject.xml", fmt::format(R"(<Node stretch="both">{}</Node>)", nodes));
    LaunchWithoutScene();
    Node& subject = Show("Subject");
    Look();
    return subject;
  }

  // Pictures are not updated by themselves: after changing a node, call this before At, or At
  // reads the older frame.
  void Look() { picture = Draw().ReadPicture(); }

  // SavePng writes to a path, so the bytes go through a temporary file. The process id in its name
  // keeps test processes that run side by side from overwriting each other's file.
  static std::string PngBytes(const Picture& picture) {
    const std::string png = testing::TempDir() + "page_" + std::to_string(getpid()) + ".png";
    picture.SavePng(png);
    std::ostringstream bytes;
    // The stream is a temporary that closes at the end of this statement, before the file is
    // removed.
    bytes << std::ifstream(png, std::ios::binary).rdbuf();
    std::filesystem::remove(png);
    return bytes.str();
  }

  static Picture Filled(int width, int height, std::array<std::uint8_t, 4> rgba) {
    Picture filled{width, height, {}};
    for (int i = 0; i < width * height; ++i) filled.rgba.insert(filled.rgba.end(), rgba.begin(), rgba.end());
    return filled;
  }

  // A page of the given strips, and a sprite that is the whole of it.
  void AddPage(const std::string& name, int width, int height, int rows, const std::vector<Picture>& strips,
               int channelBits = 8) {
    // The new row is put after the existing table, so the game's own pages stay available. The
    // fourth cell is the height of a strip: 6 rows in strips of 4 make one of 4 and one of 2.
    AddFile("atlas/pages.tsv", *host.content.Read("atlas/pages.tsv") +
                                   fmt::format("{}\t{}\t{}\t{}\t{}\n", name, width, height, rows, channelBits));
    AddFile("atlas/sprites.tsv",
            *host.content.Read("atlas/sprites.tsv") +
                fmt::format("test/{0}\t{0}\t0\t0\t{1}\t{2}\t0\t0\t{1}\t{2}\t{1}\t{2}\t0\t0\t0\t0\t0\t0\t\t\n", name,
                            width, height));
    // The number in the file name is the strip's place from the top, counted from 0.
    for (std::size_t i = 0; i < strips.size(); ++i)
      AddFile(fmt::format("atlas/{}.{}.png", name, i), PngBytes(strips[i]));
  }

  // Rows are stored one after another at four bytes a pixel, and the alpha is left out. The index
  // is not checked, so the point must lie on the screen.
  Rgb At(Vec2 point) const {
    const glm::ivec2 pixel(Screen::CanvasToPixel(point));
    const int first = 4 * (pixel.y * picture.width + pixel.x);
    return {picture.rgba[first], picture.rgba[first + 1], picture.rgba[first + 2]};
  }

  Picture picture;
};

TEST_F(Drawing, GraphicsPutTheirColoursWhereTheyShould) {
  struct Case {
    const char* nodes;
    Vec2 lit;
    Rgb color;
    Vec2 dark;
  };
  // Many points sit just inside or outside an edge. A height of 400 filled to 0.75 from the top
  // ends at 200 - 300 = -100, so -105 is dark. A clockwise fill of 0.375 ends 135 degrees from the
  // top: (60, -50) lies at about 130 and is lit, (50, -60) at about 140 and is not. The bent line
  // is 20 wide, so (8, -8) is lit only if the outer corner of the joint is filled.
  const Case cases[] = {
      {R"(<Image sprite="kit/white" size="200 100" tint="#ff0000"/>)", {45, 45}, kRed, {55, 0}},
      {R"(<Image sprite="kit/white" size="200 100" mode="stretch" alpha="0.5"/>)", {95, 0}, {128, 128, 128}, {0, 55}},
      {R"(<Image sprite="kit/white" size="100" tint="#ff0000" grey="true"/>)", {0, 0}, {76, 76, 76}, {0, 55}},
      {R"(<Image plain="true" size="100" tint="#ff0000"/><Image plain="true" size="50" tint="#00ff00" additive="true"/>)",
       {0, 0},
       {255, 255, 0},
       {0, 55}},
      {R"(<Image plain="true" size="400" bottomTint="#000000" fill="0.75" fillFrom="top"/>)",
       {0, 0},
       {128, 128, 128},
       {0, -105}},
      {R"(<Image plain="true" size="200" fill="0.375" fillFrom="clockwise"/>)", {60, -50}, kWhite, {50, -60}},
      {R"(<Image plain="true" size="200" fill="0.25" fillFrom="anticlockwise"/>)", {-50, 50}, kWhite, {50, 50}},
      {R"(<Image sprite="kit/rounded" size="400 100" fill="0.5" fillFrom="right" flipX="true"/>)",
       {5, 0},
       kWhite,
       {2, 48}},
      {R"(<Image sprite="kit/rounded" size="400 10"/>)", {194, 3}, kWhite, {199.5f, 4.5f}},
      {R"(<Image sprite="kit/disc" size="256 128" mode="tile" tileOffset="0.25 0"/>)", {32, 58}, kWhite, {-32, 58}},
      {R"(<Node size="100" clips="true"><Image plain="true" size="300" rotation="30"/></Node>)",
       {48, 48},
       kWhite,
       {52, 48}},
      {R"(<Line points="-100 0, 0 0, 0 100" width="20"/>)", {8, -8}, kWhite, {-15, 15}},
      {R"(<Text text="I" fontSize="200" tint="#000000" outline="40" outlineColor="#ff0000"/>)", {45, 0}, kRed, {0, 0}},
  };
  for (const Case& c : cases) {
    Draws(c.nodes);
    EXPECT_THAT(At(c.lit), Is(c.color)) << c.nodes;
    EXPECT_THAT(At(c.dark), Is(kBlack)) << c.nodes;
  }
}

TEST_F(Drawing, OnlyAnOpaqueFullScreenHidesWhatIsBeneath) {
  struct Case {
    const char* cover;
    int drawCalls;
  };
  // One draw call means that the text was left out, two that text and cover were both drawn. A
  // cover that is partly clear, faded or turned must leave the text in.
  for (const Case& c : {Case{R"(plain="true")", 1}, Case{R"(sprite="kit/white")", 1}, Case{R"(sprite="kit/disc")", 2},
                        Case{R"(plain="true" alpha="0.9")", 2}, Case{R"(plain="true" rotation="10")", 2}}) {
    Draws(fmt::format(R"(<Text text="Beneath"/><Image stretch="both" mode="stretch" {}/>)", c.cover));
    EXPECT_EQ(Draw().LastFrame().drawCalls, c.drawCalls) << c.cover;
  }
}

// Tiled with an offset, in a gradient that fades, mirrored, cut by a clip or turned (which is drawn within its
// outline): the clear parts that the pieces or the outline leave out are all that changes. The sprites are large enough
// for those to be worth it.
TEST_F(Drawing, ASpriteDrawnByItsPiecesOrOutlineLooksAsItDoesWhole) {
  constexpr std::string_view kNodes =
      R"(<Image sprite="scenery/cloudbank" mode="tile" size="1200 150" at="0 -200" tileScale="1.4 1.5" tileOffset="0.3 0"
                tint="#8fe6cc/0.45" bottomTint="#1f7078" flipX="true"/>
         <Node size="300 500" at="-300 100" clips="true">
           <Image sprite="scenery/fir" mode="stretch" size="420 560" at="60 0" tint="#ff8080/0.8"/>
         </Node>
         <Image sprite="scenery/fir" at="0 150" rotation="20" tint="#80ff80/0.8"/>
         <Image sprite="scenery/pine" at="300 100" scale="1.2"/>)";
  Draws(kNodes);
  // Copied now, because the second call of Draws overwrites the member. The area is read before
  // the relaunch for the same reason.
  const Picture byPieces = picture;
  const float piecesArea = Draw().LastFrame().blendedLayers;

  std::string table = *host.content.Read("atlas/sprites.tsv");
  std::string whole;
  // Cuts each row at its second-last tab and puts two empty cells back, so the columns stay in
  // number while the last two lose their content: "a, b, c, d" becomes "a, b, empty, empty".
  // Without that content the sprites are drawn whole.
  for (std::string_view line : Split(table, '\n'))
    if (!line.empty()) whole += fmt::format("{}\t\t\n", line.substr(0, line.rfind('\t', line.rfind('\t') - 1)));
  AddFile("atlas/sprites.tsv", whole);
  Draws(kNodes);

  int differing = 0;
  // Counts channel values rather than pixels, and lets a difference of up to 2 pass as rounding.
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) differing += std::abs(picture.rgba[i] - byPieces.rgba[i]) > 2;
  EXPECT_EQ(differing, 0);
  // Equal pictures alone would also pass if the pieces were ignored, so the blended area must be
  // at least a fifth smaller too.
  EXPECT_LT(piecesArea, 0.8f * Draw().LastFrame().blendedLayers);
}

TEST_F(Drawing, ARestoredContextDrawsTheSameAndAnOverlayLiesOnTop) {
  Draws(R"(<Image sprite="icons/heart"/><Text text="Again"/>)");
  Renderer renderer;
  // A frame is drawn before the context is restored, so that the renderer already holds what it
  // must build again.
  renderer.Draw();
  renderer.RestoreContext();
  renderer.Draw();
  // Byte for byte, with no tolerance: both pictures come from the same nodes.
  EXPECT_TRUE(renderer.ReadPicture().rgba == picture.rgba);

  // An overlay brings its own page, here a single red pixel, and a function that paints with it.
  // The quad covers 18 by 18 units round the centre, where it must hide the heart and the text.
  const Renderer::Overlay overlay{{1, 1, {255, 0, 0, 255}}, [](Painter& painter, const Sprite& page) {
                                    painter.DrawQuad(&page, CornersOf({Vec2{-9}, Vec2{9}}, {}, Color{}), false);
                                  }};
  renderer.Draw(&overlay);
  // Stored in the member because At reads from there.
  picture = renderer.ReadPicture();
  EXPECT_THAT(At({0, 0}), Is(kRed));
}

// Each page is read a strip at a time. A strip that is not the size that the table gives leaves the page undrawn.
TEST_F(Drawing, APageIsPutTogetherFromItsStripsAndOneOfTheWrongSizeIsAnError) {
  // Four of the six rows are red. Drawn 600 high, the colour changes 400 below the top edge at
  // 300, which is y = -100; the points at -50 and -150 lie on either side of it.
  AddPage("striped", 8, 6, 4, {Filled(8, 4, {255, 0, 0, 255}), Filled(8, 2, {255, 255, 255, 255})});
  AddPage("torn", 8, 6, 4, {Filled(8, 4, {255, 0, 0, 255}), Filled(8, 4, {255, 255, 255, 255})});
  Draws(R"(<Image sprite="test/striped" size="800 600" at="-400 0"/>)");
  EXPECT_THAT(At({-400, 250}), Is(kRed));
  EXPECT_THAT(At({-400, -50}), Is(kRed));
  EXPECT_THAT(At({-400, -150}), Is(kWhite));
  EXPECT_THAT(At({-400, -250}), Is(kWhite));

  // The torn page is in the table during the first launch too, but its error comes when a sprite
  // of it is shown. The first strip has the right size, yet the whole page must stay black.
  ExpectError("atlas/torn.1.png: is 8x4 pixels where the page has a strip of 8x2");
  Draws(R"(<Image sprite="test/torn" size="800 600" at="400 0"/>)");
  EXPECT_THAT(At({400, 250}), Is(kBlack));
  EXPECT_THAT(At({400, -250}), Is(kBlack));
}

// A page of four bits keeps each premultiplied channel in half the memory, rounded to the nearest of 16 steps of 17.
TEST_F(Drawing, AtlasPagesKeepFourOrEightBitsOfEachChannel) {
  // In the first strip 9 / 17 rounds to 1 and gives 17, 8 / 17 rounds to 0, and 60 / 17 rounds to
  // 4 and gives 68. In the second, an alpha of 128 turns (200, 100, 50) into about (100, 50, 25),
  // which becomes 6, 3 and 1 steps: (102, 51, 17).
  const std::vector<Picture> strips{Filled(4, 4, {9, 8, 60, 255}), Filled(4, 4, {200, 100, 50, 128})};
  AddPage("coarse", 4, 8, 4, strips, 4);
  AddPage("fine", 4, 8, 4, strips, 8);
  Draws(R"(<Image sprite="test/coarse" size="600" at="-320 0"/><Image sprite="test/fine" size="600" at="320 0"/>)");
  EXPECT_THAT(At({-320, 150}), Is(Rgb{17, 0, 68}));
  EXPECT_THAT(At({-320, -150}), Is(Rgb{102, 51, 17})) << "over black, from (100, 50, 25) at an alpha of 136";
  EXPECT_THAT(At({320, 150}), Is(Rgb{9, 8, 60}));
  EXPECT_THAT(At({320, -150}), Is(Rgb{100, 50, 25}));
}

TEST_F(Drawing, IdlePagesMakeRoomButNotForAMomentAndTwoThatTakeTurnsBothStay) {
  // Of 10 megabytes each, with their half-size levels.
  const std::string bytes = PngBytes(Picture{2048, 2048, std::vector<std::uint8_t>(std::size_t{16} << 20)});
  std::string table = *host.content.Read("atlas/pages.tsv");
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    table += fmt::format("{}\t2048\t2048\t2048\t4\n", name);
    AddFile(fmt::format("atlas/{}.0.png", name), bytes);
  }
  AddFile("atlas/pages.tsv", table);
  Draws("");

  constexpr int kMoment = 20, kAWhile = 3 * 60;  // Frames: a screen walking out and in; long past that.
  // Uses a, b and c in every frame but the passing page in the first one only, so at the end that
  // page has been idle for nearly idleFrames. EndFrame is what moves the cache's idea of time on.
  const auto countAfterShowing = [](PageCache& pages, const char* passing, int idleFrames) {
    for (int frame = 0; frame < idleFrames; ++frame) {
      for (const char* steady : {"a", "b", "c"}) pages.Use(steady);
      if (frame == 0) pages.Use(passing);
      pages.EndFrame();
    }
    return pages.Count();
  };
  {
    PageCache pages;
    // After 20 idle frames d is still too recent to be let go, so e makes a fifth page.
    EXPECT_EQ(countAfterShowing(pages, "d", kMoment), 4);
    EXPECT_EQ(countAfterShowing(pages, "e", kMoment), 5) << "a page went that was about to be drawn again";
  }
  PageCache pages;
  // Here d has been idle for 180 frames when e arrives, so e takes its room, and d then takes that
  // of e. When e comes back a second time the cache has seen the two alternate and keeps both,
  // rather than reading a page again at each turn.
  EXPECT_EQ(countAfterShowing(pages, "d", kAWhile), 4);
  EXPECT_EQ(countAfterShowing(pages, "e", kAWhile), 4);
  EXPECT_EQ(countAfterShowing(pages, "d", kAWhile), 4);
  EXPECT_EQ(countAfterShowing(pages, "e", kAWhile), 5);
  // 7200 frames without a single use empty the cache, including the pages that were used steadily.
  for (int frame = 0; frame < 2 * 60 * 60; ++frame) pages.EndFrame();
  EXPECT_EQ(pages.Count(), 0);

  ExpectError("there is no page 'lost'");
  // A page that is missing gives null each time but is reported once, or a sprite on it would log
  // an error in every frame.
  EXPECT_EQ(pages.Use("lost"), nullptr);
  EXPECT_EQ(pages.Use("lost"), nullptr);
  EXPECT_EQ(errors.size(), 1);
}

// A snapshot is painted by the first frame that shows it, as one picture: where its quads overlap, it adds its light
// once. The frames after it show that picture as one quad, until one leaves it out and so lets it go.
TEST_F(Drawing, ASnapshotIsPaintedOnceAndShownAsOneQuadWhileFramesShowIt) {
  struct Stamp final : Graphic {
    void Draw(Painter& painter) const override {
      if (!shown) return;
      // The quads span -100 to 0 and -50 to 50, moved right by 200. They overlap from 150 to 200,
      // so 175 is in both, 120 in the first alone and 260 in neither. Added to the screen one by
      // one at half strength, they would give 255 at 175 instead of 128.
      painter.DrawSnapshot(
          key, Affine::From({200, 0}), tint, true,
          [this](Painter& into, const Affine& place, Color color, bool add) {
            ++paints;
            for (const float x : {-50.f, 0.f})
              into.DrawQuad(nullptr, CornersOf({{x - 50, -50}, {x + 50, 50}}, {}, color, place), add);
          },
          1);
    }
    // The key ties the frames to one stored picture, so it is made once for each component and not
    // in Draw.
    std::uint64_t key = Painter::NewSnapshotKey();
    bool shown = true;
    mutable int paints = 0;
  };
  Stamp& stamp = Draws("").Add<Stamp>();
  stamp.tint = {1, 0, 0, 0.5f};
  Look();
  const int painted = stamp.paints;
  EXPECT_THAT(At({120, 0}), Is(Rgb{128, 0, 0}));
  EXPECT_THAT(At({175, 0}), Is(Rgb{128, 0, 0})) << "where the quads overlap";
  EXPECT_THAT(At({260, 0}), Is(kBlack));

  for (int frame = 0; frame < 3; ++frame) Look();
  EXPECT_EQ(stamp.paints, painted);
  // Two triangles are the one quad of the stored picture; painting the contents would take at
  // least four.
  EXPECT_EQ(Draw().LastFrame().triangles, 2);
  EXPECT_THAT(At({175, 0}), Is(Rgb{128, 0, 0}));

  stamp.shown = false;
  // The frame without the stamp is needed: hiding and showing it between two frames would not let
  // the picture go.
  Look();
  stamp.shown = true;
  Look();
  EXPECT_GT(stamp.paints, painted);
  EXPECT_THAT(At({175, 0}), Is(Rgb{128, 0, 0}));
}

// Its picture is clear outside the octagon round what it holds, and only that octagon is drawn.
TEST_F(Drawing, ASnapshotOfADiamondIsShownWithoutTheCornersOfItsBox) {
  struct Stamp final : Graphic {
    void Draw(Painter& painter) const override {
      painter.DrawSnapshot(
          key, {}, Color{1, 1, 1, 1}, false,
          [](Painter& into, const Affine& place, Color color, bool add) {
            // The corner (0.5, 0.5) lands on (0, 100) and (0.5, -0.5) on (100, 0). Points inside
            // satisfy |x| + |y| < 100, so (60, 60) is outside the diamond though within its box.
            const Affine turned{{100, 100}, {-100, 100}, {0, 0}};  // A square on its point, 200 from tip to tip.
            into.DrawQuad(nullptr, CornersOf({Vec2{-0.5f}, Vec2{0.5f}}, {}, color, place * turned), add);
          },
          1);
    }
    std::uint64_t key = Painter::NewSnapshotKey();
  };
  Draws("").Add<Stamp>();
  Look();
  for (const Vec2& tip : {Vec2{0, 97}, Vec2{97, 0}, Vec2{0, -97}, Vec2{-97, 0}}) EXPECT_THAT(At(tip), Is(kWhite));
  EXPECT_THAT(At({60, 60}), Is(kBlack));

  // The frame that paints the picture would count the painting as well, so the area is measured on
  // a later one.
  Look();  // Only shown, now.
  const Renderer::Stats& frame = Draw().LastFrame();
  const float diamond = 200.f * 200 / 2 / (Screen::CanvasSize().x * Screen::CanvasSize().y);
  // The two areas are added, so it does not matter which part is drawn opaque and which blended.
  EXPECT_NEAR(frame.blendedLayers + frame.opaqueLayers, diamond, 0.2f * diamond) << "its box is twice the diamond";
  EXPECT_THAT(At({0, 97}), Is(kWhite));
}

TEST_F(Drawing, ParticlesFlyOnWhileTheGameIsPausedAndLiveOutTheirTime) {
  Particles& stream = *Draws(R"(<Particles rate="20" life="1" speed="200" angle="0" particleSize="20" fadeOut="0"/>)")
                           .GetInChildren<Particles>();
  // With the game's clock stopped, the particles can move only on the real one.
  Time::SetScale(0);
  Wait(2);
  stream.Stop();
  Wait(0.5f);
  Look();
  // Half a second after the stop, the youngest particle is 0.5 * 200 = 100 along, so 50 is empty.
  // The oldest that still live are near 200 and reach 10 further, short of 220. Between them they
  // are 200 / 20 = 10 apart and 20 wide, which leaves no gap at 150.
  EXPECT_THAT(At({50, 0}), Is(kBlack));
  EXPECT_THAT(At({150, 0}), Is(kWhite));
  EXPECT_THAT(At({220, 0}), Is(kBlack));
  EXPECT_TRUE(stream.IsPlaying());
  // That makes 1.1 seconds since the stop, more than the life of the last particle.
  Wait(0.6f);
  EXPECT_FALSE(stream.IsPlaying());
}

}  // namespace
}  // namespace ember
