/*
 * Tests the conversion of right-to-left text into the letter forms and left-to-right order in
 * which it is drawn. Whole texts go through faConvert first, then the classification by isFarsi,
 * the letter tables and convertChar are tested on their own. The scan keeps its state in the
 * statics isPrevFarsi and isExistFarsi, and the first of them survives from one call to the next.
 * The fixture therefore selects the language that turns conversion on and resets both statics, and
 * a test that wants independent texts resets them again between calls.
 */
#include "data/Fa.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "data/KVTDataManager.h"

namespace {

// Code units as hex, for readable failures.
std::string Units(const std::u16string& s) {
  std::string out;
  // Four hex digits, a space and the terminator take six of the eight bytes.
  char buf[8];
  for (char16_t c : s) {
    std::snprintf(buf, sizeof buf, "%04X ", static_cast<unsigned>(c));
    out += buf;
  }
  return out;
}

// Letters in base codes.
constexpr char16_t BEH = 0x0628, ALEF = 0x0627, SEEN = 0x0633, LAM = 0x0644, MEEM = 0x0645, YEH = 0x064A;

class FaShaping : public ::testing::Test {
 protected:
  FaShaping() {
    KVTDataManager::ResetClassSettings();
    KVTDataManager::SetCurrentLang(eDataString::IRI);
    ResetState();
  }
  // Language and scan state are static, so they are put back for whatever test runs next in the
  // same process.
  ~FaShaping() override {
    KVTDataManager::ResetClassSettings();
    ResetState();
  }
  static void ResetState() {
    Fa::isPrevFarsi = 0;
    Fa::isExistFarsi = false;
  }
};

// Expected texts are in drawing order, so the first letter stands last: BEH ALEF becomes final
// ALEF FE8E, then initial BEH FE91. Runs of Latin letters or digits keep their inner order. In the
// FIFA case the first space belongs to the Persian word before it and the second to the Latin run,
// so both end up to the right of FIFA.
TEST_F(FaShaping, ConvertsTextsForRightToLeftDisplay) {
  struct Case {
    const char* what;
    std::u16string input, expected;
  };
  const std::vector<Case> cases = {
      // letter forms
      {"initial BEH, final ALEF", {BEH, ALEF}, u"\uFE8E\uFE91"},
      {"ALEF joins nothing after it", {ALEF, BEH}, u"\u0628\uFE8D"},
      {"initial, medial, final", {BEH, BEH, BEH}, u"\uFE90\uFE92\uFE91"},
      {"a non-joining letter in the middle", {BEH, ALEF, BEH}, u"\u0628\uFE8E\uFE91"},
      {"salam: initial, medial, final-like ALEF, isolated MEEM", {SEEN, LAM, ALEF, MEEM}, u"\u0645\uFE8E\uFEE0\uFEB3"},
      {"group 1 letter alone keeps its base code", {ALEF}, u"\u0627"},
      {"group 2 letter alone takes its presentation form", {YEH}, u"\uFEF1"},
      {"an isolated presentation form joins like its letter", u"\uFE8F\uFE8D", u"\uFE8E\uFE91"},
      {"a Persian digit keeps its code and breaks the joining", {BEH, 0x06F1, BEH}, u"\u0628\u06F1\u0628"},
      // runs of other characters
      {"word, space and three digits", {BEH, ALEF, u' ', u'1', u'2', u'3'}, u"123 \uFE8E\uFE91"},
      {"a Latin word between two Persian words", {BEH, ALEF, u' ', u'F', u'I', u'F', u'A', u' ', BEH, ALEF},
       u"\uFE8E\uFE91FIFA  \uFE8E\uFE91"},
      {"no right-to-left character: unchanged", u"Hello, world 42!", u"Hello, world 42!"},
      {"'!' after a Persian word is right-to-left", {BEH, ALEF, u'!'}, u"!\uFE8E\uFE91"},
      {"'!' before any Persian letter is not", {u'!', BEH}, u"\u0628!"},
      // brackets
      {"'(' before any Persian letter is mirrored", u"(abc", u"abc)"},
      {"brackets around a Latin text stay in place", u"(abc)", u"(abc)"},
      {"brackets around a Persian word", {u'(', BEH, ALEF, u')'}, u"(\uFE8E\uFE91)"},
      {"corner brackets", {0x300C, BEH, 0x300D}, u"\u300C\u0628\u300D"},
      {"angle and square brackets", {u'<', BEH, u'>', u' ', u'[', ALEF, u']'}, u"[\u0627] <\u0628>"},
      // lines
      {"two lines: order reversed", {BEH, ALEF, u'\n', ALEF, BEH}, u"\u0628\uFE8D\n\uFE8E\uFE91"},
      {"CR LF, CR and a final break", u"x\r\ny\rz\r\n", u"z\ny\nx"},
      {"an empty line in the middle", u"a\n\nb", u"b\n\na"},
      {"empty text", u"", u""},
      {"a lone line break", u"\n", u""},
  };
  for (const auto& c : cases) {
    // Without this, the end of one case would decide how a leading space in the next one is
    // classified.
    ResetState();
    const std::u16string got = Fa::faConvert(c.input);
    EXPECT_EQ(got, c.expected) << c.what << ": got " << Units(got) << ", want " << Units(c.expected);
    EXPECT_FALSE(Fa::isExistFarsi) << c.what;
  }
}

TEST_F(FaShaping, OtherLanguagesGetTheirTextUnchanged) {
  // The text holds letters, a bracket and a line break, which conversion would reorder if it ran.
  const std::u16string text = {BEH, ALEF, u'(', u'\n', u'x'};
  for (eDataString lang : {eDataString::KOR, eDataString::ENG, eDataString::ITA}) {
    KVTDataManager::SetCurrentLang(lang);
    EXPECT_EQ(Fa::faConvert(text), text) << static_cast<int>(lang);
  }
  EXPECT_EQ(Fa::isPrevFarsi, 0) << "nothing was scanned";
}

TEST_F(FaShaping, ShapingTwiceDoesNotGiveTheTextBack) {
  const std::u16string once = Fa::faConvert(std::u16string{BEH, ALEF});
  ASSERT_EQ(once, u"\uFE8E\uFE91");
  // Final and initial forms are no letters of the tables: they are only reversed again.
  EXPECT_EQ(Fa::faConvert(once), u"\uFE91\uFE8E");
}

// A right-to-left character sets isPrevFarsi to 1 and any other lowers it by one. A space counts
// as right-to-left only while the value is 1.
TEST_F(FaShaping, TheClassificationCarriesOverFromTheLastCall) {
  Fa::faConvert(std::u16string{BEH});
  EXPECT_EQ(Fa::isPrevFarsi, 1);
  EXPECT_EQ(Fa::faConvert(u" abc"), u"abc ") << "the leading space continues the Persian text before it";
  // The space keeps 1, then a, b and c lower it to 0, -1 and -2. The next leading space is
  // therefore no longer right-to-left.
  EXPECT_EQ(Fa::isPrevFarsi, -2);
  EXPECT_EQ(Fa::faConvert(u" abc"), u" abc");
  // Within one text the next line starts with what the last line ended with.
  ResetState();
  EXPECT_EQ(Fa::faConvert(std::u16string{u'x', u'\n', u' ', BEH}), u"\u0628 \nx");
  ResetState();
  // BEH leaves 1 for the second line, so its space is right-to-left and moves behind the x.
  EXPECT_EQ(Fa::faConvert(std::u16string{BEH, u'\n', u' ', u'x'}), u"x \n\u0628");
}

TEST_F(FaShaping, IsFarsiFollowsItsRules) {
  struct Step {
    char16_t ch;
    bool farsi;
    int prevAfter;
  };
  // One scan: before any right-to-left character, then after one.
  const std::vector<Step> steps = {
      {u'!', false, -1}, {u' ', false, -2}, {u'[', true, 1},  {u' ', true, 1},  {u'a', false, 0},
      {u' ', false, -1}, {u'-', true, 1},   {u'.', true, 1},  {u'?', false, 0}, {0x061F, true, 1},
      {0xFEFF, true, 1}, {0xFE6F, false, 0}, {0x0700, false, -1},
  };
  // Steps share one running state, so their order matters. The space at step 5 is refused because
  // the a before it left 0, while the hyphen at step 6 is accepted although the value is then -1.
  // 0xFE6F and 0x0700 lie just outside the accepted ranges.
  for (size_t i = 0; i < steps.size(); ++i) {
    if (i == 3) Fa::isExistFarsi = true;  // as faConvertLine does after the first one
    EXPECT_EQ(Fa::isFarsi(steps[i].ch), steps[i].farsi) << "step " << i;
    EXPECT_EQ(Fa::isPrevFarsi, steps[i].prevAfter) << "step " << i;
  }
}

TEST_F(FaShaping, LetterTables) {
  EXPECT_EQ(Fa::charStorage().size(), 82u);
  EXPECT_EQ(Fa::boolStorage().size(), 82u);
  struct Forms {
    int key;
    // Order: isolated, final, initial, medial. A letter that does not join the following one
    // repeats forms: ALEF has FE8D as isolated and initial, FE8E as final and medial.
    std::array<int, 4> forms;
    // The first flag is joining the following letter, the second joining the preceding one.
    std::array<bool, 2> joins;
  };
  const std::vector<Forms> cases = {
      {0x0628, {0x0628, 0xFE90, 0xFE91, 0xFE92}, {true, true}},    // group 1, both sides, base key
      {0xFE8F, {0xFE8F, 0xFE90, 0xFE91, 0xFE92}, {true, true}},    // its presentation key
      {0x0627, {0x0627, 0xFE8E, 0xFE8D, 0xFE8E}, {false, true}},   // group 1, joins the preceding only
      {0xFE8D, {0xFE8D, 0xFE8E, 0xFE8D, 0xFE8E}, {false, true}},
      {0x06CC, {0x06CC, 0xFBFD, 0xFBFE, 0xFBFF}, {true, true}},
      {0x064A, {0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4}, {true, true}},    // group 2: base key has P forms
      {0x0629, {0xFE93, 0xFE94, 0xFE93, 0xFE94}, {false, true}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Fa::charStorage().count(c.key)) << std::hex << c.key;
    EXPECT_EQ(Fa::charStorage().at(c.key), c.forms) << std::hex << c.key;
    EXPECT_EQ(Fa::boolStorage().at(c.key), c.joins) << std::hex << c.key;
  }
  EXPECT_EQ(Fa::convertChar(0, u'a', 0), u'a');
  EXPECT_EQ(Fa::convertChar(BEH, BEH, BEH), 0xFE92);
  // The arguments are preceding, current and following character. ALEF does not join forward and x
  // is no letter of the tables, so BEH stays isolated.
  EXPECT_EQ(Fa::convertChar(ALEF, BEH, u'x'), BEH);
  EXPECT_EQ(Fa::convertChar(0, 0x06F1, BEH), 0x06F1);
}

TEST_F(FaShaping, LongTextsDoNotOverflowTheCarriedCount) {
  // Three characters would lower the count by three, but it stops at INT_MIN after the first.
  // Going further would be signed overflow.
  Fa::isPrevFarsi = INT_MIN + 1;
  EXPECT_EQ(Fa::faConvert(u"abc"), u"abc");
  EXPECT_EQ(Fa::isPrevFarsi, INT_MIN);
}

}  // namespace
