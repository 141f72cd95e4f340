// User-text checks: the whitelist, the name and free-text checks with their toasts, the
// character tests, the weighted cut and the chat word filter.
#include <gtest/gtest.h>

#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/MirrelString.h"
#include "engine/text/Text.h"
#include "shell/KVTShellTrace.h"
#include "shell/KVTTutorialManager.h"
#include "support/TestWorld.h"

namespace {

using kvt::test::TestWorld;

// The whitelist is static and shared by the whole test program, so clearing it first makes this a
// reset and not an addition. The four ranges are ASCII, Hangul Jamo (U+1100 to U+11FF), Hangul
// Compatibility Jamo (U+3130 to U+318F) and the Hangul syllables block (U+AC00 to U+D7AF), both
// ends included.
void SetWhitelist() {
  MirrelString::ClearValidateData();
  MirrelString::AddValidateDataRange(0, 127);
  MirrelString::AddValidateDataRange(4352, 4607);
  MirrelString::AddValidateDataRange(12592, 12687);
  MirrelString::AddValidateDataRange(44032, 55215);
}

// A world whose string table holds the client messages the checks show, with the toasts of
// the control manager collected.
class TextChecks : public ::testing::Test {
 protected:
  TextChecks() : w(std::filesystem::path{}) {}

  // The string table is put in place before the data manager is asked for, and the assertion on
  // binitial ends the test early if the manager did not load. The whitelist comes last, so each
  // test starts from the same four ranges whatever ran before.
  void SetUp() override {
    KVTDataManager::ResetClassSettings();
    w->assets().SetText("String",
                        "Category\tKey\tKOR\tENG\n"
                        "clientMsg\t1\tmsg-characters\tmsg-characters\n"
                        "clientMsg\t16\tmsg-spaces\tmsg-spaces\n"
                        "clientMsg\t37\tmsg-blocked\tmsg-blocked\n"
                        "clientMsg\t38\tmsg-unblocked\tmsg-unblocked\n"
                        "player\t1234\tKim Player\tKim Player\n");
    KVTTutorialManager::inst();
    dm = KVTDataManager::inst();
    ASSERT_TRUE(dm->binitial);
    SetWhitelist();
    // The shell trace carries other lines too, so only those with the prefix are kept, and
    // substr(7) cuts off the seven characters of "toast: ". The lambda holds this fixture's
    // pointer, which is why TearDown has to clear the hook.
    KVTShellTrace::hook = [this](const std::string& line) {
      if (line.starts_with("toast: ")) toasts.push_back(line.substr(7));
    };
  }
  // Both the hook and the whitelist outlive the fixture. A hook left set would write into a
  // destroyed toasts vector, and a changed whitelist would alter the results of later tests.
  void TearDown() override {
    KVTShellTrace::hook = nullptr;
    SetWhitelist();
  }

