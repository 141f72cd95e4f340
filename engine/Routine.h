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
// step: the step runs on to its next wait and the routine then ends there. A step is a
// callback of its host: destroying the host at once from it destroys it at the end of the frame.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// Wait operands must not build values that own something. GCC 12 destroys a brace-built
// temporary inside a co_await operand twice (a double free of a record holding a text, or of a
// lambda's captures), so the waits that take something take only a named one:
//   auto ready = [ref] { return !ref; };        co_await engine::WaitUntil{ready};
//   RoutineHandle h = host->StartRoutine(...);  co_await engine::WaitRoutine{h};
// A temporary there (a lambda, a handle returned by a call, a record) does not compile. The
// seconds of WaitSeconds are a plain number; build any value they come from before the wait.
// Nothing else in the operand may build a value either (`WaitSeconds{SecondsOf(Rec{...})}`
// compiles but is destroyed twice): the waits are built from names, numbers, member access,
// arithmetic and calls without arguments, which a source check of the test suite enforces.
struct WaitFrame {};  // until the next frame's routine phase

namespace detail {
// Anything but a number: seconds converted from a record built inside the operand.
template <class T, class Self>
concept NotSeconds = !std::is_arithmetic_v<std::remove_cvref_t<T>> && !std::is_same_v<std::remove_cvref_t<T>, Self>;
}  // namespace detail

struct WaitSeconds {  // game time, summed frame times
  constexpr WaitSeconds() = default;
  constexpr WaitSeconds(float s) : seconds(s) {}
  template <detail::NotSeconds<WaitSeconds> T>
  explicit WaitSeconds(T&&) = delete;  // a number only: build what it comes from before the wait
  float seconds = 0;
};
struct WaitUnscaledSeconds {  // unscaled time
  constexpr WaitUnscaledSeconds() = default;
  constexpr WaitUnscaledSeconds(float s) : seconds(s) {}
  template <detail::NotSeconds<WaitUnscaledSeconds> T>
  explicit WaitUnscaledSeconds(T&&) = delete;  // a number only: build what it comes from before the wait
  float seconds = 0;
};

namespace detail {
template <class F>
concept NamedCondition = std::is_invocable_r_v<bool, F&> && std::is_copy_constructible_v<std::remove_cv_t<F>> &&
                         !std::is_function_v<F>;
template <class F>
concept Temporary = !std::is_lvalue_reference_v<F>;
template <class F>
struct IsStdFunction : std::false_type {};
template <class R, class... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

// The named condition of WaitUntil and WaitWhile; the world checks it once per frame from the
// next one. An empty condition never holds.
struct ConditionWait {
  ConditionWait() = default;
  template <NamedCondition F>
  explicit ConditionWait(F& f) {
    if constexpr (std::is_pointer_v<std::remove_cv_t<F>> || IsStdFunction<std::remove_cv_t<F>>::value) {
      if (!f) return;
    }
    condition = f;
  }
  template <Temporary F>
  explicit ConditionWait(F&&) = delete;  // a temporary condition: name it first (see above)
  std::function<bool()> condition;
};
}  // namespace detail

struct WaitUntil : detail::ConditionWait {  // until the named condition holds
  using ConditionWait::ConditionWait;
};
struct WaitWhile : detail::ConditionWait {  // while the named condition holds
  using ConditionWait::ConditionWait;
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
  std::shared_ptr<detail::RoutineState> state_;
};
struct WaitRoutine {  // until the routine of the named handle ended
  WaitRoutine() = default;
  explicit WaitRoutine(const RoutineHandle& r) : routine(r) {}
  explicit WaitRoutine(RoutineHandle&&) = delete;  // a handle returned by a call: name it first (see above)
  explicit WaitRoutine(const RoutineHandle&&) = delete;
  RoutineHandle routine;
};

namespace detail {
using Wait = std::variant<std::monostate, WaitFrame, WaitSeconds, WaitUnscaledSeconds, WaitUntil, WaitWhile,
                          WaitRoutine>;
template <class W, class... Alternatives>
constexpr bool IsOneOf(std::variant<Alternatives...>*) {
  return (std::is_same_v<W, Alternatives> || ...);
}
// The types a routine may co_await.
template <class W>
concept Awaitable = !std::is_same_v<std::remove_cvref_t<W>, std::monostate> &&
                    IsOneOf<std::remove_cvref_t<W>>(static_cast<Wait*>(nullptr));
}  // namespace detail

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

    template <detail::Awaitable W>
    std::suspend_always await_transform(W&& w) {
      wait = std::forward<W>(w);
      return {};
    }
    template <class W>
      requires(!detail::Awaitable<W>)
    void await_transform(W&&) = delete;  // only the waits above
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
