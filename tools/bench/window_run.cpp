/*
 * Plays a scripted session against the desktop host in a forked child and hands two figures back
 * through a pipe. The child prepares the preferences, then drives GameLoop frame by frame; waiting
 * and tapping run frames too, so the game goes on while the script waits. Input goes through SDL's
 * event queue. An exception in the child becomes a non-zero exit status, which the parent turns
 * into an exception of its own.
 */
#include "bench/window_run.h"

#include <SDL2/SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <fmt/core.h>

#include "app/game_loop.h"
#include "battle/in_game_manager.h"
#include "bench/memory.h"
#include "core/boot_game_manager.h"
#include "core/play_state.h"
#include "data/data_manager.h"
#include "driver/sight.h"
#include "engine/base/run.h"
#include "engine/base/screen.h"
#include "engine/resources/preferences.h"
#include "platform/desktop/desktop_host.h"

namespace ember::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double kPatience = 60;  // Seconds.

// A player at the window: touches go in as the mouse's, and keys as the keyboard's.
class WindowPlayer {
 public:
  WindowPlayer(platform::DesktopHost& host, Clock::time_point start) : host(host), start(start), loop(host) {}

  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }

  // As the desktop program's own loop.
  void Frame() {
    if (loop.IsOver()) throw std::runtime_error("the game ended");
    // Presents only when the loop drew; otherwise a short sleep keeps the wait for the next frame
    // from taking a whole core.
    const bool drew = loop.Frame(Seconds());
    host.Audio().Update();
    if (drew) {
      host.GetWindow().Present();
    } else {
      std::this_thread::sleep_for(1ms);
    }
  }

  // Tests the condition before each frame, so one that holds already costs no frame. The limit of
  // kPatience runs anew from each call, and `what` only names the thing in the error.
  void Until(std::string_view what, const std::function<bool()>& holds) {
    for (const double end = Seconds() + kPatience; !holds(); Frame())
      if (Seconds() > end) throw std::runtime_error(fmt::format("waited in vain for {}", what));
  }

  void Wait(double seconds) {
    for (const double end = Seconds() + seconds; Seconds() < end;) Frame();
  }

  // Judges only the first control of that name; null when there is none, or when it cannot be
  // reached or used just now.
  static TouchTarget* Usable(std::string_view name) {
    const auto controls = sight::Controls(name);
    TouchTarget* control = controls.empty() ? nullptr : controls.front();
    return control && sight::IsReachable(*control) && sight::IsUsable(*control) ? control : nullptr;
  }

  void Tap(std::string_view name) {
    TouchTarget* control = nullptr;
    // The lambda leaves what it found in `control`, and no frame runs between that and the reading
    // of its area, so the pointer still holds.
    Until(name, [&] { return (control = Usable(name)) != nullptr; });
    const Vec2 pixel = Screen::CanvasToPixel(control->TouchArea().Centre());
    Mouse(SDL_MOUSEBUTTONDOWN, pixel);
    // Frames run while the button is down, so that press and release do not fall into the same
    // one.
    Wait(0.1);
    Mouse(SDL_MOUSEBUTTONUP, pixel);
    Wait(0.1);
  }

  void Back() {
    Key(SDL_SCANCODE_ESCAPE, true);
    Wait(0.1);
    Key(SDL_SCANCODE_ESCAPE, false);
    Wait(0.1);
  }

  static void Key(SDL_Scancode key, bool down) {
    SDL_Event event{.type = static_cast<Uint32>(down ? SDL_KEYDOWN : SDL_KEYUP)};
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key;
    SDL_PushEvent(&event);
  }

 private:
  static void Mouse(Uint32 type, Vec2 pixel) {
    SDL_Event event{.type = type};
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<int>(pixel.x);
    event.button.y = static_cast<int>(pixel.y);
    SDL_PushEvent(&event);
  }

  platform::DesktopHost& host;
  Clock::time_point start;
  GameLoop loop;
};