  TestWorld w;
  KVTDataManager* dm = nullptr;
  std::vector<std::string> toasts;
};

// One call of IsValidString with its expected outcome. The expected return value is not stored, as
// it follows from toast and text together.
struct CheckCase {
  std::u16string text;
  bool isName;
  bool isCard;
  const char* toast;  // nullptr: passes (or fails silently when the text is empty)
};

TEST_F(TextChecks, IsValidStringFollowsTheWhitelistForbiddenSetsAndSpaceRules) {
  // The name rows walk the limits of each rule. U+D7AF is the last code of the fourth range and
  // passes, while U+D7B0 just after it fails. U+1200 is 4608, one past the second range. The emoji
  // lies far above all four ranges, so it fails as a name but passes as a player name or as free
  // text.
  const CheckCase cases[] = {
      {u"", true, false, nullptr},
      {u"", false, false, nullptr},
      {u"AB", true, false, nullptr},
      {u"A B", true, false, nullptr},
      {u"A B C1", true, false, nullptr},
      {u"A  B", true, false, "msg-spaces"},
      {u" AB", true, false, "msg-spaces"},
      {u"AB ", true, false, "msg-spaces"},
      {u" ", true, false, "msg-spaces"},
      {u" :", true, false, "msg-spaces"},  // checked in order: the leading space first
      {u"A:B", true, false, "msg-characters"},
      {u"A+B", true, false, "msg-characters"},
      {u"Caf\u00E9", true, false, "msg-characters"},  // above 127, outside Hangul
      {u"\uD55C\uAE00 \u1100\u11FF\u3131\uD7AF", true, false, nullptr},
      {u"\uD7B0", true, false, "msg-characters"},
      {u"\u1200", true, false, "msg-characters"},
      {u"A\U0001F600", true, false, "msg-characters"},
      // player names skip the whitelist only
      {u"Caf\u00E9", true, true, nullptr},
      {u"A\U0001F600", true, true, nullptr},
      {u"A:B", true, true, "msg-characters"},
      {u"A  B", true, true, "msg-spaces"},
      // free texts
      {u"a:b+c-d<e>[f]", false, false, nullptr},
      {u"  two  spaces  ", false, false, nullptr},
      {u"Caf\u00E9 \U0001F600", false, false, nullptr},
      {u"{x", false, false, "msg-characters"},
      {u"x}", false, false, "msg-characters"},
      {u"a\\b", false, false, "msg-characters"},
      {u"say \"hi\"", false, false, "msg-characters"},
  };
  for (const auto& c : cases) {
    // Toasts pile up over the whole test, so they are emptied for each row to compare only what
    // this call showed.
    toasts.clear();
    const bool ok = KVTGlobal::IsValidString(c.text, c.isName, c.isCard);
    const auto label = engine::text::ToUtf8(c.text) + (c.isName ? " name" : " text") + (c.isCard ? " card" : "");
    // Empty text is the one input that returns false without a toast, so a null toast alone does
    // not mean success.
    EXPECT_EQ(ok, c.toast == nullptr && !c.text.empty()) << label;
    if (c.toast) {
      // Comparing the whole vector also proves that a text breaking two rules, such as " :", shows
      // one message and not two.
      EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << label;
    } else {
      EXPECT_TRUE(toasts.empty()) << label;
    }
  }
}

TEST_F(TextChecks, EveryCharacterOfTheNameSetFailsANameOnly) {
  // Each character stands between two letters, so no space rule can apply and a refusal must come
  // from the character itself. All eleven are ASCII and so inside the whitelist, which leaves the
  // forbidden set as the only reason to fail.
  for (const char16_t ch : std::u16string(u"\"+-:<>[\\]{}")) {
    const std::u16string text = std::u16string(u"A") + ch + u"B";
    EXPECT_FALSE(KVTGlobal::IsValidString(text, true, false)) << engine::text::ToUtf8(text);
    // The free-text set is a subset of the name set: the quote, the backslash and the two braces.
    // The other seven, such as "+" in "A+B", are refused in a name but accepted in a text.
    const bool freeTextForbidden = ch == u'"' || ch == u'\\' || ch == u'{' || ch == u'}';
    EXPECT_EQ(KVTGlobal::IsValidString(text, false, false), !freeTextForbidden) << engine::text::ToUtf8(text);
  }
}

TEST_F(TextChecks, BeforeTheRangesAreAddedEveryNameCharacterIsRejected) {
  // SetUp has already filled the list, so it is emptied again here. With no range to match, even
  // "A" is refused, which means names can be checked only after the ranges have been added.
  MirrelString::ClearValidateData();
  EXPECT_FALSE(MirrelString::isValidateCharacter('A'));
  EXPECT_FALSE(KVTGlobal::IsValidString(u"AB", true, false));
  EXPECT_EQ(toasts, std::vector<std::string>{"msg-characters"});
}

// This test does not use the fixture, so it sets the whitelist itself. The codes come in pairs
// around each limit, for example 4351 out and 4352 in, then 4607 in and 4608 out.
TEST(MirrelStringTest, RangesIncludeBothEndsAndExclusionsWin) {
  SetWhitelist();
  const std::pair<int, bool> cases[] = {{0, true},     {127, true},   {128, false},  {4351, false},
                                        {4352, true},  {4607, true},  {4608, false}, {12591, false},
                                        {12592, true}, {12687, true}, {44031, false}, {44032, true},
                                        {55215, true}, {55216, false}, {0x1F600, false}};
  for (const auto& [code, valid] : cases) EXPECT_EQ(MirrelString::isValidateCharacter(code), valid) << code;
  // "A" is 65 and still lies inside 0 to 127, so its refusal shows that the exclusion list beats a
  // matching range. "B" shows that nothing else in the range is affected.
  MirrelString::AddUnvalidateData('A');
  EXPECT_FALSE(MirrelString::isValidateCharacter('A'));
  EXPECT_TRUE(MirrelString::isValidateCharacter('B'));
  // Clearing must empty the exclusions as well as the ranges. Otherwise the "A" excluded above
  // would stay refused after the next SetWhitelist.
  MirrelString::ClearValidateData();
  EXPECT_TRUE(MirrelString::charactorUnvalidateDataList.empty());
  EXPECT_TRUE(MirrelString::charactorValidateRangeDataList.empty());
  SetWhitelist();
}

TEST(MirrelStringTest, RemoveUnvalidatedCharactersTreatsSurrogatePairsAsOne) {
  SetWhitelist();
  // The emoji is two UTF-16 units but is tested as the single code 0x1F600, so both halves go
  // together. The accented letter is 233 and falls in the gap after 127, while U+3131 is 12593 and
  // stays.
  EXPECT_EQ(MirrelString::RemoveUnvalidatedCharacters(u"A\uD55C\U0001F600B\u00E9\u3131"), u"A\uD55CB\u3131");
  const std::u16string lone = {u'A', 0xD83D, u'B', 0xDE00};  // lone high and low surrogates
  EXPECT_EQ(MirrelString::RemoveUnvalidatedCharacters(lone), u"AB");
  // With this range added, 0x1F600 passes as a whole pair, while 0x1F680 is past 0x1F64F and is
  // still removed. Testing the halves one by one would have dropped both.
  MirrelString::AddValidateDataRange(0x1F600, 0x1F64F);
  EXPECT_EQ(MirrelString::RemoveUnvalidatedCharacters(u"x\U0001F600\U0001F680"), u"x\U0001F600");
  SetWhitelist();
}

// The rows sit on the edges of each set, such as "@" and "[" on either side of the capitals.
// IsKorean is narrower than the whitelist: it ends at U+D7A3, so U+D7A4 is not Korean here
// although a name may contain it. The wide space U+3000 does not count as blank.
TEST(CharacterTests, MatchTheirSets) {
  struct Case {
    char16_t ch;
    bool blank, english, numeric, korean, freeForbidden, nameForbidden;
  } cases[] = {
      {u' ', true, false, false, false, false, false},   {u'A', false, true, false, false, false, false},
      {u'Z', false, true, false, false, false, false},   {u'a', false, true, false, false, false, false},
      {u'z', false, true, false, false, false, false},   {u'@', false, false, false, false, false, false},
      {u'[', false, false, false, false, false, true},   {u'`', false, false, false, false, false, false},
      {u'0', false, false, true, false, false, false},   {u'9', false, false, true, false, false, false},
      {u'\u3130', false, false, false, true, false, false}, {u'\u318F', false, false, false, true, false, false},
      {u'\uAC00', false, false, false, true, false, false}, {u'\uD7A3', false, false, false, true, false, false},
      {u'\uD7A4', false, false, false, false, false, false}, {u'\u3000', false, false, false, false, false, false},
      {u'"', false, false, false, false, true, true},    {u'\\', false, false, false, false, true, true},
      {u'{', false, false, false, false, true, true},    {u'}', false, false, false, false, true, true},
      {u'-', false, false, false, false, false, true},   {u':', false, false, false, false, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KVTGlobal::IsBlank(c.ch), c.blank) << int(c.ch);
    EXPECT_EQ(KVTGlobal::IsEnglish(c.ch), c.english) << int(c.ch);
    EXPECT_EQ(KVTGlobal::IsNumeric(c.ch), c.numeric) << int(c.ch);
    EXPECT_EQ(KVTGlobal::IsKorean(c.ch), c.korean) << int(c.ch);
    EXPECT_EQ(KVTGlobal::IsUnavailableChar(c.ch), c.freeForbidden) << int(c.ch);
    EXPECT_EQ(KVTGlobal::IsUnavailableCharByName(c.ch), c.nameForbidden) << int(c.ch);
  }
}

TEST(CutStringByLimitCountTest, WeighsWideCharactersTwice) {
  struct Case {
    std::u16string text;
    int limit;
    std::u16string before;
    bool cut;
    std::u16string after;
  } cases[] = {
      {u"\uD55C\uAE00", 3, u"", true, u"\uD55C"},
      {u"\uD55C\uAE00", 4, u"", false, u"\uD55C\uAE00"},
      {u"abcd", 3, u"", true, u"abc"},
      {u"abc", 3, u"", false, u"abc"},
      {u"a\u00E9b", 2, u"", true, u"a"},
      {std::u16string(u"ab\0\0c", 5), 3, u"", false, std::u16string(u"ab\0\0c", 5)},  // code 0 weighs nothing
      {u"ab", 5, u"x", false, u"xab"},  // appends to what the caller passed
      {u"", 0, u"", false, u""},
  };
  for (auto& c : cases) {
    // The output starts with the caller's text because the function appends to it. That text does
    // not count towards the limit.
    std::u16string out = c.before;
    EXPECT_EQ(KVTGlobal::CutStringByLimitCount(c.text, c.limit, out), c.cut) << engine::text::ToUtf8(c.text);
    EXPECT_EQ(out, c.after) << engine::text::ToUtf8(c.text);
  }
}

TEST_F(TextChecks, RealPlayerCardNameFallsBackToTheBasePlayersText) {
  // With no name of its own, card 31234 takes the text of player 1234 from the table in SetUp. A
  // name that is passed in wins over the table.
  EXPECT_EQ(KVTGlobal::GetRealPlayerCardName(u"", 31234), u"Kim Player");
  EXPECT_EQ(KVTGlobal::GetRealPlayerCardName(u"Own Name", 31234), u"Own Name");
  EXPECT_EQ(KVTGlobal::GetBaseLicense(51234), 1234);
}

TEST_F(TextChecks, ChatFilteringMasksListedWords) {
  const std::u16string mask = u"(*\uFF40\u0434\u00B4)";
  ASSERT_EQ(mask.size(), 6u);
  // The empty word stands first on purpose. It would match at every position, so it has to be
  // passed over without ending the search for the words after it.
  dm->m_listFilter = std::vector<std::u16string>{u"", u"bad", u"\uB098\uC068"};
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"a bad day", u"a " + mask + u" day"},
      {u"bad, bad", mask + u", " + mask},
      {u"\uB098\uC068 \uB9D0", mask + u" \uB9D0"},
      {u"fine words", u"fine words"},
      {u"a BAD day", u"a BAD day"},  // found in lower case, but only the listed form is replaced
      {u"", u""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(dm->ChatFiltering(in), out) << engine::text::ToUtf8(in);
  // The mask holds "*": a word is replaced in one pass, so the mask it puts in is not searched again.
  dm->m_listFilter = std::vector<std::u16string>{u"*"};
  EXPECT_EQ(dm->ChatFiltering(u"x*y*"), u"x" + mask + u"y" + mask);
}

TEST_F(TextChecks, ChatFilteringWithOnlyAnEmptyWordOrNoListChangesNothing) {
  dm->m_listFilter = std::vector<std::u16string>{u""};
  EXPECT_EQ(dm->ChatFiltering(u"anything at all"), u"anything at all");
  // A list that was never set is a different state from a list holding only an empty word, and
  // both must return the text as it came.
  dm->m_listFilter.reset();
  EXPECT_EQ(dm->ChatFiltering(u"anything at all"), u"anything at all");
}

TEST_F(TextChecks, TogglingABlockedClubShowsAddedThenRemoved) {
  // The same call both adds and removes: the first finds no entry and shows message 37, the second
  // finds the entry and shows 38. The map ends empty, so no trace of the club is left.
  dm->SetCutout(u"Rival FC");
  dm->SetCutout(u"Rival FC");
  EXPECT_EQ(toasts, (std::vector<std::string>{"msg-blocked", "msg-unblocked"}));
  EXPECT_TRUE(dm->m_mapCutout.Empty());
}

}  // namespace
