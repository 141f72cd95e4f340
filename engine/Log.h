#pragma once
// The engine log: one list of entries that tests can read, echoed to stderr when asked.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string text;  // UTF-8
};

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  static const std::vector<LogEntry>& Entries();
  static void Clear();
  static bool Contains(std::string_view fragment);               // any entry holds the fragment
  static size_t Count(LogLevel level);
  static void SetEcho(bool echo);                                 // = false; copy lines to stderr
  static void SetCapacity(size_t maxEntries);                     // = 10000; oldest dropped first
};

}  // namespace engine
