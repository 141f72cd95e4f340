/*
 * Converts text between UTF-8 and UTF-16, hashes it, parses numbers from it, and writes numbers as
 * text through standard, custom and composite formats. Formatting runs in stages: FormatList picks
 * an argument, FormatArgument dispatches on its type, and FormatInteger or FormatReal reads the
 * format and turns the value into a Digits record that the Append functions or CustomFormat lay
 * out. Rounding for display is done on those decimal digits, not on the binary value. Parsers
 * report failure through their result, while FormatList logs a bad format string and returns it
 * unformatted. The functions keep no state between calls.
 */
#include "engine/text/Text.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>

#include "engine/Log.h"

namespace engine::text {
namespace {

// Stands in for a surrogate without its partner in ToUtf8, since UTF-8 has no encoding for one.
constexpr char32_t kReplacement = 0xFFFD;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// White space of the number parser (NumberStyles white): tab to carriage return and space.
bool IsNumberWhite(char16_t c) { return c == u' ' || (c >= 0x09 && c <= 0x0D); }

// The step through unsigned char keeps a byte of 0x80 or more from being sign-extended into a unit
// such as 0xFFxx.
void AppendAscii(std::u16string& out, std::string_view s) {
  for (char c : s) out.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// UTF conversion

std::string ToUtf8(std::u16string_view s) {
  // The leading ASCII run is narrowed in place; the rest is encoded unit by unit.
  size_t ascii = 0;
  while (ascii < s.size() && s[ascii] < 0x80) ++ascii;
  // For text that is all ASCII this is the final size, so the common case costs one allocation at
  // most and skips the encoder.
  std::string out(ascii, '\0');
  for (size_t i = 0; i < ascii; ++i) out[i] = static_cast<char>(s[i]);
  if (ascii == s.size()) return out;
  // A unit outside ASCII needs at most three bytes, and a surrogate pair needs four for its two
  // units. The total size plus twice the non-ASCII tail is therefore an upper bound, and the loop
  // below does not reallocate.
  out.reserve(s.size() + (s.size() - ascii) * 2);
  auto it = std::back_inserter(out);
  for (size_t i = ascii; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    // A high surrogate counts only with a low one right after it. D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = 0x1F600, and the extra step of i consumes the second unit. A surrogate on
    // its own, in either half, falls to the next branch.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacement;
    }
    // The unchecked encoder is enough here: surrogates have been joined or replaced by now, so c
    // is a valid code point.
    utf8::unchecked::append(static_cast<uint32_t>(c), it);
  }
  return out;
}

namespace {
// Replaces each invalid sequence with U+FFFD (the slow path, for text that needs repair).
std::u16string RepairAndDecode(const char* begin, const char* end) {
  // Works in two passes: the bytes are first repaired into valid UTF-8, then decoded without
  // checks. The replacement character takes three bytes, so the repaired text can be longer than
  // the input; the reserve is only a first guess.
  std::string repaired;
  repaired.reserve(static_cast<size_t>(end - begin) + 16);
  utf8::replace_invalid(begin, end, std::back_inserter(repaired));
  // Sized for one unit per byte, the most that decoding can yield, and cut to the written length
  // afterwards.
  std::u16string out(repaired.size(), u'\0');
  char16_t* last = utf8::unchecked::utf8to16(repaired.data(), repaired.data() + repaired.size(), out.data());
  out.resize(static_cast<size_t>(last - out.data()));
  return out;
}
}  // namespace

// One pass: ASCII runs are widened eight bytes at a time, other sequences are decoded and
// checked one by one; the first invalid sequence sends the whole text to the repairing path.
void FromUtf8Into(std::string_view s, std::u16string& out, bool& hadInvalid) {
  // Set on every call, so a caller may reuse the flag. When it comes back true, `out` still holds
  // a complete, repaired text.
  hadInvalid = false;
  // A valid sequence never takes fewer bytes than the UTF-16 units it decodes to.
  out.resize(s.size());
  char16_t* const first = out.data();
  char16_t* o = first;
  const char* p = s.data();
  const char* const end = p + s.size();
  while (p < end) {
    // Eight units are written at once only while eight bytes remain. The output position never
    // runs ahead of the input position, so these writes stay inside the buffer sized above.
    while (end - p >= 8) {
      // The copy through memcpy allows p to have any alignment. The mask tests the top bit of all
      // eight bytes, so the result does not depend on byte order.
      uint64_t word;
      std::memcpy(&word, p, 8);
      if (word & 0x8080808080808080ull) break;
      for (int i = 0; i < 8; ++i) o[i] = static_cast<unsigned char>(p[i]);
      p += 8;
      o += 8;
    }
    // The eight-byte loop may have consumed the last byte, and the next line reads *p.
    if (p == end) break;
    // Handles one ASCII byte, either before a multi-byte sequence or in a tail shorter than eight
    // bytes, then returns to the fast loop.
    if (static_cast<unsigned char>(*p) < 0x80) {
      *o++ = static_cast<unsigned char>(*p++);
      continue;
    }
    uint32_t cp = 0;
    try {
      // Advances p past one whole sequence, or throws on a malformed or truncated one.
      cp = utf8::next(p, end);
    } catch (const utf8::exception&) {
      hadInvalid = true;
      // Starts again from the beginning of the text, so what was decoded so far is discarded and p
      // and o are no longer used.
      out = RepairAndDecode(s.data(), s.data() + s.size());
      return;
    }
    if (cp > 0xFFFF) {
      // Code points above 0xFFFF become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose
      // upper bits give D83D and whose low ten bits give DE00.
      cp -= 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      *o++ = static_cast<char16_t>(cp);
    }
  }
  // Cuts the buffer to the units written; multi-byte sequences leave it longer than needed.
  out.resize(static_cast<size_t>(o - first));
}

std::u16string FromUtf8(std::string_view s, bool& hadInvalid) {
  std::u16string out;
  FromUtf8Into(s, out, hadInvalid);
  return out;
}

// The variant for callers that do not need to know about damage: however many sequences were bad,
// one warning is logged for the text.
std::u16string FromUtf8(std::string_view s) {
  bool hadInvalid = false;
  std::u16string out = FromUtf8(s, hadInvalid);
  if (hadInvalid) Log::Warning("Invalid UTF-8 text: bad bytes were replaced with U+FFFD");
  return out;
}

// Widens byte by byte without checking: a byte of 0x80 or more becomes the unit of the same value
// and is not decoded as UTF-8.
std::u16string FromAscii(std::string_view s) {
  std::u16string out(s.size(), u'\0');
  for (size_t i = 0; i < s.size(); ++i) out[i] = static_cast<char16_t>(static_cast<unsigned char>(s[i]));
  return out;
}

// ---------------------------------------------------------------------------------------------
// Hashing

int32_t StringHash(std::u16string_view s) {
  // Unsigned arithmetic makes the overflow wrap as defined behaviour; only the final value is
  // reinterpreted as signed. "ab" gives 97 * 31 + 98 = 3105, and empty text gives 0.
  uint32_t h = 0;
  for (char16_t c : s) h = h * 31u + c;
  return static_cast<int32_t>(h);
}

// ---------------------------------------------------------------------------------------------
// Parsing

namespace {

// Accepts white space, one optional sign, digits, white space and then NULs, and nothing else.
// `out` is written only on success, so a caller's earlier value survives a failure.
template <class T>
bool ParseInteger(std::u16string_view s, T& out) {
  using U = std::make_unsigned_t<T>;
  size_t i = 0;
  const size_t n = s.size();
  while (i < n && IsNumberWhite(s[i])) ++i;
  bool negative = false;
  if (i < n && (s[i] == u'-' || s[i] == u'+')) {
    negative = s[i] == u'-';
    ++i;
  }
  if (i >= n || !IsDigit(s[i])) return false;
  // The magnitude is collected unsigned, and the negative side may go one further: for 32 bits,
  // 2147483648 is accepted after a minus sign and rejected without one.
  const U limit = negative ? static_cast<U>(std::numeric_limits<T>::max()) + 1u
                           : static_cast<U>(std::numeric_limits<T>::max());
  U value = 0;
  for (; i < n && IsDigit(s[i]); ++i) {
    const U digit = static_cast<U>(s[i] - u'0');
    // Tests before multiplying, so value never overflows. At 214748364 with next digit 8, the
    // positive limit gives (2147483647 - 8) / 10 = 214748363 and the number is refused; the
    // negative limit gives 214748364 and it passes.
    if (value > (limit - digit) / 10u) return false;
    value = static_cast<U>(value * 10u + digit);
  }
  while (i < n && IsNumberWhite(s[i])) ++i;
  while (i < n && s[i] == u'\0') ++i;  // the runtime accepts trailing NULs
  if (i != n) return false;
  // Negating in the unsigned type also covers the minimum, whose magnitude has no positive
  // counterpart in T.
  out = negative ? static_cast<T>(static_cast<U>(0u - value)) : static_cast<T>(value);
  return true;
}

// Only `s` is folded to lower case, so `ascii` must already be in lower case to match.
bool EqualsIgnoreCaseAscii(std::u16string_view s, std::string_view ascii) {
  if (s.size() != ascii.size()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    char16_t c = s[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != static_cast<unsigned char>(ascii[i])) return false;
  }
  return true;
}

// ParseReal's fallback for text that is not a plain number: it accepts the words for infinity and
// NaN in any letter case, with an optional sign. It gets the whole original text and trims it
// itself. `out` is left alone when no word matches.
template <class F>
bool MarkupLengthAt(std::u16string_view s, F& out) {
  size_t b = 0, e = s.size();
  while (b < e && IsNumberWhite(s[b])) ++b;
  while (e > b && (IsNumberWhite(s[e - 1]) || s[e - 1] == u'\0')) --e;
  const std::u16string_view t = s.substr(b, e - b);
  if (EqualsIgnoreCaseAscii(t, "infinity") || EqualsIgnoreCaseAscii(t, "+infinity")) {
    out = std::numeric_limits<F>::infinity();
    return true;
  }
  if (EqualsIgnoreCaseAscii(t, "-infinity")) {
    out = -std::numeric_limits<F>::infinity();
    return true;
  }
  if (EqualsIgnoreCaseAscii(t, "nan") || EqualsIgnoreCaseAscii(t, "+nan") || EqualsIgnoreCaseAscii(t, "-nan")) {
    out = std::numeric_limits<F>::quiet_NaN();
    return true;
  }
  return false;
}

// Float grammar of the runtime (NumberStyles.Float | AllowThousands): white, sign, digits with
// ',' group separators after the first digit, one '.', an exponent, white.
template <class F>
bool ParseReal(std::u16string_view s, F& out) {
  const size_t n = s.size();
  size_t i = 0;
  while (i < n && IsNumberWhite(s[i])) ++i;
  bool negative = false;
  if (i < n && (s[i] == u'-' || s[i] == u'+')) {
    negative = s[i] == u'-';
    ++i;
  }
  // Integer and fraction digits are gathered apart, which drops the separators and lets the range
  // check below find the number's magnitude.
  std::string intDigits, fracDigits;
  bool decimal = false;
  for (; i < n; ++i) {
    const char16_t c = s[i];
    if (IsDigit(c)) {
      (decimal ? fracDigits : intDigits).push_back(static_cast<char>(c));
    } else if (c == u'.' && !decimal) {
      decimal = true;
    } else if (c == u',' && !decimal && !intDigits.empty()) {
      continue;
    } else {
      break;
    }
  }
  // At least one digit is needed on either side of the point, so "5." and ".5" are numbers while
  // "." is not.
  if (intDigits.empty() && fracDigits.empty()) return MarkupLengthAt(s, out);
  long exponent = 0;
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    // Looks ahead with j and moves i only once an exponent digit is found. In "1e" or "1e+" i
    // stays on the 'e', and the check for leftover text then rejects the input.
    size_t j = i + 1;
    bool expNegative = false;
    if (j < n && (s[j] == u'-' || s[j] == u'+')) {
      expNegative = s[j] == u'-';
      ++j;
    }
    if (j < n && IsDigit(s[j])) {
      // The cap keeps a long run of exponent digits from overflowing `long`, while the digits are
      // still consumed.
      for (; j < n && IsDigit(s[j]); ++j) exponent = std::min(exponent * 10 + (s[j] - u'0'), 100000L);
      if (expNegative) exponent = -exponent;
      i = j;
    }
  }
  while (i < n && IsNumberWhite(s[i])) ++i;
  while (i < n && s[i] == u'\0') ++i;
  if (i != n) return MarkupLengthAt(s, out);

