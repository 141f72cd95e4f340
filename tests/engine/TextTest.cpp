/*
 * Checks the text helpers for composite formatting, number parsing, string hashing, rounding,
 * UTF-8 and UTF-16 conversion and small string edits. Most tests run a table of inputs through one
 * function and compare the results exactly. Formatted text is converted to UTF-8 before it is
 * compared, so a failure prints readable text. Where bad input must be reported, a LogCapture
 * counts the lines logged while it is in scope.
 */
#include "engine/text/Text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "support/TestWorld.h"

namespace {

using engine::text::Arg;
using engine::text::FormatList;
using engine::text::ToUtf8;

// One row of a format table. The table of malformed formats leaves expected empty, because there
// the format itself is the expected result.
struct FormatCase {
  std::u16string format;
  std::vector<Arg> args;
  std::u16string expected;
};

// The width in D2 counts digits and not the sign, so -5 gives -05. X on the int -1 prints eight F
// digits, one for each four of its 32 bits. Alignment pads but never cuts: width 2 leaves abcd
// whole.
TEST(TextFormat, MatchesTheRuntimeComposition) {
  const float inf = std::numeric_limits<float>::infinity();
  // Fixed formats round the shortened decimal form, not the exact binary value. The double 1.005
  // lies slightly below 1.005, but to 15 digits it is 1.005, and the half then goes away from zero
  // to 1.01. A result that rounds to zero loses its sign, so -0.001 with F2 gives 0.00. In custom
  // patterns a semicolon separates the sections for positive, negative and zero values, except
  // inside quotes, so 'a;b'0;(0) has two sections and -5 gives (5).
  const std::vector<FormatCase> cases = {
      // integers
      {u"{0}", {42}, u"42"},
      {u"{0}", {-7}, u"-7"},
      {u"{0}", {LLONG_MIN}, u"-9223372036854775808"},
      {u"{0}", {ULLONG_MAX}, u"18446744073709551615"},
      {u"{0:n0}", {1234567}, u"1,234,567"},
      {u"{0:n0}", {-1234567}, u"-1,234,567"},
      {u"{0:n0}", {999}, u"999"},
      {u"{0:n0}", {0}, u"0"},
      {u"{0:N2}", {1234}, u"1,234.00"},
      {u"{0:D2}", {5}, u"05"},
      {u"{0:D2}", {123}, u"123"},
      {u"{0:D2}", {-5}, u"-05"},
      {u"{0:D2}", {0}, u"00"},
      {u"{0:X2}", {255}, u"FF"},
      {u"{0:X2}", {10}, u"0A"},
      {u"{0:x}", {48879}, u"beef"},
      {u"{0:X}", {-1}, u"FFFFFFFF"},
      {u"{0:F1}", {3}, u"3.0"},
      {u"{0}:{1:D2}", {3, 7}, u"3:07"},
      {u"{0}:{1:D2}:{2:D2}", {1, 2, 3}, u"1:02:03"},
      {u"{0:n0}/{1:n0} {2}", {1500, 20000, u"EXP"}, u"1,500/20,000 EXP"},
      // alignment and braces
      {u"[{0,5}]", {42}, u"[   42]"},
      {u"[{0,-5}]", {42}, u"[42   ]"},
      {u"[{0,2}]", {u"abcd"}, u"[abcd]"},
      {u"[{0,6:N1}]", {1.5}, u"[   1.5]"},
      {u"{{{0}}}", {7}, u"{7}"},
      {u"{{0}}", {}, u"{0}"},
      // floats to 7 significant digits, doubles to 15
      {u"{0}", {0.1f}, u"0.1"},
      {u"{0}", {0.1}, u"0.1"},
      {u"{0}", {1.0f / 3.0f}, u"0.3333333"},
      {u"{0}", {1.0 / 3.0}, u"0.333333333333333"},
      {u"{0}", {1e20}, u"1E+20"},
      {u"{0}", {1.5e-5}, u"1.5E-05"},
      {u"{0}", {0.0001}, u"0.0001"},
      {u"{0}", {100.0}, u"100"},
      {u"{0}", {-60.0}, u"-60"},
      {u"{0}", {123456789012345680000.0}, u"1.23456789012346E+20"},
      {u"{0}", {16777216.0f}, u"1.677722E+07"},
      {u"{0}", {3.4028235e38f}, u"3.402823E+38"},
      {u"{0}", {-0.0}, u"0"},
      {u"{0}", {std::nanf("")}, u"NaN"},
      {u"{0:F2}", {inf}, u"Infinity"},
      {u"{0}", {-inf}, u"-Infinity"},
      // fixed and number formats: the 7- or 15-digit form, halves away from zero
      {u"{0:F1}", {12.34f}, u"12.3"},
      {u"+{0:F1}", {0.15f}, u"+0.2"},  // the float is 0.150000006
      {u"{0:F1}", {0.15}, u"0.2"},     // the double is 0.149999999...
      {u"{0:F0}", {2.5}, u"3"},
      {u"{0:F0}", {3.5}, u"4"},
      {u"{0:F2}", {0.125}, u"0.13"},
      {u"{0:F2}", {-0.125}, u"-0.13"},
      {u"{0:F2}", {1.005}, u"1.01"},
      {u"{0:F2}", {-0.001}, u"0.00"},
      {u"{0:F}", {3.14159}, u"3.14"},
      {u"{0:N2}", {1234.5}, u"1,234.50"},
      {u"{0:N}", {1234567.891}, u"1,234,567.89"},
      {u"{0:n0}", {2.5}, u"3"},
      {u"{0:N1}", {999999.96}, u"1,000,000.0"},
      {u"{0:E2}", {12345.678}, u"1.23E+004"},
      // custom patterns (doubles first rounded to 15 significant digits, then half up)
      {u"{0:00}", {7}, u"07"},
      {u"{0:00}", {123}, u"123"},
      {u"{0:000}", {-5}, u"-005"},
      {u"{0:#,##0}", {1234567}, u"1,234,567"},
      {u"{0:#,##0}", {0}, u"0"},
      {u"{0:#,##0}", {-1234}, u"-1,234"},
      {u"{0:#,##0}", {1234.5}, u"1,235"},
      {u"{0:#,##0.00}", {1234.567}, u"1,234.57"},
      {u"{0:0.00}", {1.005}, u"1.01"},
      {u"{0:0.#}", {2.0}, u"2"},
      {u"{0:0.0}", {0.25f}, u"0.3"},
      {u"{0:0%}", {0.25}, u"25%"},
      {u"{0:0;(0)}", {-5}, u"(5)"},
      {u"{0:0;(0);zero}", {0}, u"zero"},
      {u"{0:'#'0}", {5}, u"#5"},
      {u"{0:\\#0}", {5}, u"#5"},
      {u"{0:'a;b'0;(0)}", {-5}, u"(5)"},
      // texts and booleans take no format
      {u"{0}", {u"abc"}, u"abc"},
      {u"{0:D2}", {u"ab"}, u"ab"},
      {u"{0} {1}", {true, false}, u"True False"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(FormatList(c.format, c.args)), ToUtf8(c.expected)) << "format " << ToUtf8(c.format);
  }
}

TEST(TextFormat, MalformedFormatIsReturnedUnchangedWithAnErrorLine) {
  // The rows cover an index without an argument, an unclosed and a stray brace, an index that
  // isn't a number, an empty alignment, and the integer-only formats D and X applied to
  // floating-point values.
  const std::vector<FormatCase> cases = {
      {u"{1}", {5}, u""},        {u"a {0", {5}, u""},    {u"a } b", {}, u""},  {u"{x}", {5}, u""},
      {u"{0:D2}", {1.5}, u""},   {u"{0,}", {5}, u""},    {u"{0:X}", {2.5f}, u""},
  };
  for (const auto& c : cases) {
    // A new capture for each row, so the count of one error belongs to that format alone.
    kvt::test::LogCapture log;
    EXPECT_EQ(ToUtf8(FormatList(c.format, c.args)), ToUtf8(c.format));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << ToUtf8(c.format);
  }
}

TEST(TextFormat, ToStringFormsMatchTheFormats) {
  EXPECT_EQ(engine::text::ToString(int64_t{-42}), u"-42");
  EXPECT_EQ(engine::text::ToString(0.1), u"0.1");
  // Formatting takes the half away from zero and gives 3, while RoundToInt further down takes 2.5
  // to the even 2.
  EXPECT_EQ(engine::text::ToStringF(2.5, 0), u"3");
  EXPECT_EQ(engine::text::ToStringF(1.005, 2), u"1.01");
  EXPECT_EQ(engine::text::Format(u"{0}:{1:D2}", 12, 5), u"12:05");
}

// The value counts only when ok is true; for a failed parse the test expects the output to keep
// its initial value.
struct IntCase {
  std::u16string text;
  bool ok;
  int32_t value;
};

TEST(TextParse, IntFollowsInt32TryParse) {
  // Whitespace around the number and one leading sign are accepted; separators, decimal points,
  // hex prefixes and a gap after the sign are not. Both limits of the 32-bit range are tested
  // together with the first value beyond each.
  const std::vector<IntCase> cases = {
      {u"42", true, 42},           {u" 42 ", true, 42},        {u"\t9\n", true, 9},
      {u"+7", true, 7},            {u"-0", true, 0},           {u"00042", true, 42},
      {u"2147483647", true, INT32_MAX}, {u"-2147483648", true, INT32_MIN},
      {u"2147483648", false, 0},   {u"-2147483649", false, 0}, {u"99999999999", false, 0},
      {u"", false, 0},             {u"  ", false, 0},          {u"4.5", false, 0},
      {u"1,000", false, 0},        {u"- 5", false, 0},         {u"+-1", false, 0},
      {u"12a", false, 0},          {u"0x1F", false, 0},        {u"Null", false, 0},
      {u"\u0663", false, 0},  // a non-ASCII digit
  };
  for (const auto& c : cases) {
    // No row parses to -99, so finding it afterwards proves that the function didn't write to its
    // output.
    int32_t v = -99;
    EXPECT_EQ(engine::text::TryParseInt(c.text, v), c.ok) << ToUtf8(c.text);
    EXPECT_EQ(v, c.ok ? c.value : -99) << ToUtf8(c.text) << " (untouched on failure)";
  }
  int64_t big = 0;
  // The magnitude of the minimum is one more than the largest int64_t, so a parser that reads the
  // digits as positive and negates at the end would overflow here.
  EXPECT_TRUE(engine::text::TryParseInt64(u"-9223372036854775808", big));
  EXPECT_EQ(big, INT64_MIN);
  EXPECT_FALSE(engine::text::TryParseInt64(u"9223372036854775808", big));
  EXPECT_EQ(engine::text::ParseIntOr(u"x", 5), 5);
}

struct FloatCase {
  std::u16string text;
  bool ok;
  float value;
};

TEST(TextParse, FloatFollowsSingleTryParse) {
  const float inf = std::numeric_limits<float>::infinity();
  // Unlike the integer parser, this one accepts numbers out of range: 3.4e39 is above the largest
  // float and becomes infinity, and -1e-50 shrinks to negative zero. Commas are allowed between
  // digits but not in front.
  const std::vector<FloatCase> cases = {
      {u"1.5", true, 1.5f},       {u" -2.25 ", true, -2.25f}, {u".5", true, 0.5f},
      {u"5.", true, 5.0f},        {u"1e3", true, 1000.0f},    {u"1E-2", true, 0.01f},
      {u"+7", true, 7.0f},        {u"0.1", true, 0.1f},       {u"1,234.5", true, 1234.5f},
      {u"3.4e39", true, inf},     {u"-1e-50", true, -0.0f},   {u"Infinity", true, inf},
      {u"-infinity", true, -inf}, {u"", false, 0},            {u" ", false, 0},
      {u"abc", false, 0},         {u"1.2.3", false, 0},       {u"1e", false, 0},
      {u",5", false, 0},          {u"- 1", false, 0},         {u"1 2", false, 0},
      {u"0x10", false, 0},
  };
  for (const auto& c : cases) {
    float v = -99.0f;
    EXPECT_EQ(engine::text::TryParseFloat(c.text, v), c.ok) << ToUtf8(c.text);
    // Negative zero compares equal to zero, so the sign in the -1e-50 row isn't checked here.
    EXPECT_EQ(v, c.ok ? c.value : -99.0f) << ToUtf8(c.text);
  }
  // NaN is unequal even to itself, so it can't be a row in the table and needs isnan.
  float nan = 0;
  EXPECT_TRUE(engine::text::TryParseFloat(u"NaN", nan));
  EXPECT_TRUE(std::isnan(nan));
  double d = 0;
  EXPECT_TRUE(engine::text::TryParseDouble(u"0.1", d));
  EXPECT_EQ(d, 0.1);
}

TEST(TextHash, IsTheUtf16HashInTwosComplement) {
  EXPECT_EQ(engine::text::StringHash(u""), 0);
  EXPECT_EQ(engine::text::StringHash(u"a"), 97);
  // Each step multiplies the hash by 31 and adds the next unit, so "ab" gives 97 * 31 + 98 = 3105.
  EXPECT_EQ(engine::text::StringHash(u"ab"), 97 * 31 + 98);
  EXPECT_EQ(engine::text::StringHash(u"hello"), 99162322);
  EXPECT_EQ(engine::text::StringHash(u"\uAC00"), 0xAC00);  // one unit, not its UTF-8 bytes
  // A known collision: 65 * 31 + 97 and 66 * 31 + 66 are both 2112. Equal hashes therefore don't
  // prove equal strings.
  EXPECT_EQ(engine::text::StringHash(u"Aa"), engine::text::StringHash(u"BB"));
  EXPECT_EQ(engine::text::StringHash(u"polygenelubricants"), INT32_MIN);  // wraps around
}

TEST(TextRound, TiesGoToEven) {
  const std::vector<std::pair<double, double>> cases = {
      {0.5, 0.0}, {1.5, 2.0}, {2.5, 2.0}, {-2.5, -2.0}, {-3.5, -4.0}, {2.4999, 2.0}, {2.6, 3.0}, {7.0, 7.0},
  };
  for (auto [in, out] : cases) EXPECT_EQ(engine::text::RoundHalfEven(in), out) << in;
  EXPECT_EQ(engine::text::RoundToInt(2.5f), 2);
  EXPECT_EQ(engine::text::RoundToInt(3.5f), 4);
  EXPECT_EQ(engine::text::RoundToInt(-1.5f), -2);
  // Adding 0.5 to this float rounds up to exactly 1, so the usual floor(x + 0.5) would wrongly
  // give 1.
  EXPECT_EQ(engine::text::RoundToInt(0.49999997f), 0);
  EXPECT_EQ(engine::text::RoundToInt(1e10f), INT32_MIN);  // out of range, as the runtime converts
}

TEST(TextUtf, InvalidUtf8BecomesReplacementWithOneLogLine) {
  kvt::test::LogCapture log;
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xFF
  // escape. The cut-off sequence E2 82 yields one replacement character, not one for each byte.
  EXPECT_EQ(engine::text::FromUtf8("a\xFF" "b\xE2\x82"), u"a\uFFFDb\uFFFD");
  // Two places in the input are invalid, but the call logs only once.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("invalid UTF-8") || log.Contains("Invalid UTF-8")) << log.Dump();

  // Starts as true to show that the call clears the flag on valid input and doesn't merely leave
  // it alone.
  bool bad = true;
  EXPECT_EQ(engine::text::FromUtf8("ok", bad), u"ok");
  EXPECT_FALSE(bad);
}

TEST(TextUtf, ConvertsBothWaysAndReplacesLoneSurrogates) {
  const std::string utf8 = "\xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x98\x80";  // two Hangul, space, emoji
  const std::u16string utf16 = engine::text::FromUtf8(utf8);
  // The emoji is U+1F600 and needs a surrogate pair: less 0x10000 it is 0xF600, whose upper ten
  // bits 0x3D give D83D and lower ten bits 0x200 give DE00.
  EXPECT_EQ(utf16, (std::u16string{0xD55C, 0xAE00, u' ', 0xD83D, 0xDE00}));
  EXPECT_EQ(ToUtf8(utf16), utf8);
  EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'x'}), "\xEF\xBF\xBDx");
  EXPECT_EQ(engine::text::FromAscii("a1"), u"a1");
}

