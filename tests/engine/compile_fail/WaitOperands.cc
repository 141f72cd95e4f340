// Wait operands that must not compile, one per KVT_CASE; case 0 holds the accepted forms and
// must compile. Built by the tests of CMakeLists.txt beside this file, syntax only.
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace {

struct Title {  // a record holding a text
  std::u16string text;
};
struct TextCondition {
  std::u16string text;
  bool operator()() const { return text.empty(); }
};
struct Delay {
  std::u16string why;
  operator float() const { return 0.5f; }
};

engine::Routine Show(Title title) {
  co_await engine::WaitFrame{};
  (void)title;
}

[[maybe_unused]] engine::Routine Waits(engine::Component* host) {
#if KVT_CASE == 0
  co_await engine::WaitFrame{};
  co_await engine::WaitSeconds{2};
  co_await engine::WaitUnscaledSeconds{0.5f};
  std::u16string text = u"a text long enough to live on the heap";
  auto ready = [text] { return !text.empty(); };
  co_await engine::WaitUntil{ready};
  co_await engine::WaitWhile{ready};
  engine::RoutineHandle shown = host->StartRoutine(Show(Title{u"a title long enough to live on the heap"}));
  co_await engine::WaitRoutine{shown};
#elif KVT_CASE == 1  // a lambda with captures built in the operand
  std::u16string text = u"a text long enough to live on the heap";
  co_await engine::WaitUntil{[text] { return !text.empty(); }};
#elif KVT_CASE == 2  // a record holding a text built in the operand
  co_await engine::WaitWhile{TextCondition{u"a text long enough to live on the heap"}};
#elif KVT_CASE == 3  // a handle returned by a call whose argument is a record holding a text
  co_await engine::WaitRoutine{host->StartRoutine(Show(Title{u"a title long enough to live on the heap"}))};
#elif KVT_CASE == 4  // seconds converted from a record holding a text
  co_await engine::WaitSeconds{Delay{u"a reason long enough to live on the heap"}};
#elif KVT_CASE == 5  // unscaled seconds converted from a record holding a text
  co_await engine::WaitUnscaledSeconds{Delay{u"a reason long enough to live on the heap"}};
#elif KVT_CASE == 6  // a record holding a text that is no wait at all
  co_await Title{u"a title long enough to live on the heap"};
#endif
  (void)host;
}

}  // namespace
