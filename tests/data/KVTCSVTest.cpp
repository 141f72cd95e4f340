/*
 * Drives the KVTCSV reader through text held in memory and through text assets, and compares the
 * fields it gives back with expected ones. A reader is built for tab or comma mode, opened, moved
 * on with ReadLine and then asked for fields of the current line by index. Most comparisons run
 * through ReadAll, which copies the lines out, while the tests of numbers, views and changes of
 * state call the reader directly. The later tests shift the same content unit by unit and feed
 * random text, because where a character falls in the text must not change the result.
 */
#include "data/KVTCSV.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/Assets.h"
#include "engine/TextAssets.h"
#include "engine/text/Text.h"
#include "support/TestWorld.h"

namespace {

using Lines = std::vector<std::vector<std::u16string>>;

// Every field line of the text as GetField returns it.
Lines ReadAll(KVTCSV& csv) {
  Lines lines;
  while (csv.ReadLine()) {
    lines.emplace_back();
    // GetField returns a view into the current line, so each field is copied into a string of its
    // own before the next ReadLine.
    for (int i = 0; i < csv.FieldCount(); ++i) lines.back().emplace_back(csv.GetField(i));
  }
  return lines;
}

// Brackets around lines and fields keep an empty field apart from a missing one in a failure
// message.
std::string Show(const Lines& lines) {
  std::string s;
  for (const auto& line : lines) {
    s += "[";
    for (const auto& f : line) {
      s += '<';
      s += engine::text::ToUtf8(f);
      s += '>';
    }
    s += "]";
  }
  return s;
}

enum class Mode { Tab, Comma };

// One row of the table test. With skipHeader set, the reader drops the first line that is neither
// blank nor a comment, which need not be the first line of the text.
struct ReaderCase {
  const char* what;
  std::u16string text;
  Mode mode;
  bool skipHeader;
  Lines expected;
};

TEST(KVTCSV, SplitsLinesAsTheTableFormatSays) {
  // The modes differ in more than their separator. A separator at the end adds no field in tab
  // mode, so a, tab, b, tab gives two fields, but it adds an empty one in comma mode, so "a,b,"
  // gives three. A tab at the start of a line closes an empty first field in tab mode and is
  // skipped as white space in comma mode.
  const std::vector<ReaderCase> cases = {
      {"header is the first field line", u"// about\n\n  \nid\tname\n1\tone\n", Mode::Tab, true, {{u"1", u"one"}}},
      {"comment, blank and space lines skipped", u"  // note\n\n   \n/x\n/\n", Mode::Tab, false, {{u"/x"}, {u"/"}}},
      {"empty middle field", u"a\t\tb", Mode::Tab, false, {{u"a", u"", u"b"}}},
      {"a tab is no white space in tab mode", u"\tb", Mode::Tab, false, {{u"", u"b"}}},
      {"a tab at the end adds no field", u"a\tb\t", Mode::Tab, false, {{u"a", u"b"}}},
      {"a comma at the end adds an empty field", u"a,b,", Mode::Comma, false, {{u"a", u"b", u""}}},
      {"leading space skipped, inner kept", u" , x", Mode::Comma, false, {{u"", u" x"}}},
      {"a tab is white space in comma mode", u"\t a,b", Mode::Comma, false, {{u"a", u"b"}}},
      {"white space inside fields kept", u"  a b\t c \t", Mode::Tab, false, {{u"a b", u" c "}}},
      {"doubled quote", u"\"say \"\"hi\"\"\"\tz", Mode::Tab, false, {{u"say \"hi\"", u"z"}}},
      {"separator inside quotes", u"\"a\tb\"\tc", Mode::Tab, false, {{u"a\tb", u"c"}}},
      {"comma inside quotes", u"\"a,b\",c", Mode::Comma, false, {{u"a,b", u"c"}}},
      {"text after the closing quote", u"\"ab\"cd\te", Mode::Tab, false, {{u"abcd", u"e"}}},
      {"escapes and Null", u"x\\ny\tNull\tnull\t\"Null\"", Mode::Tab, false, {{u"x\ny", u"", u"null", u""}}},
      {"LF, CR LF and CR line ends", u"a\r\nb\rc\nd", Mode::Tab, false, {{u"a"}, {u"b"}, {u"c"}, {u"d"}}},
      {"lone CR line ends", u"h\ra\tb\r\r c\r", Mode::Tab, true, {{u"a", u"b"}, {u"c"}}},
      {"unclosed quote runs to the line end", u"\"abc\tdef\nx", Mode::Tab, false, {{u"abc\tdef"}, {u"x"}}},
      {"nothing but comments", u"//a\n//b\r\n", Mode::Tab, true, {}},
  };
  for (const auto& c : cases) {
    // Each case needs a new reader, since one that is already open refuses a second open.
    KVTCSV csv(c.mode == Mode::Tab);
    ASSERT_TRUE(csv.OpenText(c.text, c.skipHeader)) << c.what;
    const Lines got = ReadAll(csv);
    EXPECT_EQ(got, c.expected) << c.what << ": got " << Show(got) << ", want " << Show(c.expected);
  }
}

TEST(KVTCSV, NumbersComeFromTheRawField) {
  KVTCSV csv(true);
  ASSERT_TRUE(csv.OpenText(u"x\t 42\t4.5\t\tNull\t-7\t1.25\t99999999999\t1\\n", false));
  ASSERT_TRUE(csv.ReadLine());
  ASSERT_EQ(csv.FieldCount(), 9);
  // A field that is not wholly a 32-bit integer gives 0: 4.5 is not cut to 4, 99999999999 does not
  // wrap, and the unconverted escape after the 1 in field 8 spoils that number. The space before
  // 42 does no harm. Indexes 9 and -1 lie just outside the nine fields and also give 0.
  const std::vector<std::pair<int, int32_t>> ints = {
      {1, 42}, {2, 0}, {3, 0}, {4, 0}, {5, -7}, {7, 0}, {8, 0}, {9, 0}, {-1, 0},
  };
  for (auto [index, value] : ints) EXPECT_EQ(csv.GetFieldToInt(index), value) << index;
  EXPECT_EQ(csv.GetFieldToFloat(6), 1.25f);
  EXPECT_EQ(csv.GetFieldToFloat(2), 4.5f);
  EXPECT_EQ(csv.GetFieldToFloat(0), 0.0f);
  EXPECT_EQ(csv.GetFieldToFloat(42), 0.0f);
  EXPECT_EQ(csv.GetField(9), u"");
  EXPECT_EQ(csv.GetField(-1), u"");
}

TEST(KVTCSV, AShortLineHidesTheFieldsOfTheLineBefore) {
  KVTCSV csv(true);
  // The second line has one field where the first had three, so indexes 1 and 2 would still give b
  // and c if the bounds were not those of the current line.
  ASSERT_TRUE(csv.OpenText(u"a\tb\tc\nd", false));
  ASSERT_TRUE(csv.ReadLine());
  EXPECT_EQ(csv.FieldCount(), 3);
  ASSERT_TRUE(csv.ReadLine());
  EXPECT_EQ(csv.FieldCount(), 1);
  EXPECT_EQ(csv.GetField(0), u"d");
  EXPECT_EQ(csv.GetField(1), u"");
  EXPECT_EQ(csv.GetFieldToInt(2), 0);
}

TEST(KVTCSV, LifecycleOfOneReader) {
  KVTCSV csv(true);
  EXPECT_FALSE(csv.ReadLine()) << "not open yet";
  ASSERT_TRUE(csv.OpenText(u"h\n1\n", true));
  // A second open keeps the reader in place, though the text it names is kept as the data.
  EXPECT_FALSE(csv.OpenText(u"other\n2\n", true));
  EXPECT_EQ(csv.CsvData(), u"other\n2\n");
  ASSERT_TRUE(csv.ReadLine());
  EXPECT_EQ(csv.GetField(0), u"1");
  // At the end of the text the field count falls to 0 and further calls keep returning false, so
  // no field of the last line stays visible.
  EXPECT_FALSE(csv.ReadLine());
  EXPECT_EQ(csv.FieldCount(), 0);
  EXPECT_FALSE(csv.ReadLine());
  csv.Close();
  EXPECT_FALSE(csv.ReadLine());
  // Close makes the reader ready for another open. The last line of this text has no line end and
  // is read all the same.
  ASSERT_TRUE(csv.OpenText(u"h\n3", true));
  ASSERT_TRUE(csv.ReadLine());
  EXPECT_EQ(csv.GetFieldToInt(0), 3);
}

TEST(KVTCSV, CommaModeIsTheDefault) {
  KVTCSV csv;
  EXPECT_FALSE(csv.bTab);
  EXPECT_EQ(csv.FieldSeparatorComma(), u',');
  EXPECT_EQ(csv.FieldSeparatorTab(), u'\t');
  // With the semicolon as separator a comma is plain text, so the line splits into a and "b,c".
  csv.SetFieldSeparatorComma(u';');
  ASSERT_TRUE(csv.OpenText(u"a;b,c", false));
  ASSERT_TRUE(csv.ReadLine());
  EXPECT_EQ(csv.FieldCount(), 2);
  EXPECT_EQ(csv.GetField(1), u"b,c");
}

// Opening by asset name goes through the engine's text asset store.
class KVTCSVAssets : public ::testing::Test {
 protected:
  void SetUp() override { engine::SetTextAssetSource(&assets_); }
  // The engine was given a pointer to a member of this fixture, so it is taken back before the
  // fixture is destroyed.
  void TearDown() override { engine::SetTextAssetSource(nullptr); }
  engine::Assets assets_;
};

TEST_F(KVTCSVAssets, OpensATextAssetByName) {
  // The asset is UTF-8 with a byte order mark, while fields are UTF-16: the three bytes EA B0 80
  // come back as the single unit U+AC00.
  assets_.SetText("Table", "\xEF\xBB\xBFid\tname\n1\t\xEA\xB0\x80\n");
  KVTCSV csv(true);
  ASSERT_TRUE(csv.Open(u"Table", true));
  ASSERT_TRUE(csv.ReadLine());
  EXPECT_EQ(csv.GetFieldToInt(0), 1);
  EXPECT_EQ(csv.GetField(1), u"\uAC00");
  EXPECT_FALSE(csv.ReadLine());
}

TEST_F(KVTCSVAssets, AMissingAssetOpensNothing) {
  KVTCSV csv(true);
  EXPECT_FALSE(csv.Open(u"Nope", true));
  EXPECT_FALSE(csv.ReadLine());
  EXPECT_EQ(csv.CsvData(), u"");
}

TEST_F(KVTCSVAssets, InvalidUtf8IsReadAsReplacementCharacters) {
  assets_.SetText("Bad", "id\n1\t\xFF\xFEx\n2\n");
  kvt::test::LogCapture log;
  KVTCSV csv(true);
  ASSERT_TRUE(csv.Open(std::string("Bad"), true));
  EXPECT_EQ(ReadAll(csv), (Lines{{u"1", u"\uFFFD\uFFFDx"}, {u"2"}}));
  // Two bad bytes lead to one warning for the whole asset, and it names the asset. The capture is
  // created before Open so that it sees the message.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("\"Bad\"")) << log.Dump();
}

// Fields of every length from 0 to 70 units, some with escapes, on lines far longer than the
// reader's scanning steps: each field comes back whole wherever it falls.
TEST(KVTCSV, LongLinesSplitLikeShortOnes) {
  std::u16string text;
  Lines expected;
  for (int line = 0; line < 3; ++line) {
    expected.emplace_back();
    for (int len = 0; len <= 70; ++len) {
      // Neighbouring fields use different letters, so a field cut or joined at the wrong place
      // cannot pass for the right one.
      std::u16string raw(static_cast<size_t>(len), static_cast<char16_t>(u'a' + (len + line) % 26));
      std::u16string cooked = raw;
      // Each of the three lines takes another third of the lengths, so every length from 2 up
      // appears once with an escape and twice without.
      if (len >= 2 && len % 3 == line) {  // an escape at the start or at the end
        const size_t at = len % 2 == 0 ? 0 : static_cast<size_t>(len) - 2;
        raw[at] = u'\\';
        raw[at + 1] = u'n';
        cooked.erase(at, 1);
        cooked[at] = u'\n';
      }
      text += raw;
      text += len == 70 ? u"\r\n" : u"\t";
      expected.back().push_back(cooked);
    }
  }
  KVTCSV csv(true);
  ASSERT_TRUE(csv.OpenText(text, false));
  EXPECT_EQ(ReadAll(csv), expected);
}

// The same line shifted unit by unit, so that escapes, quotes, "Null", separators, line ends
// and the end of the text each fall on every place of the reader's scanning steps.
TEST(KVTCSV, EveryAlignmentSplitsTheSame) {
  for (const Mode mode : {Mode::Tab, Mode::Comma}) {
    const char16_t sep = mode == Mode::Tab ? u'\t' : u',';
    const auto lineOf = [&](size_t pad, std::vector<std::u16string>& want) {
      const std::u16string first(pad, u'p');
      // The first field is padding, so one more p moves everything behind it by one unit. The
      // fifth field ends in a lone backslash, which is kept and must not swallow the separator
      // after it.
      const std::vector<std::u16string> raw = {first, u"x\\ny", u"\"q\"\"t\"z", u"Null", u"b\\", u"\"c\\nd\"", u"a\\n"};
      want = {first, u"x\ny", u"q\"tz", u"", u"b\\", u"c\nd", u"a\n"};
      std::u16string line;
      for (const auto& f : raw) line += f + sep;
      // A separator at the very end adds an empty field in comma mode only.
      if (mode == Mode::Comma) want.emplace_back();
      return line;
    };
    std::u16string all;
    Lines wantAll;
    for (size_t pad = 0; pad <= 70; ++pad) {
      std::vector<std::u16string> want;
      const std::u16string line = lineOf(pad, want);
      all += line + (pad % 3 == 0 ? u"\r\n" : pad % 3 == 1 ? u"\n" : u"\r");
      wantAll.push_back(want);
      // The same line alone, the text ending right after it.
      KVTCSV one(mode == Mode::Tab);
      ASSERT_TRUE(one.OpenText(line, false));
      EXPECT_EQ(ReadAll(one), Lines{want}) << "alone, pad " << pad;
      // And without its last separator, the text ending right after an escape.
      KVTCSV cut(mode == Mode::Tab);
      ASSERT_TRUE(cut.OpenText(line.substr(0, line.size() - 1), false));
      // The cut removes the final separator. In comma mode the empty field it had added goes too,
      // while in tab mode there was none to remove.
      std::vector<std::u16string> wantCut = want;
      if (mode == Mode::Comma) wantCut.pop_back();
      EXPECT_EQ(ReadAll(cut), Lines{wantCut}) << "cut, pad " << pad;
    }
    KVTCSV csv(mode == Mode::Tab);
    ASSERT_TRUE(csv.OpenText(all, false));
    EXPECT_EQ(ReadAll(csv), wantAll);
  }
}

TEST(KVTCSV, EscapesAtTheVeryEndOfTheText) {
  // In the third case the first of two backslashes stays as it is and the second joins the n,
  // giving a backslash and a line feed. A doubled backslash is no escape here.
  const std::vector<std::pair<std::u16string, std::u16string>> cases = {
      {u"a\\n", u"a\n"}, {u"a\\", u"a\\"}, {u"\\\\n", u"\\\n"}, {u"\\n\\n", u"\n\n"}, {u"N\\null", u"N\null"},
  };
  for (size_t pad = 0; pad < 34; ++pad) {
    for (const auto& [raw, cooked] : cases) {
      const std::u16string head(pad, u'h');
      KVTCSV csv(true);
      ASSERT_TRUE(csv.OpenText(head + u"\t" + raw, false));
      ASSERT_TRUE(csv.ReadLine());
      ASSERT_EQ(csv.FieldCount(), 2);
      EXPECT_EQ(csv.GetField(1), cooked) << "pad " << pad;
      // A second request must not convert the already converted text again.
      EXPECT_EQ(csv.GetField(1), cooked) << "asked twice, pad " << pad;
    }
  }
}

// Fields are views into the current line; the cooked ones stay put while others are asked for.
TEST(KVTCSV, FieldsOfALineHoldTogether) {
  KVTCSV csv(true);
  ASSERT_TRUE(csv.OpenText(u"a\\nb\t\"q\"\"\"\tc\\nd\tplain\n2\\n\t\"x\"\n", false));
  ASSERT_TRUE(csv.ReadLine());
  // The four views are taken before the first is compared. If the converted fields shared one
  // buffer, f0 would now show the text of a later field.
  const std::u16string_view f0 = csv.GetField(0), f1 = csv.GetField(1), f2 = csv.GetField(2), f3 = csv.GetField(3);
  EXPECT_EQ(csv.GetField(2), u"c\nd");
  EXPECT_EQ(f0, u"a\nb");
  EXPECT_EQ(f1, u"q\"");
  EXPECT_EQ(f2, u"c\nd");
  EXPECT_EQ(f3, u"plain");
  EXPECT_EQ(csv.GetFieldToInt(0), 0) << "numbers read the raw field";
  const std::u16string kept(csv.GetField(0));
  ASSERT_TRUE(csv.ReadLine());
  EXPECT_EQ(csv.GetField(0), u"2\n");
  EXPECT_EQ(csv.GetField(1), u"x");
  EXPECT_EQ(csv.GetField(2), u"");
  EXPECT_EQ(kept, u"a\nb");
}

// A separator set between two lines applies from the next line on.
TEST(KVTCSV, ASeparatorChangedWhileReadingAppliesToTheNextLine) {
  KVTCSV csv(true);
  ASSERT_TRUE(csv.OpenText(u"a\tb;c\nd\te;f\n", false));
  ASSERT_TRUE(csv.ReadLine());
  EXPECT_EQ(csv.FieldCount(), 2);
  csv.SetFieldSeparatorTab(u';');
  // The tab is plain text by now, so the line splits at the semicolon only. The first line had
  // been split at its tab and kept "b;c" whole.
  ASSERT_TRUE(csv.ReadLine());
  ASSERT_EQ(csv.FieldCount(), 2);
  EXPECT_EQ(csv.GetField(0), u"d\te");
  EXPECT_EQ(csv.GetField(1), u"f");
}

// A separator outside the first 127 units is found as well.
TEST(KVTCSV, AWideSeparator) {
  KVTCSV csv(true);
  csv.SetFieldSeparatorTab(u'\u00B7');
  std::u16string line;
  Lines want(1);
  for (int i = 0; i < 20; ++i) {
    // The filler is the code unit just below the separator, so an inexact comparison would split
    // inside a field. The separator after the last field adds nothing in tab mode, which leaves 20
    // fields.
    const std::u16string f(static_cast<size_t>(i), u'\u00B6');
    line += f + u"\u00B7";
    want[0].push_back(f);
  }
  ASSERT_TRUE(csv.OpenText(line + u"\n", false));
  EXPECT_EQ(ReadAll(csv), want);
}

// Random mixes of quotes, separators, line ends and escapes: every line reads without fault
// and every field line has at least one field.
TEST(KVTCSV, GarbageNeverBreaksTheReader) {
  std::u16string alphabet = u"\"\t, \r\n/\\nNa";
  alphabet.push_back(char16_t{0xD800});  // a lone surrogate
  // The fixed seed makes each run read the same texts, so a failure can be repeated.
  std::mt19937 rng(12345);
  for (int round = 0; round < 3000; ++round) {
    std::u16string text(rng() % 120, u' ');
    for (auto& c : text) c = alphabet[rng() % alphabet.size()];
    for (bool tab : {true, false}) {
      KVTCSV csv(tab);
      ASSERT_TRUE(csv.OpenText(text, round % 2 == 0));
      while (csv.ReadLine()) {
        ASSERT_GE(csv.FieldCount(), 1);
        // The loop goes one index past the last field so that the getters are also called out of
        // range.
        for (int i = 0; i <= csv.FieldCount(); ++i) {
          (void)csv.GetField(i);
          (void)csv.GetFieldToInt(i);
          (void)csv.GetFieldToFloat(i);
        }
      }
    }
  }
}

}  // namespace
