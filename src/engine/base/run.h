// One run of the game, from launch to quit. Everything that would otherwise be a static lives here, so a test can
// launch, quit and launch again in one process. There is at most one run at a time.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace ember {

namespace platform {
class Host;
}

class Run {
 public:
  explicit Run(platform::Host& host);
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  static Run& Current() { return current ? *current : ThrowNotRunning(); }
  static bool Exists() { return current != nullptr; }

  platform::Host& Host() const { return host; }

  template <class T>
  T& State() {
    static const std::size_t slot = NewSlot();
    if (slot >= slots.size() || !slots[slot]) Adopt(slot, new T(), [](void* state) { delete static_cast<T*>(state); });
    return *static_cast<T*>(slots[slot]);
  }

 private:
  struct Owned {
    std::size_t slot;
    void (*destroy)(void*);
  };

  [[noreturn]] static Run& ThrowNotRunning();
  static std::size_t NewSlot();
  void Adopt(std::size_t slot, void* state, void (*destroy)(void*));

  static inline Run* current = nullptr;
  platform::Host& host;
  std::vector<void*> slots;
  std::vector<Owned> owned;
};

// The run's one T: made on first use, destroyed when the run ends, newest first.
template <class T>
T& RunState() {
  return Run::Current().State<T>();
}

inline platform::Host& CurrentHost() { return Run::Current().Host(); }

}  // namespace ember
