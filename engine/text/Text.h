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
int32_t RoundToInt(float v);                        // nearest int, ties to even

// ---- number to text (invariant culture) ----
std::u16string ToString(int64_t v);
// Floats and doubles as "{0}" writes them: up to 7 (float) or 15 (double) significant digits,
// the exponent form past them ("1.677722E+07", "1E+21"); a zero never has a sign.
std::u16string ToString(double v);
std::u16string ToString(float v);
// As format "F<decimals>": the 7- or 15-digit form rounded half away from zero (2.5 gives "3",
// 1.005 gives "1.01", -0.1 to no decimals gives "0").
std::u16string ToStringF(double v, int decimals);
std::u16string ToStringF(float v, int decimals);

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
// X/x[n], E/e[n], G/g[n], R/r and custom digit patterns made of 0 # , . (e.g. "00", "#,##0").
// Floats and doubles are formatted from their 7- or 15-digit form as ToString describes, and
// every rounding of those digits takes halves away from zero. A malformed format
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
