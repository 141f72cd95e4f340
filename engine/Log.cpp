/*
 * Keeps log entries in one process-wide list that can be searched, counted and echoed to stderr;
 * searches and counts see only entries not yet trimmed or cleared.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
struct LogState {
  std::vector<LogEntry> entries;
  size_t capacity = 10000;
  bool echo = false;
};
// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
  static LogState s;
  return s;
}
const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  // Drops the older half at once, so that not every write on a full list has to shift it: at 10000
  // entries the oldest 5000 go, and the new one makes 5001.
  if (s.entries.size() >= s.capacity && !s.entries.empty()) {
    s.entries.erase(s.entries.begin(), s.entries.begin() + static_cast<long>(s.entries.size() / 2));
  }
  s.entries.push_back({level, std::string(text)});
  // The precision bounds the print, since a string_view need not end in a null.
  if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

const std::vector<LogEntry>& Log::Entries() { return State().entries; }
void Log::Clear() { State().entries.clear(); }
bool Log::Contains(std::string_view fragment) {
  for (const auto& e : State().entries)
    if (e.text.find(fragment) != std::string::npos) return true;
  return false;
}
size_t Log::Count(LogLevel level) {
  size_t n = 0;
  for (const auto& e : State().entries) n += e.level == level;
  return n;
}
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetCapacity(size_t maxEntries) { State().capacity = maxEntries == 0 ? 1 : maxEntries; }

}  // namespace engine
