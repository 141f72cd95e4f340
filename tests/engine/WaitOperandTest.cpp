// What a co_await operand may be: the waits take named conditions and handles, never a value
// built inside the operand (GCC 12 destroys such a temporary twice). Checked at compile time;
// tests/engine/compile_fail builds the rejected forms inside real routines; what the types
// cannot refuse, the source check at the end of this file does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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

// ---------------------------------------------------------------- the source check
// What the types cannot refuse: a value built inside a call of the operand, whose result is a
// plain number (`co_await WaitSeconds{SecondsOf(Rec{u"text", 1})}`), or a record read for one of
// its members. Every co_await of the project's sources is read here: its operand is a named
// wait, or a wait built in place from names, numbers, member access, arithmetic and calls
// without arguments; nothing in it builds a value (no braces, lambdas, texts, or calls with
// arguments).
namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The reason the operand may build a value; empty when it cannot.
std::string OperandFault(std::string operand) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!operand.empty() && blank(operand.back())) operand.pop_back();
  while (!operand.empty() && blank(operand.front())) operand.erase(0, 1);
  static const std::regex named(R"(^[A-Za-z_][\w]*((::|\.|->)[A-Za-z_]\w*)*$)");
  if (std::regex_match(operand, named)) return {};
  static const std::regex built(R"(^(engine::)?Wait(Frame|Seconds|UnscaledSeconds|Until|While|Routine)\s*\{([\s\S]*)\}$)");
  std::smatch m;
  if (!std::regex_match(operand, m, built)) return "not a wait, named or built in place";
  const std::string inner = m[3].str();
  for (size_t i = 0; i < inner.size(); ++i) {
    const char c = inner[i];
    if (c == '{' || c == '}') return "a value built with braces";
    if (c == '"') return "a text";
    if (c == '[') {
      size_t p = i;
      while (p > 0 && blank(inner[p - 1])) --p;
      if (p == 0 || !(IsWordChar(inner[p - 1]) || inner[p - 1] == ']' || inner[p - 1] == ')')) return "a lambda";
    }
    if (c == '(') {
      size_t p = i;
      while (p > 0 && blank(inner[p - 1])) --p;
      const bool call = p > 0 && (IsWordChar(inner[p - 1]) || inner[p - 1] == '>');
      size_t q = i + 1;
      while (q < inner.size() && blank(inner[q])) ++q;
      if (call && q < inner.size() && inner[q] != ')') return "a call with arguments";
    }
  }
  return {};
}

// The operands of every co_await in the text, comments and texts outside them skipped; each
// with its line.
std::vector<std::pair<int, std::string>> Operands(const std::string& src) {
  std::vector<std::pair<int, std::string>> out;
  int line = 1;
  size_t i = 0;
  const auto skipQuoted = [&](size_t at) {  // at: the opening quote; returns past the closing one
    const char q = src[at];
    size_t k = at + 1;
    while (k < src.size() && src[k] != q) {
      if (src[k] == '\\') ++k;
      if (src[k] == '\n') ++line;
      ++k;
    }
    return k + 1;
  };
  while (i < src.size()) {
    if (src.compare(i, 2, "//") == 0) {
      while (i < src.size() && src[i] != '\n') ++i;
    } else if (src.compare(i, 2, "/*") == 0) {
      const size_t end = src.find("*/", i + 2);
      const size_t stop = end == std::string::npos ? src.size() : end + 2;
      line += static_cast<int>(std::count(src.begin() + static_cast<long>(i), src.begin() + static_cast<long>(stop), '\n'));
      i = stop;
    } else if (src[i] == 'R' && i + 1 < src.size() && src[i + 1] == '"' && (i == 0 || !IsWordChar(src[i - 1]) ||
                                                                            src[i - 1] == 'u' || src[i - 1] == '8')) {
      const size_t open = src.find('(', i + 2);
      const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
      const size_t end = src.find(close, open);
      const size_t stop = end == std::string::npos ? src.size() : end + close.size();
      line += static_cast<int>(std::count(src.begin() + static_cast<long>(i), src.begin() + static_cast<long>(stop), '\n'));
      i = stop;
    } else if (src[i] == '"' || (src[i] == '\'' && !(i > 0 && std::isdigit(static_cast<unsigned char>(src[i - 1]))))) {
      i = skipQuoted(i);
    } else if (src.compare(i, 8, "co_await") == 0 && (i == 0 || !IsWordChar(src[i - 1])) &&
               (i + 8 >= src.size() || !IsWordChar(src[i + 8]))) {
      const int at = line;
      size_t k = i + 8;
      int depth = 0;
      std::string operand;
      while (k < src.size() && !(depth == 0 && (src[k] == ';' || src[k] == ')' || src[k] == ','))) {
        if (src[k] == '"' || src[k] == '\'') {
          const size_t end = skipQuoted(k);
          operand += src.substr(k, end - k);
          k = end;
          continue;
        }
        if (src[k] == '(' || src[k] == '{' || src[k] == '[') ++depth;
        if (src[k] == ')' || src[k] == '}' || src[k] == ']') --depth;
        if (src[k] == '\n') ++line;
        operand += src[k++];
      }
      out.emplace_back(at, operand);
      i = k;
    } else {
      if (src[i] == '\n') ++line;
      ++i;
    }
  }
  return out;
}