bool BootHasLoaded() {
  const auto boots = sight::ShownNodes("BootGameManager");
  return !boots.empty() && boots.front()->Get<BootGameManager>()->HasLoaded();
}

// A player who has had the lessons and the guides, and met the day's gift, as Driver::BootToMenu has it.
void StoreAVeteran(platform::Host& host) {
  const Run run(host);
  for (const char* seen : {"plenk.first", "SelectMapView", "tutorial_campaign", "BoosterDialog"})
    Prefs().SetInt(seen, 1);
  Prefs().Commit();
}

void PlayIntoAFight(WindowPlayer& player) {
  for (const std::string_view screen : {"OnShop", "OnCasino"}) {
    player.Tap(screen);
    player.Wait(2);
    player.Back();
    player.Until("the main menu", [] { return WindowPlayer::Usable("OnStartGame") != nullptr; });
  }
  player.Tap("OnStartGame");
  player.Tap("SelectMap(0)");
  player.Tap("OnSelectLevel(0)");
  player.Tap("OnNext");
  player.Until("the fight", [] { return InGameManager::Existing() && InGameManager::I().isFighting; });
  WindowPlayer::Key(SDL_SCANCODE_D, true);
  // Even blows press J and odd ones let it go: 20 presses in about 10 seconds with D held
  // throughout, and the last, number 39, leaves J up.
  for (int blow = 0; blow < 40; ++blow) {
    WindowPlayer::Key(SDL_SCANCODE_J, blow % 2 == 0);
    player.Wait(0.25);
  }
  WindowPlayer::Key(SDL_SCANCODE_D, false);
  player.Back();
  player.Until("PauseView", [] { return !sight::ShownNodes("PauseView").empty(); });
  player.Wait(1);
}

WindowFigures Play(Clock::time_point start) {
  // A last argument of 0 keeps a value that the caller has set, while 1 forces software drawing on
  // every run. They are set before the host is made, since SDL and the drivers read them as they
  // start.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  setenv("ALSOFT_DRIVERS", "null", 0);
  const fs::path folder = fs::temp_directory_path() / fmt::format("emberfist-bench-{}", getpid());
  WindowFigures figures;
  {
    platform::DesktopHost host({.dataFolder = folder, .size = {1280, 720}});
    StoreAVeteran(host);
    WindowPlayer player(host, start);
    player.Until("the end of loading", BootHasLoaded);
    figures.loadingSeconds = player.Seconds();
    player.Wait(1);
    DataManager::I().CheckResetNewDay();
    DataManager::I().isCollectDailyGift = true;
    PlayState::I().isFirstOpen = true;
    player.Until("the main menu", [] { return WindowPlayer::Usable("OnStartGame") != nullptr; });
    PlayIntoAFight(player);
    figures.peakMegabytes = StatusMegabytes("VmHWM");
  }
  fs::remove_all(folder);
  return figures;
}

}  // namespace

WindowFigures PlayInWindow() {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("cannot make a pipe");
  // Empties the buffers before the fork, or the child would hold a copy of pending output and
  // could print it again.
  std::fflush(nullptr);
  // Taken before the fork, so that the loading time includes the making of the process; the steady
  // clock reads alike in both.
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(pipe[0]);
    int status = 1;
    try {
      const WindowFigures figures = Play(start);
      status = write(pipe[1], &figures, sizeof figures) == sizeof figures ? 0 : 1;
    } catch (const std::exception& error) {
      fmt::print(stderr, "In the window: {}\n", error.what());
    }
    // _exit skips the exit handlers and static destructors copied from the parent, but also the
    // flushing of stdio, which is therefore done by hand.
    std::fflush(nullptr);
    _exit(status);
  }
  // If the parent kept its own writing end open, its read would never return when the child died
  // without writing.
  close(pipe[1]);
  WindowFigures figures;
  const bool read = ::read(pipe[0], &figures, sizeof figures) == sizeof figures;
  close(pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the run in a window failed");
  return figures;
}

}  // namespace ember::bench