  // Rebuilds the number in a form from_chars accepts, without separators, sign or a bare leading
  // point: "1,234.5" becomes "1234.5e0" and ".5" becomes "0.5e0".
  std::string text = intDigits.empty() ? "0" : intDigits;
  if (!fracDigits.empty()) {
    text.push_back('.');
    text += fracDigits;
  }
  text.push_back('e');
  text += std::to_string(exponent);
  F value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Overflow gives infinity and underflow zero; the position of the first non-zero digit
    // tells the two apart.
    const size_t lead = intDigits.find_first_not_of('0');
    // Holds the power of ten of the number written as 0.ddd, before its exponent. "1e400" has 1 +
    // 400, above zero, and becomes infinity; "1e-400" has 1 - 400 and becomes zero.
    long magnitude = 0;
    if (lead != std::string::npos) {
      magnitude = static_cast<long>(intDigits.size() - lead);
    } else {
      const size_t fracLead = fracDigits.find_first_not_of('0');
      // Half of LONG_MIN marks all-zero digits and leaves room to add the exponent without
      // overflow.
      magnitude = fracLead == std::string::npos ? LONG_MIN / 2 : -static_cast<long>(fracLead);
    }
    value = magnitude + exponent > 0 ? std::numeric_limits<F>::infinity() : F(0);
  } else if (result.ec != std::errc()) {
    return false;
  }
  // The sign is applied last, so "-0" gives negative zero and a negative overflow gives negative
  // infinity.
  out = negative ? -value : value;
  return true;
}

}  // namespace

