/*
 * Pictures the fighters in grids: heroes by evolution, the opponents, and key frames of the
 * animations. Each entry launches the game without a scene and hands SnapGrid a callback that
 * fills one cell, while SnapGrid makes, snaps and destroys the pages. The skins and animations
 * come from the one rig named by kRig.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/game_config.h"
#include "engine/base/screen.h"
#include "engine/render/image.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/rig_library.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "gallery/gallery.h"

namespace ember {
namespace {

constexpr std::string_view kRig = "fighters/fighter";
constexpr int kEvolutions = 5, kOpponents = 60;
constexpr int kRows = 4;
constexpr Vec2 kMargins{100, 20};  // Around the cells of a page.
constexpr Color kPaper{0.36f, 0.31f, 0.61f};

// Pictures rows of cells, some to a page. `fill` gets each cell's node, whose origin is at its floor.
template <class Fill>
void SnapGrid(Gallery& game, int rows, int columns, Fill fill) {
  // Ten rows, for example, give pages that start at rows 0, 4 and 8 and are named 00, 01 and 02.
  for (int first = 0; first < rows; first += kRows) {
    Node& page = Node::Create("page");
    page.size = Screen::CanvasSize();
    page.Add<Canvas>();
    auto& paper = page.Add<Image>();
    paper.SetSprite("kit/white");
    paper.mode = Image::Mode::Stretch;
    paper.tint = kPaper;
    const Vec2 area = Screen::CanvasSize() - kMargins;
    for (int row = first; row < std::min(rows, first + kRows); ++row) {
      for (int column = 0; column < columns; ++column) {
        Node& cell = Node::Create("cell", &page);
        // Measured from the page's centre. The 0.5 centres a cell in its column, and the 0.92 puts
        // its origin near the bottom of its row. Of 7 columns, column 3 is at x 0, and the first
        // row is at 0.5 - 0.92 / 4 = 0.27 of the area's height.
        cell.position = area * Vec2{(column + 0.5f) / columns - 0.5f, 0.5f - (row - first + 0.92f) / kRows};
        fill(cell, row, column);
      }
    }
    game.Wait(1);
    game.Snap(fmt::format("{:02}", first / kRows));
    // Destroyed at once, so that the next page is not pictured together with this one.
    page.DestroyNow();
  }
}

Skeleton& AddFighter(Node& cell, std::string_view skin) {
  Node& node = Node::Create("fighter", &cell);
  node.SetScale(1.8f);
  auto& fighter = node.Add<Skeleton>();
  fighter.Load(kRig);
  fighter.SetSkin(skin);
  return fighter;
}

void AddWithPortrait(Node& cell, const std::string& skin) {
  AddFighter(cell, skin).Loop("idle_1_1");
  Node& portrait = Node::Create("portrait", &cell);
  portrait.position = {68, 120};
  portrait.size = Vec2{60};
  portrait.Add<Image>().sprite = &Resources::I().GetSprite("portraits/" + skin);
}

}  // namespace

GALLERY(Heroes) {
  game.LaunchWithoutScene();
  SnapGrid(game, kHeroCount, kEvolutions, [](Node& cell, int hero, int step) {
    const std::string skin = fmt::format("h{}_{}", hero, step);
    // An evolution without a skin in the rig leaves its cell empty, and the other cells keep their
    // columns.
    if (RigLibrary::I().Get(kRig).rig->HasSkin(skin)) AddWithPortrait(cell, skin);
  });
}

GALLERY(Opponents) {
  constexpr int kColumns = 6;  // A chapter to a row.
  game.LaunchWithoutScene();
  // 60 opponents in 6 columns make 10 rows. Skins count from 1: row 2, column 3 is e16.
  SnapGrid(game, kOpponents / kColumns, kColumns, [](Node& cell, int row, int column) {
    AddWithPortrait(cell, fmt::format("e{}", row * kColumns + column + 1));
  });
}

// A strip of key frames for each animation.
GALLERY(FighterAnimations) {
  constexpr int kFrames = 7;
  game.LaunchWithoutScene();
  std::vector<const Animation*> animations;
  // These point into the rig's own animations, so they hold only while the rig keeps them.
  for (const auto& entry : RigLibrary::I().Get(kRig).rig->animations) animations.push_back(&entry.second);

  SnapGrid(game, static_cast<int>(animations.size()), kFrames, [&](Node& cell, int row, int frame) {
    const Animation& animation = *animations[row];
    const int keys = static_cast<int>(animation.keys.size());
    if (frame >= keys) return;
    // Up to 7 keys are shown one to a cell. More are sampled evenly, with the first and last kept:
    // of 13 keys, frame 3 shows key 3 * 12 / 6 = 6 and frame 6 shows key 12.
    const int key = keys <= kFrames ? frame : frame * (keys - 1) / (kFrames - 1);
    // The picture is taken after one second.
    AddFighter(cell, "h0_1").Play(animation.name).timeScale = animation.keys[key].time + 0.001f;
    if (frame > 0) return;
    Node& caption = Node::Create("caption", &cell);
    caption.position = {-40, 150};
    caption.SetScale(0.72f);  // Text of the least legible size.
    auto& text = caption.Add<Text>();
    text.style.align = TextStyle::Align::Left;  // From the row's start, so that a long name stays on the page.
    text.SetText(animation.name);
  });
}

}  // namespace ember
