// The desktop program.
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "app/game_loop.h"
#include "platform/desktop/desktop_host.h"
#include "platform/native/command_line.h"

namespace ember {
namespace {

using namespace std::chrono_literals;
using platform::DesktopHost;

constexpr const char* kUsage = R"(usage: emberfist [OPTIONS]
  --data-dir DIR    keep the progress there (default: $XDG_DATA_HOME/emberfist or ~/.local/share/emberfist)
  --size WxH        the window's size (default: 1280x720)
  --fullscreen      fill the screen
  --developer       turn the developer options on
  --editor          behave as under an editor
  --seed N          start the random generators from N
  --set NAME=VALUE  override one of the settings in tables/Settings.json; may be repeated
  --help            show this text
)";

DesktopHost::Setup ReadSetup(platform::CommandLine& line) {
  DesktopHost::Setup setup;
  line.ReadLaunchOptions(setup.options);
  setup.dataFolder = line.Value("--data-dir");
  // Without --size the default that Setup starts with stays.
  setup.size = line.Size().value_or(setup.size);
  setup.fullscreen = line.Flag("--fullscreen");
  line.Words(0, 0);
  return setup;
}

// This clock, unlike the steady one, goes on while the computer sleeps.
double SecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  // Whole seconds and nanoseconds make one number: 12 s and 500000000 ns give 12.5.
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The host outlives the loop, which is local here and draws into the host's graphics context.
void Play(DesktopHost& host) {
  GameLoop game(host);
  while (!game.IsOver()) {
    // The sound is updated on each turn, drawn or not, but the window is presented only after a
    // new picture.
    const bool drew = game.Frame(SecondsSinceBoot());
    host.Audio().Update();
    if (drew) {
      host.GetWindow().Present();
    } else {
      // A turn without a picture sleeps, or the loop would keep a processor core busy. Minimised,
      // it looks at most about 20 times a second.
      std::this_thread::sleep_for(host.GetWindow().IsMinimised() ? 50ms : 1ms);
    }
  }
}

int Main(platform::CommandLine& line) {
  const DesktopHost::Setup setup = ReadSetup(line);
  std::signal(SIGXFSZ, SIG_IGN);  // A limit on file sizes is then reported like a full disk.
  // The options are read before this block, so an error in them goes to the caller and not to the
  // alert.
  try {
    DesktopHost host(setup);
    Play(host);
    return 0;
  } catch (const std::runtime_error& error) {
    // By now the host has been destroyed, as it was local to the try block. Exceptions that are
    // not runtime errors pass through to the caller.
    platform::ShowAlert(error.what());
    return 1;
  }
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) { return ember::platform::CommandLine::Main(argc, argv, ember::kUsage, ember::Main); }