TEST(TextUtf, DecodesLongAsciiRunsAroundOtherSequencesAndRepairsAnywhere) {
  // At 19 bytes the run fills two eight-byte steps and leaves three bytes over, so both the fast
  // path and its remainder are used.
  const std::string run = "0123456789abcdefXYZ";  // longer than one eight-byte step
  const std::u16string wide = u"0123456789abcdefXYZ";
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  // Rows with text after the odd sequence check that decoding picks up at the right byte. The
  // encoded surrogate takes three bytes and the overlong form two, yet each becomes a single
  // replacement.
  const Case cases[] = {
      {run, wide},
      {run + "\xED\x95\x9C" + run, wide + u"\uD55C" + wide},
      {"\xF0\x9F\x98\x80" + run, u"\U0001F600" + wide},
      {run + "\xC3", wide + u"\uFFFD"},                       // cut at the very end
      {run + "\xED\xA0\x80" + run, wide + u"\uFFFD" + wide},  // an encoded surrogate
      {run + "\xC0\xAF", wide + u"\uFFFD"},                   // overlong
  };
  for (const auto& c : cases) {
    bool bad = false;
    EXPECT_EQ(engine::text::FromUtf8(c.utf8, bad), c.utf16) << c.utf8;
    // No input contains a genuine U+FFFD, so finding one in the expected text means that a repair
    // took place.
    EXPECT_EQ(bad, c.utf16.find(u'\uFFFD') != std::u16string::npos) << c.utf8;
  }
}

TEST(TextHelpers, TrimSplitReplace) {
  // U+3000, the ideographic space, is trimmed as well, while the space between the letters stays.
  EXPECT_EQ(engine::text::Trim(u"\u3000 a b\t\n"), u"a b");
  EXPECT_EQ(engine::text::Split(u"a,,b", u','), (std::vector<std::u16string>{u"a", u"", u"b"}));
  // The pattern is two characters, a backslash and an n, and each occurrence becomes one real line
  // break.
  EXPECT_EQ(engine::text::Replace(u"a\\nb\\n", u"\\n", u"\n"), u"a\nb\n");
  // An empty pattern would match at every position, so the text comes back unchanged.
  EXPECT_EQ(engine::text::Replace(u"abc", u"", u"x"), u"abc");
}

}  // namespace
