// Sequences that wait: a Routine is a coroutine that a component starts and owns.
//
//   Routine Banner::Show() {
//     co_await Seconds(0.5f);
//     co_await Until([&] { return ready; });
//     co_await FadeAway();  // Another routine.
//   }
//   ...
//   Start(Show());
//
// It runs to its first wait at once and ends when its node is deactivated. Write it as a member function that takes its
// arguments by value: references, and the captures of a lambda, are gone after the first wait.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

namespace ember {

#if __has_include(<coroutine>)
namespace coro = std;
#else
namespace coro = std::experimental;
#endif

struct Task;

// What a routine waits for. Every wait but EndOfFrame and a condition that already holds lasts until the next frame at
// least.
class [[nodiscard]] Wait {
 public:
  enum class Kind { Seconds, RealSeconds, EndOfFrame, Condition };

  Wait(Kind kind, float seconds) : kind(kind), seconds(seconds) {}
  explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  template <class Promise>
  void await_suspend(coro::coroutine_handle<Promise> routine) {
    Begin(*routine.promise().task);
  }
  void await_resume() const {}

 private:
  void Begin(Task& task);

  Kind kind;
  float seconds = 0;
  std::function<bool()> condition;
};

inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Task* task = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend struct Task;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// A started routine or a delayed call. Dropping the handle lets it run on.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<Task> task;
};

}  // namespace ember
