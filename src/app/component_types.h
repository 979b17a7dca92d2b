// The game as the engine knows it: its scenes and every component type that its templates may name.
#pragma once

#include "engine/engine.h"

namespace ember {

Engine::Game DescribeGame();

}  // namespace ember
