// The resume file's line: written from a match, read back, and the lines that are no match.
#include <gtest/gtest.h>

#include "engine/text/Text.h"
#include "live/KVTCurrentMatchFile.h"

namespace kvt::test {
namespace {

using F = KVTCurrentMatchFile;

// Builds sample matches, writes them as one comma-separated line with Format and checks what Parse
// makes of that line. A line has the match id, type, club id, name, emblem and record count N,
// then 15 statistics for each side and three fields for each record, so 36 + 3 * N fields in all.
// Parse gives an empty optional when the count or a field does not fit.
F::sCurrentMatch Sample(std::u16string name, int records) {
  F::sCurrentMatch m;
  m.nMatchResultID = 4501;
  m.eMatchType = eKVTMatchType::Friendly;
  m.iClubID = 555;
  m.szName = std::move(name);
  m.iEmblem = 1203;
  for (size_t s = 0; s < 15; ++s) {
    // The sides use different ranges, 0 to 14 and 100 to 114, so swapped or shifted statistics
    // would show.
    m.stats[0][s] = static_cast<int32_t>(s);
    m.stats[1][s] = static_cast<int32_t>(100 + s);
  }
  // The three lists grow together, one entry each per record; record 1 is player 7001 with goal 1
  // and assist 1.
  for (int j = 0; j < records; ++j) {
    m.listRecordPlayerID.push_back(7000 + j);
    m.listRecordGoal.push_back(j % 2);
    m.listRecordAssist.push_back(j % 3);
  }
  return m;
}

// Written out by hand, so the expected text does not depend on the code under test. It has to
// match the values in Sample.
std::u16string Stats() {
  return u"0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,100,101,102,103,104,105,106,107,108,109,110,111,112,113,114";
}

TEST(LiveResultFile, AMatchWithoutRecordsIsThirtySixFieldsAndReadsBack) {
  const std::u16string line = F::Format(Sample(u"Rivals", 0));
  EXPECT_EQ(line, u"4501,2,555,Rivals,1203,0," + Stats());
  // Six leading fields and 30 statistics; the count of 0 is still written.
  EXPECT_EQ(engine::text::Split(line, u',').size(), 36u);
  const auto back = F::Parse(line);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->nMatchResultID, 4501);
  EXPECT_EQ(back->eMatchType, eKVTMatchType::Friendly);
  EXPECT_EQ(back->iClubID, 555);
  EXPECT_EQ(back->szName, u"Rivals");
  EXPECT_EQ(back->iEmblem, 1203);
  EXPECT_EQ(back->stats, Sample(u"", 0).stats);
  EXPECT_TRUE(back->listRecordPlayerID.empty());
}

TEST(LiveResultFile, RecordsAndNegativeValuesReadBackUnchanged) {
  F::sCurrentMatch m = Sample(u"Rivals", 2);
  m.nMatchResultID = -7;
  m.stats[1][0] = -3;
  m.listRecordPlayerID[1] = -9;
  const std::u16string line = F::Format(m);
  // Each record's three values stand together, 7000,0,0 and then -9,1,1, rather than list after
  // list.
  EXPECT_EQ(line, u"-7,2,555,Rivals,1203,2,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,-3,101,102,103,104,105,106,107,108,109,"
                  u"110,111,112,113,114,7000,0,0,-9,1,1");
  const auto back = F::Parse(line);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->nMatchResultID, -7);
  EXPECT_EQ(back->stats[1][0], -3);
  EXPECT_EQ(back->listRecordPlayerID, (std::vector<int32_t>{7000, -9}));
  EXPECT_EQ(back->listRecordGoal, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(back->listRecordAssist, (std::vector<int32_t>{0, 1}));
}

// A comma kept in the name would shift every later field, and a line break would split the line.
// The cut is made at whichever comes first.
TEST(LiveResultFile, ANameIsCutBeforeACommaOrALineBreak) {
  for (const std::u16string name : {u"Red, Blue", u"Red\nBlue", u"Red\r\nBlue,x", u"Red"}) {
    const std::u16string line = F::Format(Sample(name, 1));
    EXPECT_EQ(line, u"4501,2,555,Red,1203,1," + Stats() + u",7000,0,0");
    const auto back = F::Parse(line);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->szName, u"Red");
    EXPECT_EQ(back->listRecordPlayerID, std::vector<int32_t>{7000});
  }
}

TEST(LiveResultFile, LinesThatAreNoMatch) {
  const std::u16string head = u"4501,2,555,Red,1203,";
  struct Case {
    const char* what;
    std::u16string line;
  };
  // Each line breaks one rule. In "short" the last statistic is cut off, leaving 35 fields; in "a
  // record missing" N is 2 but only one record follows, 39 fields instead of 42.
  const Case cases[] = {
      {"empty", u""},
      {"a single value", u"4501"},
      {"short", head + u"0," + Stats().substr(0, Stats().rfind(u','))},
      {"a record missing", head + u"2," + Stats() + u",7000,0,0"},
      {"a field too many", head + u"0," + Stats() + u",1"},
      {"a statistic not a number", head + u"0," + engine::text::Replace(Stats(), u"107", u"1x7")},
      {"an id not a number", u"45a1,2,555,Red,1203,0," + Stats()},
      {"an empty number", u"4501,,555,Red,1203,0," + Stats()},
      {"a fraction", u"4501,2,555,Red,1203.5,0," + Stats()},
      {"N = 19", head + u"19," + Stats() + [] {
         std::u16string r;
         // All 19 records are complete, so the field count agrees with N and only the limit can
         // reject the line.
         for (int j = 0; j < 19; ++j) r += u",1,0,0";
         return r;
       }()},
      {"N = -1", head + u"-1," + Stats()},
      {"an unknown match type", u"4501,9,555,Red,1203,0," + Stats()},
  };
  for (const Case& c : cases) EXPECT_FALSE(F::Parse(c.line).has_value()) << c.what;
  // N = 18 is the most there can be.
  std::u16string full = head + u"18," + Stats();
  // 18 records make 36 + 54 = 90 fields.
  for (int j = 0; j < 18; ++j) full += u",1,0,0";
  EXPECT_TRUE(F::Parse(full).has_value());
}

}  // namespace
}  // namespace kvt::test
