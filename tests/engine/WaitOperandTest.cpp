// What a co_await operand may be: the waits take named conditions and handles, never a value
// built inside the operand (GCC 12 destroys such a temporary twice). Checked at compile time;
// tests/engine/compile_fail builds the rejected forms inside real routines.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Routine.h"

namespace {

using engine::RoutineHandle;
using engine::WaitFrame;
using engine::WaitRoutine;
using engine::WaitSeconds;
using engine::WaitUnscaledSeconds;
using engine::WaitUntil;
using engine::WaitWhile;

using CapturingLambda = decltype([text = std::u16string(u"x")] { return text.empty(); });
using PointerLambda = decltype([p = static_cast<const bool*>(nullptr)] { return *p; });
using PlainLambda = decltype([] { return true; });
struct TextCondition {  // a record holding a text
  std::u16string text;
  bool operator()() const { return text.empty(); }
};
struct Delay {  // a record that converts to seconds
  std::u16string why;
  operator float() const { return 1.0f; }
};

template <class W, class... Conditions>
constexpr bool TakesOnlyNamed() {
  return ((std::is_constructible_v<W, Conditions&> && std::is_constructible_v<W, const Conditions&> &&
           !std::is_constructible_v<W, Conditions> && !std::is_constructible_v<W, Conditions&&>) &&
          ...);
}

// Conditions: named ones of any kind, no temporary of any kind.
static_assert(TakesOnlyNamed<WaitUntil, CapturingLambda, PointerLambda, PlainLambda, TextCondition,
                             std::function<bool()>>());
static_assert(TakesOnlyNamed<WaitWhile, CapturingLambda, PointerLambda, PlainLambda, TextCondition,
                             std::function<bool()>>());
static_assert(!std::is_constructible_v<WaitUntil, bool&>, "not a condition");

// Routines: a named handle, not one returned by a call.
static_assert(TakesOnlyNamed<WaitRoutine, RoutineHandle>());
static_assert(!std::is_constructible_v<WaitRoutine, const RoutineHandle&&>);

// Seconds: plain numbers, not records that convert to one.
static_assert(std::is_constructible_v<WaitSeconds, int> && std::is_constructible_v<WaitSeconds, float&>);
static_assert(std::is_constructible_v<WaitUnscaledSeconds, float>);
static_assert(!std::is_constructible_v<WaitSeconds, Delay> && !std::is_constructible_v<WaitSeconds, Delay&>);
static_assert(!std::is_constructible_v<WaitUnscaledSeconds, Delay>);
static_assert(std::is_copy_constructible_v<WaitSeconds> && std::is_copy_constructible_v<WaitUntil> &&
              std::is_copy_constructible_v<WaitRoutine>);

// The operand of co_await: a wait, and nothing else.
template <class W>
constexpr bool Awaitable = requires(engine::Routine::promise_type& p, W w) { p.await_transform(std::move(w)); };
static_assert(Awaitable<WaitFrame> && Awaitable<WaitSeconds> && Awaitable<WaitUnscaledSeconds> &&
              Awaitable<WaitUntil> && Awaitable<WaitWhile> && Awaitable<WaitRoutine>);
static_assert(!Awaitable<RoutineHandle> && !Awaitable<float> && !Awaitable<PlainLambda> &&
              !Awaitable<std::monostate>);

}  // namespace
