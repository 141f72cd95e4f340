#pragma once
// An activity for tests: every call and vibration is recorded; answers are posted by the test (Post), in any
// order and as often as it likes, or by rules that answer a method each time it is called.
#include <string>
#include <utility>
#include <vector>

#include "device/Activity.h"

namespace device {

struct ActivityCall {
  std::string method;
  std::vector<std::u16string> args;
  bool operator==(const ActivityCall&) const = default;
};

class ScriptedActivity : public Activity {
 public:
  void Call(const std::string& method, const std::vector<std::u16string>& args) override {
    calls.push_back({method, args});
    for (const Rule& r : rules_)
      if (r.method == method) Post(r.answer.object, r.answer.callback, r.answer.text);
  }
  void Vibrate() override { ++vibrations; }
  // Each later call of `method` is answered with `callback(text)` on `object`.
  void OnCall(std::string method, std::string object, std::string callback, std::u16string text) {
    rules_.push_back({std::move(method), {std::move(object), std::move(callback), std::move(text)}});
  }
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.method);
    return out;
  }
  size_t Count(const std::string& method) const {
    size_t n = 0;
    for (const auto& c : calls) n += c.method == method;
    return n;
  }

  std::vector<ActivityCall> calls;
  int vibrations = 0;

 private:
  struct Rule {
    std::string method;
    ActivityAnswer answer;
  };
  std::vector<Rule> rules_;
};

}  // namespace device
