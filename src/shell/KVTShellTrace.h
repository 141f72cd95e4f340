#pragma once
// KVTShellTrace: one class-wide hook that the screen manager and the control manager call with
// a one-line description of each screen switch, message popup and toast. Empty by default;
// `kvt-client --trace` sets it to print the lines.
#include <functional>
#include <string>

class KVTShellTrace {
 public:
  static inline std::function<void(const std::string&)> hook;

  static void Write(const std::string& line) {
    if (hook) hook(line);
  }
};
