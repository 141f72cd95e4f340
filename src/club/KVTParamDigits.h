#pragma once
// The packed look parameters of the club record (uniform sets, emblem parts): a decimal number
// whose text holds fixed-width fields one after the other.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/text/Text.h"

namespace kvt::club {

// The field of `width` digits at `field` of the parameter's text; a text of any other length
// than `fallback` reads as `fallback`.
inline int ReadParamDigits(int param, std::u16string_view fallback, size_t field, size_t width) {
  std::u16string digits = engine::text::ToString(int64_t{param});
  if (digits.size() != fallback.size()) digits = fallback;
  if ((field + 1) * width > digits.size()) return 0;
  return engine::text::ParseIntOr(std::u16string_view(digits).substr(field * width, width), 0);
}

// The joined fields read as a number; 0 (which reads as the default) when it does not fit.
inline int ReadJoinedParam(const std::u16string& joined, std::string_view what) {
  int32_t value = 0;
  if (engine::text::TryParseInt(joined, value)) return value;
  engine::Log::Warning(std::string(what) + " parameter " + engine::text::ToUtf8(joined) +
                       " is not a number that fits; the default is used");
  return 0;
}

}  // namespace kvt::club
