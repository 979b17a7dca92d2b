/*
 * Runs one script file with a new Driver, after applying the launch options, screen size and
 * language from the command line.
 */
#include <fmt/core.h>

#include "driver/script.h"
#include "platform/native/command_line.h"

namespace {

constexpr const char* kUsage =
    "usage: ./dev drive FILE [--seed N] [--size WxH] [--language CODE] [--developer] [--editor] [--set NAME=VALUE]\n";

int Drive(ember::platform::CommandLine& line) {
  ember::Driver driver;
  line.ReadLaunchOptions(driver.host.options);
  // Without the option, the host keeps the size it already has; the language works likewise.
  driver.host.screen = line.Size().value_or(driver.host.screen);
  driver.host.language = line.Value("--language").value_or(driver.host.language);
  ember::RunScriptFile(driver, line.Words(1, 1)[0]);
  fmt::print("script: passed\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return ember::platform::CommandLine::Main(argc, argv, kUsage, Drive); }
