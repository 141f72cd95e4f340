#pragma once
// The baseline of the reader benchmarks: a raw line split of UTF-8 bytes with memchr, over
// bytes read with plain read() calls.
#include <cstddef>
#include <cstring>
#include <string_view>

#include <unistd.h>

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

// Up to `size` bytes read from `fd` into `buffer` with plain read() calls; the count read.
inline size_t ReadFully(int fd, char* buffer, size_t size) {
  size_t got = 0;
  while (got < size) {
    const ssize_t n = read(fd, buffer + got, size - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  return got;
}

}  // namespace kvt::bench