TEST(WaitOperandSourceCheck, RefusesEveryOperandThatBuildsAValue) {
  struct Case {
    const char* operand;
    bool refused;
  } cases[] = {
      {"engine::WaitFrame{}", false},
      {"WaitSeconds{2}", false},
      {"engine::WaitSeconds{m_fCooldown * 0.5f + 1}", false},
      {"engine::WaitSeconds{owner->Delay()}", false},
      {"engine::WaitSeconds{(a + b) * scale[i]}", false},
      {"engine::WaitUntil{ready}", false},
      {"engine::WaitRoutine{shown}", false},
      {"wait", false},
      {"this->m_wait", false},
      {"engine::WaitSeconds{SecondsOf(Rec{u\"text\", 1})}", true},
      {"engine::WaitSeconds{SecondsOf(std::u16string(u\"text\"))}", true},
      {"engine::WaitSeconds{Rec{u\"text\", 1}.seconds}", true},
      {"engine::WaitSeconds{Lookup(u\"key\")}", true},
      {"engine::WaitSeconds{Seconds (name)}", true},
      {"engine::WaitSeconds{static_cast<float>(Rec(1))}", true},
      {"engine::WaitUntil{[text] { return !text.empty(); }}", true},
      {"engine::WaitRoutine{host->StartRoutine(Show(title))}", true},
      {"Pause(Rec{1})", true},
      {"MakeWait()", true},
  };
  for (const Case& c : cases) EXPECT_EQ(!OperandFault(c.operand).empty(), c.refused) << c.operand;
}

TEST(WaitOperandSourceCheck, FindsTheOperandsOfASourceText) {
  const std::string src =
      "// co_await WaitSeconds{Skipped(\"x\")};\n"
      "const char* t = \"co_await WaitFrame{Skipped(1)};\";\n"
      "/* co_await nothing; */ co_await engine::WaitSeconds{SecondsOf(Rec{u\"a;b\", 1})};\n"
      "while (x) co_await engine::WaitFrame{};\n";
  const auto operands = Operands(src);
  ASSERT_EQ(operands.size(), 2u);
  EXPECT_EQ(operands[0].first, 3);
  EXPECT_EQ(operands[0].second, " engine::WaitSeconds{SecondsOf(Rec{u\"a;b\", 1})}");
  EXPECT_EQ(operands[1].first, 4);
  EXPECT_EQ(operands[1].second, " engine::WaitFrame{}");
}

TEST(WaitOperandSourceCheck, NoCoAwaitOfTheProjectBuildsAValue) {
  const std::filesystem::path root = std::filesystem::path(KVT_TEST_ASSETS).parent_path();
  size_t seen = 0;
  for (const char* folder : {"engine", "src", "app", "device", "tests", "bench", "tools"}) {
    const std::filesystem::path dir = root / folder;
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".inl")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      for (const auto& [line, operand] : Operands(text.str())) {
        ++seen;
        const std::string fault = OperandFault(operand);
        EXPECT_TRUE(fault.empty()) << entry.path().string() << ":" << line << ": co_await" << operand << ": "
                                   << fault;
      }
    }
  }
  EXPECT_GT(seen, 0u);  // the sources were found
}

}  // namespace
