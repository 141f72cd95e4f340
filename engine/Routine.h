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
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// GCC 12 runs the destructor of an aggregate temporary or a lambda created inside a co_await
// operand twice (a lost reference count, a double free). So the waits that own something have
// constructors, and a condition given as a temporary must be trivially destructible: capture
// pointers and plain values, or name the lambda first:
//   auto ready = [ref] { return !ref; };  co_await engine::WaitUntil{ready};
struct WaitFrame {};                                       // until the next frame's routine phase
struct WaitSeconds { float seconds = 0; };                 // game time, summed frame times
struct WaitSecondsRealtime { float seconds = 0; };         // unscaled time

namespace detail {
template <class F>
constexpr void CheckConditionTemporary() {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                "a temporary condition with non-trivial captures is destroyed twice inside co_await under "
                "GCC 12: name it first (auto ready = [...] { ... }; co_await engine::WaitUntil{ready};)");
}
}  // namespace detail

struct WaitUntil {                                         // checked once per frame, from the next one
  WaitUntil() = default;
  template <class F>
    requires std::is_invocable_r_v<bool, F&>
  explicit WaitUntil(F&& f) : condition(std::forward<F>(f)) {
    detail::CheckConditionTemporary<F>();
  }
  std::function<bool()> condition;
};
struct WaitWhile {
  WaitWhile() = default;
  template <class F>
    requires std::is_invocable_r_v<bool, F&>
  explicit WaitWhile(F&& f) : condition(std::forward<F>(f)) {
    detail::CheckConditionTemporary<F>();
  }
  std::function<bool()> condition;
};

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
struct WaitRoutine {                                       // until that routine ended
  WaitRoutine() = default;
  explicit WaitRoutine(RoutineHandle r) : routine(std::move(r)) {}
  RoutineHandle routine;
};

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
