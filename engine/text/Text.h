#pragma once
// Text utilities of the runtime the client was written against: UTF-16 text with UTF-8 at the
// edges, C#-style number parsing and formatting, banker's rounding and the UTF-16 string hash.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::text {

// ---- UTF conversion (the one place where UTF-8 and UTF-16 meet) ----
std::string ToUtf8(std::u16string_view s);         // lone surrogates become U+FFFD
std::u16string FromUtf8(std::string_view s);       // invalid bytes become U+FFFD, with one log line
std::u16string FromUtf8(std::string_view s, bool& hadInvalid);  // no log line: the caller reports
void FromUtf8Into(std::string_view s, std::u16string& out, bool& hadInvalid);  // the same into `out`, reusing its room
std::u16string FromAscii(std::string_view s);      // bytes taken as code units (literals, numbers)

// ---- hashing ----
// h = 0; h = h * 31 + unit, over the UTF-16 units, in 32-bit two's complement.
int32_t StringHash(std::u16string_view s);

// ---- parsing (invariant culture) ----
// Int32.TryParse: optional surrounding white space, optional sign, decimal digits only;
// false on empty text, other characters, fractions or overflow (out untouched).
bool TryParseInt(std::u16string_view s, int32_t& out);
bool TryParseInt64(std::u16string_view s, int64_t& out);
int32_t ParseIntOr(std::u16string_view s, int32_t fallback = 0);
// Single/Double.TryParse with the invariant culture: white space, sign, digits (with ','
// group separators after the first digit), one '.', exponent; also "Infinity", "-Infinity",
// "NaN" in any case. Overflow gives infinity. False on anything else.
bool TryParseFloat(std::u16string_view s, float& out);
bool TryParseDouble(std::u16string_view s, double& out);
float ParseFloatOr(std::u16string_view s, float fallback = 0.0f);

// ---- rounding ----
double RoundHalfEven(double v);                     // Math.Round(double): ties to even
int32_t RoundToInt(float v);                        // Mathf.RoundToInt: ties to even

// ---- number to text (invariant culture) ----
std::u16string ToString(int64_t v);
std::u16string ToString(double v);                  // shortest round-trip form, as C# "R"
std::u16string ToStringF(double v, int decimals);   // as format "F<decimals>" (exact value, ties to even)

// ---- String.Format ----
// A format argument; floats keep their width so that "{0}" prints as C# would.
using FormatArg = std::variant<int64_t, uint64_t, double, float, std::u16string, bool>;
struct Arg {
  FormatArg value;
  Arg(int v) : value(int64_t{v}) {}
  Arg(long v) : value(int64_t{v}) {}
  Arg(long long v) : value(int64_t{v}) {}
  Arg(unsigned v) : value(uint64_t{v}) {}
  Arg(unsigned long v) : value(uint64_t{v}) {}
  Arg(unsigned long long v) : value(uint64_t{v}) {}
  Arg(double v) : value(v) {}
  Arg(float v) : value(v) {}
  Arg(bool v) : value(v) {}
  Arg(std::u16string v) : value(std::move(v)) {}
  Arg(std::u16string_view v) : value(std::u16string(v)) {}
  Arg(const char16_t* v) : value(std::u16string(v)) {}
};

// Composite formatting: "{index[,alignment][:format]}", "{{" and "}}" escapes. Supported
// formats: none, D/d[n], N/n[n] (grouping with ",", default 2 decimals), F/f[n] (default 2),
// X/x[n], and custom digit patterns made of 0 # , . (e.g. "00", "#,##0"). A malformed format
// or a missing argument index logs an error and yields the format text unchanged (C# throws
// FormatException; the client never relies on that).
std::u16string FormatList(std::u16string_view fmt, const std::vector<Arg>& args);

template <class... A>
std::u16string Format(std::u16string_view fmt, A&&... args) {
  return FormatList(fmt, std::vector<Arg>{Arg(std::forward<A>(args))...});
}

// ---- small helpers over UTF-16 text ----
std::u16string Replace(std::u16string_view s, std::u16string_view from, std::u16string_view to);
std::vector<std::u16string> Split(std::u16string_view s, char16_t sep);
std::u16string_view Trim(std::u16string_view s);    // C# String.Trim white space
bool IsWhiteSpace(char16_t c);                      // Char.IsWhiteSpace for BMP units

}  // namespace engine::text