bool TryParseInt(std::u16string_view s, int32_t& out) { return ParseInteger(s, out); }
bool TryParseInt64(std::u16string_view s, int64_t& out) { return ParseInteger(s, out); }

// The fallback is returned for malformed and for out-of-range text alike.
int32_t ParseIntOr(std::u16string_view s, int32_t fallback) {
  int32_t v = 0;
  return TryParseInt(s, v) ? v : fallback;
}

bool TryParseFloat(std::u16string_view s, float& out) { return ParseReal(s, out); }
bool TryParseDouble(std::u16string_view s, double& out) { return ParseReal(s, out); }

float ParseFloatOr(std::u16string_view s, float fallback) {
  float v = 0.0f;
  return TryParseFloat(s, v) ? v : fallback;
}

// ---------------------------------------------------------------------------------------------
// Rounding

double RoundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  // On an exact half, rounding v / 2 and doubling lands on the even neighbour: 2.5 goes through
  // 1.25 to 2, and 3.5 through 1.75 to 4. Elsewhere std::round has no tie to break.
  if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
  return std::round(v);
}

int32_t RoundToInt(float v) {
  // Widening a float is exact, and a double holds both integer limits exactly, which a float does
  // not for 2147483647; the comparison below relies on it.
  const double r = RoundHalfEven(static_cast<double>(v));
  // The runtime's conversion of NaN or an out-of-range value gives int.MinValue.
  if (std::isnan(r) || r < -2147483648.0 || r > 2147483647.0) return INT32_MIN;
  return static_cast<int32_t>(r);
}

// ---------------------------------------------------------------------------------------------
// Number to text. Values are turned into a decimal digit string with a scale, then laid out as
// the runtime's formatter lays them out.

