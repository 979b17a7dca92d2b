// The desktop host in a window of SDL's offscreen driver: the real window, context, events, sound and store, on a
// machine without a display.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/game_loop.h"
#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/render/picture.h"
#include "platform/desktop/desktop_host.h"

// The graphics drivers that SDL loads keep a few allocations past SDL_Quit, where the leak checker cannot name them.
#if defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
using DriverAllocations = __lsan::ScopedDisabler;
constexpr bool kAddressSanitizer = true;
#else
struct DriverAllocations {};
constexpr bool kAddressSanitizer = false;
#endif

namespace ember::platform {
namespace {

namespace fs = std::filesystem;

std::size_t Colours(const Picture& picture) {
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
    colours.insert(picture.rgba[i] | picture.rgba[i + 1] << 8 | picture.rgba[i + 2] << 16);
  return colours.size();
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class Desktop : public testing::Test {
 protected:
  Desktop() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
  }
  ~Desktop() override { fs::remove_all(folder); }

  // Runs the game in real time, as fast as it goes.
  static void Run(GameLoop& game, double& now, double seconds) {
    for (const double end = now + seconds; now < end && !game.IsOver();) {
      game.Frame(now += Time::kStep);
    }
  }

  const fs::path folder = fs::temp_directory_path() / ("emberfist-desktop-" + std::to_string(getpid()));
  [[maybe_unused]] const DriverAllocations drivers;
  DesktopHost::Setup setup{.dataFolder = folder, .size = {640, 360}};
};

TEST_F(Desktop, BootsInAWindowThatFollowsItsSizeAndKeepsWhatItStoredWhenClosed) {
  {
    DesktopHost host(setup);
    GameLoop game(host);
    std::vector<std::string> errors;
    SetLogSink([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    double now = 0;
    Run(game, now, 1);
    EXPECT_GT(Colours(game.ReadPicture()), 1000u) << "the boot screen is not drawn";
    EXPECT_FLOAT_EQ(Screen::CanvasSize().x, 1280);

    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 480, 360);
    Run(game, now, 0.5);
    EXPECT_EQ(host.Screen().width, 480);
    EXPECT_FLOAT_EQ(Screen::CanvasSize().x, 960);
    const Picture resized = game.ReadPicture();
    EXPECT_EQ(resized.width, 480);
    EXPECT_GT(Colours(resized), 1000u);

    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    Run(game, now, 1);
    EXPECT_TRUE(game.IsOver());
    EXPECT_THAT(errors, testing::IsEmpty());
  }
  DesktopHost again(setup);
  EXPECT_TRUE(again.Store().Load().contains("language")) << "the first launch's choice of language was not kept";
}

// The offscreen driver's surface is never shown, and its swap would not even hand the frame to the driver, which then
// gathers frame after frame of commands.
TEST_F(Desktop, PresentedFramesDoNotPileUpInTheDriver) {
  if (kAddressSanitizer) GTEST_SKIP() << "the allocator's quarantine grows regardless";
  DesktopHost host(setup);
  GameLoop game(host);
  double now = 0;
  const auto present = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame)
      if (game.Frame(now += Time::kStep)) host.GetWindow().Present();
  };
  present(30);  // Its pages are loaded, and the boot screen stays another two seconds.
  const double before = ResidentMegabytes();
  present(120);
  EXPECT_LT(ResidentMegabytes() - before, 4);
}

}  // namespace
}  // namespace ember::platform
