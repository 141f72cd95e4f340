#pragma once
// The baseline of the reader benchmarks: a raw line split of UTF-8 bytes with memchr.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace kvt::bench {

// Lines plus bytes seen, so the work cannot be optimised away.
inline size_t MemchrSplit(std::string_view text) {
  size_t lines = 0, bytes = 0;
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const void* hit = std::memchr(p, '\n', static_cast<size_t>(end - p));
    const char* lineEnd = hit ? static_cast<const char*>(hit) : end;
    ++lines;
    bytes += static_cast<size_t>(lineEnd - p);
    p = lineEnd + 1;
  }
  return lines + bytes;
}

// Lines split at '\n' and each line's fields at '\t', both with memchr: fields plus bytes seen.
inline size_t MemchrFieldSplit(std::string_view text) {
  size_t fields = 0, bytes = 0;
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const void* hit = std::memchr(p, '\n', static_cast<size_t>(end - p));
    const char* lineEnd = hit ? static_cast<const char*>(hit) : end;
    for (const char* f = p;;) {
      const void* tab = std::memchr(f, '\t', static_cast<size_t>(lineEnd - f));
      const char* fieldEnd = tab ? static_cast<const char*>(tab) : lineEnd;
      ++fields;
      bytes += static_cast<size_t>(fieldEnd - f);
      if (!tab) break;
      f = fieldEnd + 1;
    }
    p = lineEnd + 1;
  }
  return fields + bytes;
}

}  // namespace kvt::bench