namespace {

// Digits of a number: value = 0.d1d2d3... x 10^scale; zero has no digits, scale 0 and no sign.
struct Digits {
  // The characters '0' to '9' with no point. Trailing zeros may be present after IntegerDigits,
  // but RoundDigits removes them.
  std::string d;
  // The number of digits before the point when positive: "12345" with scale 3 is 123.45. With
  // scale -1, "5" is 0.05.
  int scale = 0;
  bool negative = false;
};

// Significant digits the runtime keeps of a single and of a double.
constexpr int kSinglePrecision = 7;
constexpr int kDoublePrecision = 15;
// The precision of the round-trip form and of E/G formats asking for more digits than above.
constexpr int kSingleRoundTrip = 9;
constexpr int kDoubleRoundTrip = 17;

// Takes magnitude and sign apart, so the most negative 64-bit value needs no special case. Nothing
// is rounded: 1200 gives "1200" with scale 4.
Digits IntegerDigits(uint64_t magnitude, bool negative) {
  Digits r;
  r.negative = negative && magnitude != 0;
  if (magnitude == 0) return r;
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
  r.d.assign(buf, res.ptr);
  r.scale = static_cast<int>(r.d.size());
  return r;
}

// Splits the output of to_chars in scientific form ("1.2345e+20") into its digits and the
// decimal exponent of the first one.
std::string MantissaDigits(const char* begin, const char* end, int& exponent) {
  std::string d;
  const char* e = std::find(begin, end, 'e');
  for (const char* p = begin; p < e; ++p)
    if (*p != '.') d.push_back(*p);
  exponent = 0;
  // The exponent sign is stepped over by hand because from_chars does not accept a leading '+'.
  // "1.2345e+20" gives "12345" and 20.
  const char* p = e + 1;
  const bool expNegative = p < end && *p == '-';
  if (p < end && (*p == '-' || *p == '+')) ++p;
  std::from_chars(p, end, exponent);
  if (expNegative) exponent = -exponent;
  return d;
}

// Keeps the first `pos` digits; a following digit of 5 or more rounds up (half away from zero).
void RoundDigits(Digits& n, int pos) {
  int i = 0;
  const int size = static_cast<int>(n.d.size());
  while (i < pos && i < size) ++i;
  // Nines before the cut are dropped as the carry passes through them. "1995" cut to three digits
  // becomes "2", and "995" cut to two has no digit left to raise, so it becomes "1" with the scale
  // one higher. The other branch drops trailing zeros instead.
  if (i == pos && i < size && n.d[static_cast<size_t>(i)] >= '5') {
    while (i > 0 && n.d[static_cast<size_t>(i - 1)] == '9') --i;
    if (i > 0) {
      ++n.d[static_cast<size_t>(i - 1)];
    } else {
      ++n.scale;
      n.d[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && n.d[static_cast<size_t>(i - 1)] == '0') --i;
  }
  n.d.resize(static_cast<size_t>(i));
  if (i == 0) {  // nothing left: a zero, which has no sign
    n.negative = false;
    n.scale = 0;
  }
}

// The first `count` significant digits of a finite value, rounded half away from zero from its
// exact binary value (0.125 to two digits is "13"; 2.675, which is 2.67499999..., is "27").
Digits DecimalDigits(double v, int count) {
  Digits r;
  const double a = std::fabs(v);
  if (a == 0.0) return r;
  r.negative = std::signbit(v);
  // Three more digits than needed, correctly rounded: only a tail of exactly "500" can hide
  // whether the exact value lies below, on or above the half.
  char buf[64];
  // The precision counts the places after the first digit, so count + 2 yields count + 3 digits in
  // all.
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, count + 2);
  int exponent = 0;
  r.d = MantissaDigits(buf, res.ptr, exponent);
  r.scale = exponent + 1;
  const size_t keep = static_cast<size_t>(count);
  // With count 3, 2.675 prints as "267500", which looks like a tie. The exact expansion has a 4 in
  // the fourth place, so the tail is cut off before RoundDigits could round it up, and the result
  // is "267". A true tie keeps its 5 and rounds away from zero.
  if (r.d.compare(keep, 3, "500") == 0) {
    // A binary value has at most 767 significant decimal digits: this form is exact.
    char exact[800];
    res = std::to_chars(exact, exact + sizeof exact, a, std::chars_format::scientific, 780);
    int exactExponent = 0;
    if (MantissaDigits(exact, res.ptr, exactExponent)[keep] < '5') r.d.resize(keep);
  }
  RoundDigits(r, count);
  return r;
}

// A value from its digits, to check whether they read back as the value.
double DigitsValue(const Digits& n) {
  if (n.d.empty()) return 0.0;
  const std::string text = "0." + n.d + "e" + std::to_string(n.scale);
  double value = 0.0;
  // Digits rounded up beyond the largest double are out of range and leave value at zero. The
  // comparison in the "R" format then fails, and it goes on to the longer form.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// `minDigits` pads with zeros and does not truncate: 5 with three digits and a plus sign gives
// "E+005", and 1234 would keep its four digits.
void AppendExponent(std::u16string& out, int value, char16_t expChar, int minDigits, bool positiveSign) {
  out.push_back(expChar);
  if (value < 0) {
    out.push_back(u'-');
    value = -value;
  } else if (positiveSign) {
    out.push_back(u'+');
  }
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  AppendAscii(out, digits);
}

// Integer part (optionally grouped by three with ','), then `decimals` places.
void AppendFixed(std::u16string& out, const Digits& n, int decimals, bool group) {
  size_t cur = 0;
  // Past the last stored digit this yields zeros, which restores the trailing zeros that
  // RoundDigits removed.
  const auto next = [&]() -> char16_t { return cur < n.d.size() ? static_cast<char16_t>(n.d[cur++]) : u'0'; };
  if (n.scale > 0) {
    for (int i = 0; i < n.scale; ++i) {
      out.push_back(next());
      const int left = n.scale - 1 - i;
      if (group && left > 0 && left % 3 == 0) out.push_back(u',');
    }
  } else {
    out.push_back(u'0');
  }
  if (decimals > 0) {
    out.push_back(u'.');
    int places = decimals;
    // A negative scale means zeros between the point and the first digit, limited to the places
    // asked for: "5" with scale -1 and two places prints "0.05".
    if (n.scale < 0) {
      const int zeros = std::min(-n.scale, places);
      out.append(static_cast<size_t>(zeros), u'0');
      places -= zeros;
    }
    for (; places > 0; --places) out.push_back(next());
  }
}

// General form: fixed notation unless the scale leaves (-3, maxDigits].
void AppendGeneral(std::u16string& out, const Digits& n, int maxDigits, char16_t expChar) {
  int digPos = n.scale;
  bool scientific = false;
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  size_t cur = 0;
  if (digPos > 0) {
    do {
      out.push_back(cur < n.d.size() ? static_cast<char16_t>(n.d[cur++]) : u'0');
    } while (--digPos > 0);
  } else {
    out.push_back(u'0');
  }
  if (cur < n.d.size() || digPos < 0) {
    out.push_back(u'.');
    for (; digPos < 0; ++digPos) out.push_back(u'0');
    while (cur < n.d.size()) out.push_back(static_cast<char16_t>(n.d[cur++]));
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// `digits` counts all significant digits, including the one before the point: "123" with scale 4
// and three digits prints "1.23E+003". A zero has scale 0, so its exponent is set to 0 instead of
// being derived as -1.
void AppendScientific(std::u16string& out, const Digits& n, int digits, char16_t expChar) {
  size_t cur = 0;
  const auto next = [&]() -> char16_t { return cur < n.d.size() ? static_cast<char16_t>(n.d[cur++]) : u'0'; };
  out.push_back(next());
  if (digits != 1) out.push_back(u'.');
  for (int i = 1; i < digits; ++i) out.push_back(next());
  AppendExponent(out, n.d.empty() ? 0 : n.scale - 1, expChar, 3, true);
}

// Steps `src` over the literal that `opener` (just read) begins in a custom format: a quoted
// run up to its closing quote, or the one character after a backslash.
void SkipLiteral(std::u16string_view f, size_t& src, char16_t opener) {
  if (opener == u'\\') {
    if (src < f.size() && f[src] != 0) ++src;
    return;
  }
  // The step inside the condition also passes the closing quote. An unclosed quote ends at a NUL
  // or at the end of the format.
  while (src < f.size() && f[src] != 0 && f[src++] != opener) {
  }
}

// Start of the format section for positive (0), negative (1) or zero (2) values.
size_t FindSection(std::u16string_view f, int section) {
  // A missing or empty section falls back to the first one. In "0;(0)" the negative section starts
  // at 2, while a zero finds no third section and uses the first. Semicolons inside literals do
  // not count.
  if (section == 0) return 0;
  size_t src = 0;
  while (true) {
    if (src >= f.size()) return 0;
    const char16_t ch = f[src++];
    switch (ch) {
      case u'\'':
      case u'"':
      case u'\\':
        SkipLiteral(f, src, ch);
        break;
      case u';':
        if (--section != 0) break;
        if (src < f.size() && f[src] != 0 && f[src] != u';') return src;
        return 0;
      case u'\0':
        return 0;
      default:
        break;
    }
  }
}

// Custom digit patterns: 0 # . , % per-mille, quoted literals, \ escapes, E+0 exponents and
// up to three ';' sections, laid out as the runtime does.
std::u16string CustomFormat(Digits num, std::u16string_view f) {
  // Makes two walks over the chosen section: the first counts placeholders and collects scaling,
  // the second writes. `num` is a copy because scaling and rounding change it in between.
  int digitCount = 0, decimalPos = -1, firstDigit = INT_MAX, lastDigit = 0;
  int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
  bool scientific = false, thousandSeps = false;
  size_t section = FindSection(f, num.d.empty() ? 2 : num.negative ? 1 : 0);

  // Runs at most twice. A second pass happens when rounding leaves no digits and the format has a
  // separate zero section, whose placeholders must then be counted afresh.
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = INT_MAX;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandSeps = false;
    scaleAdjust = 0;
    size_t src = section;
    char16_t ch = 0;
    while (src < f.size() && (ch = f[src++]) != 0 && ch != u';') {
      switch (ch) {
        case u'#':
          ++digitCount;
          break;
        case u'0':
          // firstDigit and lastDigit mark the span from the first to the last '0' placeholder,
          // counted in digit positions; digits inside that span are printed even when they are
          // padding.
          if (firstDigit == INT_MAX) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case u'.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case u',':
          // A comma matters only after a placeholder and before the point. Adjacent commas add up
          // in thousandCount; a later comma at another position means the earlier one was a group
          // separator.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case u'%':
          // Moves the decimal point rather than multiplying: 0.25 under "0%" goes from scale 0 to
          // 2 and prints "25%".
          scaleAdjust += 2;
          break;
        case u'\x2030':
          scaleAdjust += 3;
          break;
        case u'\'':
        case u'"':
        case u'\\':
          SkipLiteral(f, src, ch);
          break;
        case u'E':
        case u'e':
          // An 'E' is an exponent only when zeros follow, with or without a sign; otherwise it
          // stays literal text.
          if ((src < f.size() && f[src] == u'0') ||
              (src + 1 < f.size() && (f[src] == u'+' || f[src] == u'-') && f[src + 1] == u'0')) {
            while (++src < f.size() && f[src] == u'0') {
            }
            scientific = true;
          }
          break;
        default:
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas directly before the point divide by a thousand each: "0,," takes 6 off the scale,
      // so 1234567 prints "1". A comma elsewhere turns on grouping.
      if (thousandPos == decimalPos)
        scaleAdjust -= thousandCount * 3;
      else
        thousandSeps = true;
    }
    if (!num.d.empty()) {
      num.scale += scaleAdjust;
      // Digits to keep: every placeholder in scientific form, otherwise the integer digits plus
      // the places after the point. 1234.5 under "#,##0.00" has 4 + 6 - 4 = 6.
      const int pos = scientific ? digitCount : num.scale + digitCount - decimalPos;
      RoundDigits(num, pos);
      if (num.d.empty()) {
        // -0.4 under "0;-0;zero" starts in the negative section and rounds to nothing, so the zero
        // section is used instead.
        const size_t zeroSection = FindSection(f, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      num.negative = false;
      num.scale = 0;
    }
    break;
  }

  // Turns both marks into offsets from the decimal point. "#,##0.00" has marks 3 and 6 with the
  // point at 4, giving firstDigit 1 (one integer digit at least) and lastDigit -2 (two places at
  // least).
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos = 0, adjust = 0;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // digPos is the position being written, counting down to 0 at the point. A positive adjust is
    // the number of integer digits beyond the placeholders; a negative one is the number of
    // placeholders to pass before the first stored digit.
    digPos = std::max(num.scale, decimalPos);
    adjust = num.scale - decimalPos;
  }

  // Digit positions (counted from the decimal point) after which a group separator goes.
  std::vector<int> groupAt;
  if (thousandSeps) {
    // Groups are placed by the integer digits that will really be written, including padding
    // zeros, so unused '#' placeholders get no comma.
    const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    const int numDigits = std::max(firstDigit, totalDigits);
    for (int g = 3; numDigits > g; g += 3) groupAt.push_back(g);
  }
  int groupIdx = static_cast<int>(groupAt.size()) - 1;

  std::u16string out;
  // Only the first section gets an automatic minus; a section of its own for negatives shows the
  // sign as it likes, so -5 under "0;(0)" prints "(5)".
  if (num.negative && section == 0) out.push_back(u'-');
  bool decimalWritten = false;
  size_t cur = 0;
  const auto maybeGroup = [&]() {
    if (thousandSeps && digPos > 1 && groupIdx >= 0 && digPos == groupAt[static_cast<size_t>(groupIdx)] + 1) {
      out.push_back(u',');
      --groupIdx;
    }
  };
  size_t src = section;
  char16_t ch = 0;
  while (src < f.size() && (ch = f[src++]) != 0 && ch != u';') {
    // Writes the surplus digits before the first placeholder: 12345 under "0" puts out 1234 here,
    // and the placeholder itself supplies the 5.
    if (adjust > 0 && (ch == u'#' || ch == u'0' || ch == u'.')) {
      while (adjust > 0) {
        out.push_back(cur < num.d.size() ? static_cast<char16_t>(num.d[cur++]) : u'0');
        maybeGroup();
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case u'#':
      case u'0': {
        char16_t c = 0;
        // No stored digit belongs here yet. For 5 under "000", adjust is -2, so two zeros come
        // first and the result is "005"; a '#' left of the first '0' writes nothing.
        if (adjust < 0) {
          ++adjust;
          c = digPos <= firstDigit ? u'0' : 0;
        } else {
          c = cur < num.d.size() ? static_cast<char16_t>(num.d[cur++]) : digPos > lastDigit ? u'0' : 0;
        }
        if (c != 0) {
          out.push_back(c);
          maybeGroup();
        }
        --digPos;
        break;
      }
      case u'.':
        // Written once, and only when a '0' place or a remaining digit follows: 5 under "0.##"
        // prints "5" with no point.
        if (digPos != 0 || decimalWritten) break;
        if (lastDigit < 0 || (decimalPos < digitCount && cur < num.d.size())) {
          out.push_back(u'.');
          decimalWritten = true;
        }
        break;
      case u'\x2030':
        out.push_back(u'\x2030');
        break;
      case u'%':
        out.push_back(u'%');
        break;
      case u',':
        break;
      case u'\'':
      case u'"':
        while (src < f.size() && f[src] != 0 && f[src] != ch) out.push_back(f[src++]);
        if (src < f.size() && f[src] != 0) ++src;
        break;
      case u'\\':
        if (src < f.size() && f[src] != 0) out.push_back(f[src++]);
        break;
      case u'E':
      case u'e': {
        if (!scientific) {
          out.push_back(ch);
          if (src < f.size()) {
            if (f[src] == u'+' || f[src] == u'-') out.push_back(f[src++]);
            while (src < f.size() && f[src] == u'0') out.push_back(f[src++]);
          }
          break;
        }
        // "E+0" shows a plus on non-negative exponents, while "E0" and "E-0" show only a minus. In
        // the unsigned form the first zero is counted here, because the loop below begins by
        // stepping past the current character.
        bool positiveSign = false;
        int zeros = 0;
        if (src < f.size() && f[src] == u'0') {
          ++zeros;
        } else if (src + 1 < f.size() && f[src] == u'+' && f[src + 1] == u'0') {
          positiveSign = true;
        } else if (src + 1 < f.size() && f[src] == u'-' && f[src + 1] == u'0') {
        } else {
          out.push_back(ch);
          break;
        }
        while (++src < f.size() && f[src] == u'0') ++zeros;
        zeros = std::min(zeros, 10);
        // The exponent is what remains after the placeholders before the point: 12345 under
        // "0.00E+00" has scale 5 and one such placeholder, so it prints "1.23E+04". Clearing
        // `scientific` makes any later 'E' literal.
        AppendExponent(out, num.d.empty() ? 0 : num.scale - decimalPos, ch, zeros, positiveSign);
        scientific = false;
        break;
      }
      default:
        out.push_back(ch);
        break;
    }
  }
  return out;
}

// A standard format: one letter and an optional precision of up to two digits.
struct Standard {
  char16_t letter = 0;  // 0: custom pattern
  int precision = -1;
};

// "F2" is letter F with precision 2, a lone letter leaves the precision at -1, and an empty format
// counts as "G". Anything else returns letter 0.
Standard ParseStandard(std::u16string_view f) {
  Standard s;
  if (f.empty()) {
    s.letter = u'G';
    return s;
  }
  const char16_t c = f[0];
  if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return s;
  int n = 0;
  size_t i = 1;
  for (; i < f.size() && IsDigit(f[i]); ++i) {
    n = n * 10 + (f[i] - u'0');
    if (n > 99) return s;  // handled below as a malformed specifier
  }
  if (i == f.size()) {
    s.letter = c;
    s.precision = i == 1 ? -1 : n;
  }
  return s;
}

// Meaningful only after ParseStandard returned letter 0: a letter followed by digits alone then
// has a precision above 99, as in "F100". Callers refuse it rather than treat it as a custom
// pattern.
bool IsStandardLetterWithBadPrecision(std::u16string_view f) {
  if (f.size() < 2) return false;
  const char16_t c = f[0];
  if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
  for (size_t i = 1; i < f.size(); ++i)
    if (!IsDigit(f[i])) return false;
  return true;
}

// `signedValue` is used only for the bit pattern of a negative number in hexadecimal; the other
// forms work from `magnitude` and `negative`. Returns nothing for a letter that does not apply.
std::optional<std::u16string> FormatInteger(int64_t signedValue, uint64_t magnitude, bool negative,
                                            std::u16string_view f) {
  const Standard s = ParseStandard(f);
  if (s.letter == 0 && IsStandardLetterWithBadPrecision(f)) return std::nullopt;
  std::u16string out;
  const char16_t upper = static_cast<char16_t>(s.letter >= u'a' ? s.letter - (u'a' - u'A') : s.letter);
  switch (upper) {
    case 0:
      return CustomFormat(IntegerDigits(magnitude, negative), f);
    case u'D': {
      Digits n = IntegerDigits(magnitude, negative);
      if (n.negative) out.push_back(u'-');
      // The minimum of one makes zero, which has no digits, print as "0". The sign is not part of
      // the width: -42 under "D5" is "-00042".
      const int width = std::max(s.precision, 1);
      if (static_cast<int>(n.d.size()) < width) out.append(static_cast<size_t>(width) - n.d.size(), u'0');
      AppendAscii(out, n.d);
      return out;
    }
    case u'X': {
      // A negative value that fits 32 bits prints as a 32-bit int does.
      uint64_t bits = static_cast<uint64_t>(signedValue);
      if (!negative) bits = magnitude;
      else if (signedValue >= INT32_MIN) bits = static_cast<uint32_t>(static_cast<int32_t>(signedValue));
      const char* digitsSet = s.letter == u'X' ? "0123456789ABCDEF" : "0123456789abcdef";
      std::string hex;
      // The body runs at least once, so zero prints "0". Precision is a minimum width: 255 under
      // "X4" is "00FF".
      do {
        hex.insert(hex.begin(), digitsSet[bits & 0xF]);
        bits >>= 4;
      } while (bits != 0);
      if (static_cast<int>(hex.size()) < s.precision) hex.insert(0, static_cast<size_t>(s.precision) - hex.size(), '0');
      AppendAscii(out, hex);
      return out;
    }
    case u'G': {
      Digits n = IntegerDigits(magnitude, negative);
      // Without a precision an integer prints in full and never in scientific form. With one, 1234
      // under "G2" rounds to "12" with scale 4, which exceeds 2, and prints "1.2E+03".
      if (s.precision <= 0) {
        if (n.negative) out.push_back(u'-');
        if (n.d.empty()) out.push_back(u'0');
        AppendAscii(out, n.d);
        return out;
      }
      RoundDigits(n, s.precision);
      if (n.negative) out.push_back(u'-');
      AppendGeneral(out, n, s.precision, s.letter == u'G' ? u'E' : u'e');
      return out;
    }
    case u'F':
    case u'N': {
      Digits n = IntegerDigits(magnitude, negative);
      const int decimals = s.precision < 0 ? 2 : s.precision;
      if (n.negative) out.push_back(u'-');
      AppendFixed(out, n, decimals, upper == u'N');
      return out;
    }
    case u'E': {
      Digits n = IntegerDigits(magnitude, negative);
      const int digits = (s.precision < 0 ? 6 : s.precision) + 1;
      RoundDigits(n, digits);
      if (n.negative) out.push_back(u'-');
      AppendScientific(out, n, digits, s.letter == u'E' ? u'E' : u'e');
      return out;
    }
    default:
      return std::nullopt;
  }
}

// The text of NaN and the infinities under any format; null for a finite value.
const char16_t* NonFiniteText(double v) {
  if (std::isnan(v)) return u"NaN";
  if (std::isinf(v)) return v < 0 ? u"-Infinity" : u"Infinity";
  return nullptr;
}

// "F" and "N" (with `group`) of a float or double: `decimals` places after the point.
std::u16string FixedReal(double v, bool isSingle, int decimals, bool group) {
  if (const char16_t* text = NonFiniteText(v)) return text;
  // Rounding happens twice on purpose of the display digits: 2.675 becomes "2675" at 15 digits and
  // then "2.68" with two places, though its binary value lies just below the half.
  Digits n = DecimalDigits(v, isSingle ? kSinglePrecision : kDoublePrecision);
  // The count of digits to keep follows the scale and may be zero or negative. -0.001 with two
  // places loses all its digits and with them its sign, so it prints "0.00".
  RoundDigits(n, n.scale + decimals);
  std::u16string out;
  if (n.negative) out.push_back(u'-');
  AppendFixed(out, n, decimals, group);
  return out;
}

// `isSingle`: the value is a float. A float is first taken to 7 significant digits and a double
// to 15 (rounded half away from zero); every format then rounds those digits again, halves up.
std::optional<std::u16string> FormatReal(double v, bool isSingle, std::u16string_view f) {
  if (const char16_t* text = NonFiniteText(v)) return std::u16string(text);
  const Standard s = ParseStandard(f);
  if (s.letter == 0 && IsStandardLetterWithBadPrecision(f)) return std::nullopt;
  const int precision = isSingle ? kSinglePrecision : kDoublePrecision;
  const int roundTrip = isSingle ? kSingleRoundTrip : kDoubleRoundTrip;
  std::u16string out;
  const char16_t upper = static_cast<char16_t>(s.letter >= u'a' ? s.letter - (u'a' - u'A') : s.letter);
  switch (upper) {
    case 0:
      return CustomFormat(DecimalDigits(v, precision), f);
    case u'R': {
      // The short form when it reads back as the same value, else the longer one.
      Digits n = DecimalDigits(v, precision);
      const double back = DigitsValue(n);
      // A float is compared after narrowing, since the short form only has to find the same float
      // again. For 1.0 / 3 as a double, 15 digits do not read back, so 17 are printed.
      const bool same = isSingle ? static_cast<float>(back) == static_cast<float>(std::fabs(v)) : back == std::fabs(v);
      const int digits = same ? precision : roundTrip;
      if (!same) n = DecimalDigits(v, roundTrip);
      if (n.negative) out.push_back(u'-');
      AppendGeneral(out, n, digits, s.letter == u'r' ? u'e' : u'E');
      return out;
    }
    case u'G': {
      const int maxDigits = s.precision <= 0 ? precision : s.precision;
      // Asking for more digits than the usual precision exposes the stored value: 0.1f prints
      // "0.1" under "G" but "0.100000001" under "G9".
      Digits n = DecimalDigits(v, maxDigits > precision ? roundTrip : precision);
      RoundDigits(n, maxDigits);
      if (n.negative) out.push_back(u'-');
      AppendGeneral(out, n, maxDigits, s.letter == u'g' ? u'e' : u'E');
      return out;
    }
    case u'F':
    case u'N':
      return FixedReal(v, isSingle, s.precision < 0 ? 2 : s.precision, upper == u'N');
    case u'E': {
      const int digits = (s.precision < 0 ? 6 : s.precision) + 1;
      // Takes at most the round-trip digits from the value; further places asked for are filled
      // with zeros by AppendScientific.
      Digits n = DecimalDigits(v, digits > precision ? roundTrip : precision);
      RoundDigits(n, digits);
      if (n.negative) out.push_back(u'-');
      AppendScientific(out, n, digits, s.letter == u'E' ? u'E' : u'e');
      return out;
    }
    default:
      return std::nullopt;  // D and X take integers only
  }
}

// One argument under one format; nothing when the format does not apply to the value.
std::optional<std::u16string> FormatArgument(const Arg& arg, std::u16string_view f) {
  struct Visitor {
    std::u16string_view f;
    std::optional<std::u16string> operator()(int64_t v) const {
      // Negating after the cast to unsigned also works for the smallest int64_t, which has no
      // positive counterpart.
      const uint64_t magnitude = v < 0 ? 0u - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
      return FormatInteger(v, magnitude, v < 0, f);
    }
    std::optional<std::u16string> operator()(uint64_t v) const { return FormatInteger(0, v, false, f); }
    std::optional<std::u16string> operator()(double v) const { return FormatReal(v, false, f); }
    std::optional<std::u16string> operator()(float v) const { return FormatReal(static_cast<double>(v), true, f); }
    // Texts and booleans take no format.
    std::optional<std::u16string> operator()(const std::u16string& v) const { return v; }
    std::optional<std::u16string> operator()(bool v) const { return std::u16string(v ? u"True" : u"False"); }
  };
  return std::visit(Visitor{f}, arg.value);
}

void LogBadFormat(std::u16string_view fmt, const char* why) {
  Log::Error(std::string("Bad format string \"") + ToUtf8(fmt) + "\": " + why);
}

}  // namespace

// Dereferencing without a check relies on the empty format being read as "G", which applies to
// every number.
std::u16string ToString(int64_t v) { return *FormatArgument(Arg(static_cast<long long>(v)), u""); }
std::u16string ToString(double v) { return *FormatArgument(Arg(v), u""); }
std::u16string ToString(float v) { return *FormatArgument(Arg(v), u""); }

// The clamp matches the two-digit precision that ParseStandard allows, and a negative count prints
// no places.
std::u16string ToStringF(double v, int decimals) { return FixedReal(v, false, std::clamp(decimals, 0, 99), false); }
std::u16string ToStringF(float v, int decimals) {
  return FixedReal(static_cast<double>(v), true, std::clamp(decimals, 0, 99), false);
}

// Items have the form {index,width:format}, with the last two optional, and doubled braces stand
// for one. Any error discards the output built so far and returns `fmt` unchanged after logging
// it, so the caller always has some text to show.
std::u16string FormatList(std::u16string_view fmt, const std::vector<Arg>& args) {
  std::u16string out;
  out.reserve(fmt.size() + 16);
  const size_t n = fmt.size();
  size_t i = 0;
  while (i < n) {
    const char16_t c = fmt[i];
    if (c == u'}') {
      if (i + 1 < n && fmt[i + 1] == u'}') {
        out.push_back(u'}');
        i += 2;
        continue;
      }
      LogBadFormat(fmt, "unmatched '}'");
      return std::u16string(fmt);
    }
    if (c != u'{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < n && fmt[i + 1] == u'{') {
      out.push_back(u'{');
      i += 2;
      continue;
    }
    size_t j = i + 1;
    if (j >= n || !IsDigit(fmt[j])) {
      LogBadFormat(fmt, "expected an argument index after '{'");
      return std::u16string(fmt);
    }
    size_t index = 0;
    for (; j < n && IsDigit(fmt[j]); ++j) {
      index = index * 10 + static_cast<size_t>(fmt[j] - u'0');
      // Checked after each digit, so the index cannot overflow however many digits follow; the
      // width below is limited in the same way.
      if (index >= 1000000) {
        LogBadFormat(fmt, "argument index too large");
        return std::u16string(fmt);
      }
    }
    while (j < n && fmt[j] == u' ') ++j;
    int width = 0;
    bool leftAlign = false;
    if (j < n && fmt[j] == u',') {
      ++j;
      while (j < n && fmt[j] == u' ') ++j;
      if (j < n && fmt[j] == u'-') {
        leftAlign = true;
        ++j;
      }
      if (j >= n || !IsDigit(fmt[j])) {
        LogBadFormat(fmt, "expected an alignment width after ','");
        return std::u16string(fmt);
      }
      for (; j < n && IsDigit(fmt[j]); ++j) {
        width = width * 10 + (fmt[j] - u'0');
        if (width >= 1000000) {
          LogBadFormat(fmt, "alignment too large");
          return std::u16string(fmt);
        }
      }
      while (j < n && fmt[j] == u' ') ++j;
    }
    std::u16string_view formatSpec;
    if (j < n && fmt[j] == u':') {
      // The specifier runs to the nearest brace of either kind, so it cannot contain one; a '{'
      // here fails the closing check below.
      const size_t start = ++j;
      while (j < n && fmt[j] != u'}' && fmt[j] != u'{') ++j;
      formatSpec = fmt.substr(start, j - start);
    }
    if (j >= n || fmt[j] != u'}') {
      LogBadFormat(fmt, "format item not closed with '}'");
      return std::u16string(fmt);
    }
    if (index >= args.size()) {
      LogBadFormat(fmt, "argument index out of range");
      return std::u16string(fmt);
    }
    std::optional<std::u16string> text = FormatArgument(args[index], formatSpec);
    if (!text) {
      LogBadFormat(fmt, "format specifier does not apply to the argument");
      return std::u16string(fmt);
    }
    // The width is a minimum counted in UTF-16 units, and longer text is not cut. "{0,6:F1}" with
    // 2.5 gets three spaces before "2.5"; a negative width puts them after it.
    const size_t pad = text->size() < static_cast<size_t>(width) ? static_cast<size_t>(width) - text->size() : 0;
    if (!leftAlign) out.append(pad, u' ');
    out += *text;
    if (leftAlign) out.append(pad, u' ');
    i = j + 1;
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Small helpers

std::u16string Replace(std::u16string_view s, std::u16string_view from, std::u16string_view to) {
  // An empty search text would match at every position without advancing, so the loop would not
  // end.
  if (from.empty()) return std::u16string(s);
  std::u16string out;
  out.reserve(s.size());
  size_t pos = 0;
  while (true) {
    const size_t hit = s.find(from, pos);
    if (hit == std::u16string_view::npos) break;
    out.append(s.substr(pos, hit - pos));
    out.append(to);
    // Continues behind the match in the source, so inserted text is not searched again: replacing
    // "aa" with "b" in "aaa" gives "ba".
    pos = hit + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

// Empty parts are kept: "a,,b" gives three parts, and empty text gives one empty part.
std::vector<std::u16string> Split(std::u16string_view s, char16_t sep) {
  std::vector<std::u16string> parts;
  size_t start = 0;
  while (true) {
    const size_t hit = s.find(sep, start);
    if (hit == std::u16string_view::npos) break;
    parts.emplace_back(s.substr(start, hit - start));
    start = hit + 1;
  }
  parts.emplace_back(s.substr(start));
  return parts;
}

// The result is a view into the caller's text, which must outlive it.
std::u16string_view Trim(std::u16string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsWhiteSpace(s[b])) ++b;
  while (e > b && IsWhiteSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

bool IsWhiteSpace(char16_t c) {
  if (c == u' ' || (c >= 0x09 && c <= 0x0D)) return true;
  // Ends the test early for the remaining ASCII characters, the usual case, before the list of
  // wider spaces.
  if (c < 0x85) return false;
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace engine::text
