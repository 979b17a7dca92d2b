/*
 * Takes a screenshot of one template: it sets up a driver, starts it with or without the game's
 * own boot, puts the template up, lets time pass and writes the picture.
 */
#include "driver/driver.h"
#include "engine/scene/template.h"
#include "platform/native/command_line.h"

namespace {

constexpr const char* kUsage =
    "usage: ./dev picture TEMPLATE OUT.png [--size WxH] [--wait SECONDS] [--camera HALF_HEIGHT | --scene] [--boot]\n"
    "Shows the template in a canvas; with --camera, in the world; with --scene, as it is, for one that has its own\n"
    "canvas or camera. --boot starts the game first, for components that need its state.\n";

int TakePicture(ember::platform::CommandLine& line) {
  ember::Driver driver;
  // Set before the launch, so that the engine starts with the wanted size.
  driver.host.screen = line.Size().value_or(driver.host.screen);
  const float wait = line.Number("--wait", 1.f), camera = line.Number("--camera", 0.f);
  const bool scene = line.Flag("--scene"), boot = line.Flag("--boot");
  const auto& words = line.Words(2, 2);

  if (boot) {
    driver.Boot();
  } else {
    driver.LaunchWithoutScene();
  }
  // Goes before the camera: with both options given, --camera has no effect.
  if (scene) {
    ember::Instantiate(words[0]);
  } else {
    driver.Show(words[0], camera);
  }
  driver.Wait(wait);
  driver.Shot(words[1]);
  // Checked after the shot, so the picture is already taken when errors make this step fail.
  driver.ExpectNoErrors();
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return ember::platform::CommandLine::Main(argc, argv, kUsage, TakePicture); }
