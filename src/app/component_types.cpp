#include "app/component_types.h"

#include "engine/scene/registry.h"
#include "engine/skeleton/portraits.h"

namespace ember {
namespace {

// Each feature folder lists its own types in its components.cpp.
void RegisterGameComponents([[maybe_unused]] ComponentRegistry& registry) {
  AddPortraits("portraits/", "fighters/fighter");

  // In the order of the source folders.
}

}  // namespace

Engine::Game DescribeGame() {
  return {RegisterGameComponents,
          {"scenes/Boot", "scenes/Empty", "scenes/Main", "scenes/Battle", "scenes/Tutorial", "scenes/Battle3vs3"}};
}

}  // namespace ember
