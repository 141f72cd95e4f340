// Floats and doubles in text: "{0}" keeps 7 (float) or 15 (double) significant digits, and
// "F", "N" and custom patterns round those digits half away from zero.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/text/Text.h"

namespace {

using engine::text::Format;
using engine::text::FormatList;
using engine::text::ToUtf8;

template <class T>
struct Case {
  std::u16string format;
  T value;
  std::string expected;
};

template <class T>
void ExpectAll(const std::vector<Case<T>>& cases) {
  for (const auto& c : cases) {
    char value[64];
    std::snprintf(value, sizeof value, "%.17g", static_cast<double>(c.value));
    EXPECT_EQ(ToUtf8(FormatList(c.format, {c.value})), c.expected)
        << ToUtf8(c.format) << " of " << value << (std::is_same_v<T, float> ? "f" : "");
  }
}

// ---- "{0}": 7 significant digits of a float, 15 of a double, the exponent form past them ----

TEST(NumberFormatGeneral, FloatKeepsSevenDigits) {
  ExpectAll<float>({
      {u"{0}", 1.0f / 3.0f, "0.3333333"},
      {u"{0}", -1.0f / 3.0f, "-0.3333333"},
      {u"{0}", 3.14159265f, "3.141593"},
      {u"{0}", 0.1f, "0.1"},  // the float is 0.100000001
      {u"{0}", 100.0f, "100"},
      {u"{0}", -60.0f, "-60"},
      {u"{0}", 1234567.0f, "1234567"},
      {u"{0}", 1234567.75f, "1234568"},
      // ties in the eighth digit (exact floats) go away from zero; just below and above them
      {u"{0}", 1234566.5f, "1234567"},
      {u"{0}", 1234567.5f, "1234568"},
      {u"{0}", 1234566.375f, "1234566"},
      {u"{0}", 1234566.625f, "1234567"},
      {u"{0}", -1234566.5f, "-1234567"},
      // past 7 digits
      {u"{0}", 9999999.0f, "9999999"},
      {u"{0}", 1e7f, "1E+07"},
      {u"{0}", 16777216.0f, "1.677722E+07"},
      {u"{0}", 12345678.0f, "1.234568E+07"},
      {u"{0}", 12345665.0f, "1.234567E+07"},
      {u"{0}", 12345664.0f, "1.234566E+07"},
      {u"{0}", -16777216.0f, "-1.677722E+07"},
      {u"{0}", 3.4028235e38f, "3.402823E+38"},
      // small values: fixed down to 10^-4, then the exponent form
      {u"{0}", 0.0001f, "0.0001"},
      {u"{0}", 0.00001f, "1E-05"},
      {u"{0}", 1.5e-7f, "1.5E-07"},
      {u"{0}", 0.0f, "0"},
  });
}

TEST(NumberFormatGeneral, DoubleKeepsFifteenDigits) {
  ExpectAll<double>({
      {u"{0}", 0.567 * 100, "56.7"},  // the double is 56.699999999999996
      {u"{0}", 0.1 + 0.2, "0.3"},     // 0.30000000000000004
      {u"{0}", 0.1, "0.1"},
      {u"{0}", 1.0 / 3.0, "0.333333333333333"},
      {u"{0}", -1.0 / 3.0, "-0.333333333333333"},
      {u"{0}", 2.0 / 3.0, "0.666666666666667"},
      {u"{0}", 1.0 - 0x1p-53, "1"},  // 0.99999999999999989
      {u"{0}", 100.0, "100"},
      {u"{0}", -60.0, "-60"},
      {u"{0}", 123456789012345.678, "123456789012346"},
      // ties in the sixteenth digit (exact doubles) go away from zero; just below and above them
      {u"{0}", 123456789012344.5, "123456789012345"},
      {u"{0}", 123456789012345.5, "123456789012346"},
      {u"{0}", 123456789012344.484375, "123456789012344"},
      {u"{0}", 123456789012344.515625, "123456789012345"},
      {u"{0}", -123456789012344.5, "-123456789012345"},
      // past 15 digits
      {u"{0}", 999999999999999.0, "999999999999999"},
      {u"{0}", 1e15, "1E+15"},
      {u"{0}", 1e21, "1E+21"},
      {u"{0}", 123456789012345680000.0, "1.23456789012346E+20"},
      {u"{0}", -1e21, "-1E+21"},
      // small values
      {u"{0}", 0.0001, "0.0001"},
      {u"{0}", 1.5e-5, "1.5E-05"},
      {u"{0}", -1e-20, "-1E-20"},
      {u"{0}", 0.0, "0"},
  });
}

// ---- "F", "N" and custom patterns: the 7- or 15-digit form rounded half away from zero ----

TEST(NumberFormatRounding, FloatFixedAndNumber) {
  ExpectAll<float>({
      {u"{0:F0}", 2.5f, "3"},
      {u"{0:F0}", -2.5f, "-3"},
      {u"{0:F0}", 1.5f, "2"},
      {u"{0:N0}", 0.5f, "1"},
      {u"{0:F2}", 0.125f, "0.13"},
      {u"{0:F2}", -0.125f, "-0.13"},
      {u"{0:F1}", 0.15f, "0.2"},
      {u"{0:F1}", 12.34f, "12.3"},
      // 72.45f is 72.4499969...: its seven digits are 72.45000, a tie
      {u"{0:F1}", 72.45f, "72.5"},
      {u"{0:F1}", -72.45f, "-72.5"},
      {u"{0:F1}", 72.44999f, "72.4"},  // 72.4499893...: seven digits 72.44999
      {u"{0:F1}", 72.46f, "72.5"},
      {u"{0:F1}", 1.05f, "1.1"},  // 1.04999995...
      {u"{0:F5}", 3.14159265f, "3.14159"},
      {u"{0:F8}", 3.14159265f, "3.14159300"},
      {u"{0:F}", 1.5f, "1.50"},
      // past 7 digits the places after the seventh are zeros
      {u"{0:N0}", 16777216.0f, "16,777,220"},
      {u"{0:F0}", 16777216.0f, "16777220"},
      {u"{0:N0}", 123456789.0f, "123,456,800"},
      {u"{0:F2}", 1234567.75f, "1234568.00"},
      {u"{0:N1}", -1234567.75f, "-1,234,568.0"},
  });
}

TEST(NumberFormatRounding, DoubleFixedAndNumber) {
  ExpectAll<double>({
      {u"{0:F0}", 2.5, "3"},
      {u"{0:F0}", -2.5, "-3"},
      {u"{0:F0}", 3.5, "4"},
      {u"{0:N0}", 0.5, "1"},
      {u"{0:F1}", 0.15, "0.2"},  // 0.1499999999999999944...
      {u"{0:F1}", 0.25, "0.3"},
      {u"{0:F2}", 0.125, "0.13"},
      {u"{0:F2}", -0.125, "-0.13"},
      {u"{0:F2}", 1.005, "1.01"},  // 1.00499999999999989...
      {u"{0:F2}", 2.675, "2.68"},  // 2.67499999999999982...
      {u"{0:F3}", 1.0005, "1.001"},
      // just below and above a tie in the 15-digit form
      {u"{0:F0}", 2.4999999999999, "2"},
      {u"{0:F0}", 2.5000000000001, "3"},
      {u"{0:F2}", 0.1249999999999, "0.12"},
      {u"{0:F0}", 2.49999999999999, "2"},   // fifteen digits: 2.49999999999999
      {u"{0:F0}", 2.499999999999999, "3"},  // fifteen digits: 2.50000000000000
      {u"{0:F}", 3.14159, "3.14"},
      {u"{0:N}", 1234567.891, "1,234,567.89"},
      {u"{0:N0}", 1234.5, "1,235"},
      {u"{0:N0}", -1234.5, "-1,235"},
      {u"{0:N1}", 999999.96, "1,000,000.0"},
      {u"{0:n0}", 2.5, "3"},
      // past 15 digits the places after the fifteenth are zeros
      {u"{0:F0}", 12345678901234567.0, "12345678901234600"},
      {u"{0:N0}", 12345678901234567.0, "12,345,678,901,234,600"},
      {u"{0:F2}", 123456789012345.678, "123456789012346.00"},
      {u"{0:F0}", 1e21, "1000000000000000000000"},
      {u"{0:F20}", 0.1, "0.10000000000000000000"},
  });
}

TEST(NumberFormatRounding, FloatCustomPatterns) {
  ExpectAll<float>({
      {u"{0:0}", 2.5f, "3"},
      {u"{0:0}", -2.5f, "-3"},
      {u"{0:0.0}", 72.45f, "72.5"},
      {u"{0:0.0}", 0.25f, "0.3"},
      {u"{0:0.00}", 0.125f, "0.13"},
      {u"{0:0.##}", 1.005f, "1.01"},  // 1.00499999...: seven digits 1.005000
      {u"{0:#,##0}", 16777216.0f, "16,777,220"},
      {u"{0:0.00}", 1234567.75f, "1234568.00"},
      {u"{0:0%}", 0.125f, "13%"},
  });
}

TEST(NumberFormatRounding, DoubleCustomPatterns) {
  ExpectAll<double>({
      {u"{0:0}", 2.5, "3"},
      {u"{0:0}", -2.5, "-3"},
      {u"{0:0}", 2.499999999999999, "3"},
      {u"{0:0}", 2.4999999999999, "2"},
      {u"{0:0.00}", 1.005, "1.01"},
      {u"{0:0.00}", 2.675, "2.68"},
      {u"{0:0.##}", 0.125, "0.13"},
      {u"{0:0.##}", 0.1249999999999, "0.12"},
      {u"{0:#,##0}", 1234.5, "1,235"},
      {u"{0:#,##0}", -1234.5, "-1,235"},
      {u"{0:#,##0}", 12345678901234567.0, "12,345,678,901,234,600"},
      {u"{0:0%}", 0.015, "2%"},  // 0.01499999...: fifteen digits 0.015
      {u"{0:0.0%}", 0.125, "12.5%"},
      {u"{0:0;(0)}", -2.5, "(3)"},
  });
}

// ---- a negative value that rounds to zero prints without its sign ----

TEST(NumberFormatNegativeZero, Float) {
  ExpectAll<float>({
      {u"{0:F0}", -0.1f, "0"},
      {u"{0:N0}", -0.4f, "0"},
      {u"{0:F2}", -0.001f, "0.00"},
      {u"{0:0}", -0.1f, "0"},
      {u"{0:0.0}", -0.04f, "0.0"},
      {u"{0}", -0.0f, "0"},
      {u"{0:F1}", -0.0f, "0.0"},
      // values that do not reach zero keep their sign
      {u"{0:F0}", -0.5f, "-1"},
      {u"{0:F1}", -0.05f, "-0.1"},  // -0.0500000007
  });
}

TEST(NumberFormatNegativeZero, Double) {
  ExpectAll<double>({
      {u"{0:F0}", -0.1, "0"},
      {u"{0:F0}", -0.49, "0"},
      {u"{0:N0}", -0.4, "0"},
      {u"{0:F2}", -0.001, "0.00"},
      {u"{0:F2}", -1e-300, "0.00"},
      {u"{0:0}", -0.1, "0"},
      {u"{0:0.00}", -0.004, "0.00"},
      {u"{0:0;(0)}", -0.1, "0"},
      {u"{0:0;(0);zero}", -0.1, "zero"},
      {u"{0}", -0.0, "0"},
      {u"{0:N2}", -0.0, "0.00"},
      // values that do not reach zero keep their sign
      {u"{0:F0}", -0.5, "-1"},
      {u"{0:0.00}", -0.005, "-0.01"},
  });
}

// ---- the other real formats start from the same digits ----

TEST(NumberFormatOther, GeneralScientificAndRoundTrip) {
  ExpectAll<double>({
      {u"{0:G3}", 2.675, "2.68"},
      {u"{0:G2}", -0.125, "-0.13"},
      {u"{0:G20}", 1.0 / 3.0, "0.33333333333333331"},  // more than 15 digits: 17 are kept
      {u"{0:E2}", 12345.678, "1.23E+004"},
      {u"{0:E0}", 2.5, "3E+000"},
      {u"{0:e16}", 1.0 / 3.0, "3.3333333333333331e-001"},
      {u"{0:R}", 0.1, "0.1"},
      {u"{0:R}", 0.1 + 0.2, "0.30000000000000004"},
  });
  ExpectAll<float>({
      {u"{0:G3}", 72.45f, "72.5"},
      {u"{0:R}", 0.1f, "0.1"},
      {u"{0:R}", 1.0f / 3.0f, "0.333333343"},
  });
}

// ---- the arguments keep their type, and ToString writes what "{0}" writes ----

TEST(NumberFormatOther, FloatArgumentsStayFloats) {
  const float third = 1.0f / 3.0f;
  EXPECT_EQ(Format(u"{0}", third), u"0.3333333");
  EXPECT_EQ(Format(u"{0}", static_cast<double>(third)), u"0.333333343267441");
  EXPECT_EQ(Format(u"{0:F1} / {1:F1}", 1234567.75f, 1234567.75), u"1234568.0 / 1234567.8");
}

TEST(NumberFormatOther, ToStringMatchesTheFormats) {
  EXPECT_EQ(engine::text::ToString(16777216.0f), u"1.677722E+07");
  EXPECT_EQ(engine::text::ToString(1e21), u"1E+21");
  EXPECT_EQ(engine::text::ToString(-0.0), u"0");
  EXPECT_EQ(engine::text::ToStringF(2.5, 0), u"3");
  EXPECT_EQ(engine::text::ToStringF(-0.1, 0), u"0");
  EXPECT_EQ(engine::text::ToStringF(72.45f, 1), u"72.5");
  EXPECT_EQ(engine::text::ToStringF(72.45, 1), u"72.5");
  EXPECT_EQ(engine::text::ToStringF(std::nan(""), 2), u"NaN");
  EXPECT_EQ(engine::text::ToStringF(-INFINITY, 2), u"-Infinity");
}

}  // namespace
