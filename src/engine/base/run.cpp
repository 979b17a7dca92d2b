#include "engine/base/run.h"

#include <stdexcept>

namespace ember {

Run::Run(platform::Host& host) : host(host) {
  if (current) throw std::logic_error("a run is already under way: quit or kill it before launching another");
  current = this;
}

Run::~Run() {
  // A destructor may ask for state that is gone, which then joins the list again.
  while (!owned.empty()) {
    const Owned last = owned.back();
    owned.pop_back();
    last.destroy(slots[last.slot]);
    slots[last.slot] = nullptr;
  }
  current = nullptr;
}

Run& Run::ThrowNotRunning() { throw std::logic_error("the game is not running: launch it first"); }

std::size_t Run::NewSlot() {
  static std::size_t count = 0;
  return count++;
}

void Run::Adopt(std::size_t slot, void* state, void (*destroy)(void*)) {
  if (slot >= slots.size()) slots.resize(slot + 1);
  slots[slot] = state;
  owned.push_back({slot, destroy});
}

}  // namespace ember
