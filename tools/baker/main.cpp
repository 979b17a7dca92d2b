/*
 * Chooses between a full bake and a contact sheet by the number of arguments and the first word.
 * Failures are caught here and printed, giving exit code 1, while wrong usage gives 2.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "baker/bake.h"
#include "baker/cache.h"
#include "baker/contact_sheet.h"

namespace {

constexpr const char* kUsage =
    "usage: baker SOURCE_DIR OUT_DIR               bake what has changed\n"
    "       baker sheet SOURCE_DIR PREFIX OUT.png  picture the sprites whose name starts with PREFIX\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace ember::baker;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    if (arguments.size() == 4 && arguments[0] == "sheet") {
      WriteContactSheet(arguments[1], arguments[2], Cache(Cache::UserFolder()), arguments[3]);
    } else if (arguments.size() == 2 && arguments[0] != "sheet") {
      // The word `sheet` is excluded above, so `baker sheet DIR` prints the usage instead of
      // baking a folder of that name.
      Bake(arguments[0], arguments[1], Cache(Cache::UserFolder()));
    } else {
      std::cerr << kUsage;
      return 2;
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
