#pragma once
// Routines: C++20 coroutines resumed once per frame by the world, after the per-frame steps.
//
//   engine::Routine Blink(int times) {          // arguments by value
//     for (int i = 0; i < times; ++i) {
//       co_await engine::WaitSeconds{0.5f};     // game time, summed frame times
//       co_await engine::WaitFrame{};
//     }
//   }
//   host->StartRoutine(Blink(3), "Blink");      // first step runs inside this call
//
// Only the waits below can be awaited. A routine ends when its body returns, when it is
// stopped (by name or all on its host), when its host's object is hidden or destroyed, or when
// a step throws (logged). A routine may stop itself or hide its own host in the middle of a
// step: the step runs on to its next wait and the routine then ends there.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

namespace engine {

struct WaitFrame {};                                       // until the next frame's routine phase
struct WaitSeconds { float seconds = 0; };                 // game time, summed frame times
struct WaitSecondsRealtime { float seconds = 0; };         // unscaled time
struct WaitUntil { std::function<bool()> condition; };     // checked once per frame
struct WaitWhile { std::function<bool()> condition; };

namespace detail {
struct RoutineState {
  bool done = false;
};
}  // namespace detail

// Observes a started routine; IsRunning is false once it ended for any reason.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const { return state_ && !state_->done; }
  bool IsValid() const { return state_ != nullptr; }

 private:
  friend struct RoutineWaitAccess;
  std::shared_ptr<detail::RoutineState> state_;
};
struct WaitRoutine { RoutineHandle routine; };             // until that routine ended

namespace detail {
using Wait = std::variant<std::monostate, WaitFrame, WaitSeconds, WaitSecondsRealtime, WaitUntil, WaitWhile,
                          WaitRoutine>;
}

class Routine {
 public:
  struct promise_type {
    detail::Wait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    template <class W>
    std::suspend_always await_transform(W w)
      requires std::is_constructible_v<detail::Wait, W>
    {
      wait = std::move(w);
      return {};
    }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Hands the coroutine frame over to the scheduler.
  std::coroutine_handle<promise_type> Release() {
    auto h = handle_;
    handle_ = {};
    return h;
  }
  bool IsValid() const { return static_cast<bool>(handle_); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
