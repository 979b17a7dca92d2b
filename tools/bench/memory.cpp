/*
 * Reads figures from the kernel's status text and takes the difference of two such readings around
 * ninety fights. The first reading waits for ten fights, so what the game loads once and keeps is
 * in both and cancels out.
 */
#include "bench/memory.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "driver/driver.h"
#include "driver/fight_setup.h"
#include "driver/reference_player.h"

namespace ember::bench {
namespace {

constexpr int kFirstCounted = 10, kLastCounted = 100;
constexpr int kStepsPerDrawing = 30;
constexpr int kPairings = 5;  // Heroes and opponents go round, so that all are met before the first count.

}  // namespace

double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The colon must follow at once, so that "Vm" does not match "VmRSS:". In "VmRSS:   20480 kB"
    // stod skips the blanks and stops before the unit, which gives 20 megabytes.
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
      return std::stod(line.substr(field.size() + 1)) / 1024;  // Given in kB.
  }
  throw std::runtime_error("/proc/self/status has no " + std::string(field));
}

double GrowthOverFights() {
  Driver game;
  game.host.screen = {320, 180};
  game.BootToMenu();
  int steps = 0;
  game.beforeStep = [&] {
    if (++steps % kStepsPerDrawing == 0) game.Draw();
  };
  double after10th = 0;
  for (int fight = 1; fight <= kLastCounted; ++fight) {
    // Runs 1, 2, 3, 4, 0 and round again, with opponents 4, 7, 10, 13, 1; ten fights meet each
    // pairing twice.
    const int pairing = fight % kPairings;
    StartFight(game, {.heroes = {pairing}, .opponents = {3 * pairing + 1}, .level = pairing, .heroLevel = 9});
    ReferencePlayer(game).Fight();
    game.Home();
    if (fight == kFirstCounted) after10th = StatusMegabytes("VmRSS");
  }
  game.ExpectNoErrors();
  return StatusMegabytes("VmRSS") - after10th;
}

}  // namespace ember::bench
