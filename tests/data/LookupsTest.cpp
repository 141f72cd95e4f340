// Lookups by id with their fallbacks, the derived lists, and the colour palettes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TablesFixture.h"
#include "data/KVTColorManager.h"
#include "data/KVTDataManager.h"
#include "engine/text/Text.h"

namespace {

using kvt::test::Lines;
using kvt::test::TablesWorld;

// Googletest builds a new fixture object for each test, so a test may change what it holds without
// touching the next one. The tables are small enough to work out each expected value by hand.
class Lookups : public ::testing::Test {
 protected:
  // The first line of each table, "h", stands for the header line and is not a row; fields are
  // split by tabs. Row order matters: ids such as 10001 before 10000 are out of order on purpose,
  // so that file order and id order give different lists.
  Lookups()
      : t({
            {"Player", Lines({"h", "30012\t1\tOrin Talvek\t0\t4", "10012\t2\tOrin Talvek"})},
            {"PlayerLevel", Lines({"h", "1\t0\t0", "2\t120\t180"})},
            {"Emblem", Lines({"h", "1\t3\tEmblem_Pattern_03\t5\trel\tscr"})},
            {"NationCode", Lines({"h", "UK\tUnknown land", "KOR\tKorea", "jpn\tJapan"})},
            {"Reward_VIP", Lines({"h", "0\t0\tNull", "1\t0\tb1", "2\t100\tb2", "3\t500\tb3"})},
            {"StarterDeck", Lines({"h", "0\t1\t30000", "1\t1\t10001", "2\t3\t30000", "3\t4\t30001", "4\t2\t29999",
                                   "5\t1\t40002", "6\t2\t10003"})},
            {"Reward_Infinity", Lines({"h", "1\tfirst", "2\tsecond", "2\tthird"})},
            {"Item", Lines({"h", "9999\tm\t0\tSP", "10001\tm\t1\tcard", "5\tm\t0\tMP", "10000\tm\t1\tcard"})},
            {"Reward_Daily", Lines({"h", "0\t1\t1", "2\t5\t10", "1\t6\t20"})},
        }),
        dm(t.Start()) {}

  // Must stay declared before dm: members are initialised in declaration order, and dm is bound to
  // what t.Start() returns.
  TablesWorld t;
  KVTDataManager& dm;
};

TEST_F(Lookups, AMissingIdGivesTheZeroedRecord) {
  // 99999 has no row. The result is a record rather than a pointer, so callers tell a miss by iID
  // being 0.
  const sDataPlayer missing = dm.GetPlayer(99999);
  EXPECT_EQ(missing.iID, 0);
  EXPECT_EQ(missing.szName, u"");
  EXPECT_EQ(missing.iAttack + missing.iDefense + missing.iGoalKeeper, 0);
  EXPECT_EQ(dm.GetPlayer(30012).szName, u"Orin Talvek");
  // 10012 and 30012 both end in 12, yet 12 alone finds neither: the lookup does not take the
  // licence apart.
  EXPECT_EQ(dm.GetPlayer(12).iID, 0) << "looked up by the full licence";

  // Every plain lookup over tables this fixture leaves empty.
  EXPECT_EQ(dm.GetMission(1), sDataMission{});
  EXPECT_EQ(dm.GetTraingCamp(1), sDataTraining{});
  EXPECT_EQ(dm.GetInfinityData(11), sDataInfinity{});
  EXPECT_EQ(dm.GetPackageItem(1), sDataPackageItem{});
  EXPECT_EQ(dm.GetShopItem(1), sDataShopItem{});
  EXPECT_EQ(dm.GetClubLevel(1), sDataClubLevel{});
  EXPECT_EQ(dm.GetSocial(1), sDataSocial{});
  EXPECT_EQ(dm.GetPlayerSkill(1), sDataPlayerSkill{});
  EXPECT_EQ(dm.GetPlayerCustume(1), sDataPlayerCustume{});
  EXPECT_EQ(dm.GetUniformSet(1), sDataUniformSet{});
  EXPECT_EQ(dm.GetUniformParts(1), sDataUniformParts{});
  EXPECT_EQ(dm.GetAMatch_Player(1), sDataAMatch_Player{});
  // The array fields have no elements in this record, so code that indexes them has to check the
  // size first.
  const sDataAMatch_Coach coach = dm.GetAMatch_Coach(1);
  EXPECT_TRUE(coach.iPlayer.empty()) << "a zeroed record's arrays have no elements";
  EXPECT_EQ(dm.GetAssociationLevel(1), sDataAssociationLevel{});
  EXPECT_TRUE(dm.GetAssociationBuildingLevel(1).iParam.empty());
  EXPECT_TRUE(dm.GetAssociationBuildingBuffFund(1).iParam.empty());
}

TEST_F(Lookups, ALookupHandsOutACopy) {
  // Writing to the returned record leaves the table as it was, which the second lookup shows.
  sDataPlayer copy = dm.GetPlayer(30012);
  copy.szName = u"changed";
  EXPECT_EQ(dm.GetPlayer(30012).szName, u"Orin Talvek");
}

TEST_F(Lookups, ExperienceNeededDependsOnTheCardType) {
  struct Case {
    int level, cardType, need;
  };
  // The row of level 2 holds 120 and 180. Card type 1 reads the first, type 2 the second, and the
  // other types tried give 0. Level 3 has no row, so it gives 0 for both types.
  for (const Case& c : {Case{2, 1, 120}, Case{2, 2, 180}, Case{2, 11, 0}, Case{2, 12, 0}, Case{2, 0, 0},
                        Case{3, 1, 0}, Case{3, 2, 0}})
    EXPECT_EQ(dm.GetPlayerLevel(c.level, c.cardType), c.need) << c.level << "/" << c.cardType;
}

TEST_F(Lookups, AMissingEmblemGivesTheDefaultEmblem) {
  // The emblem is found by two numbers together, here the first two columns of the row, 1 and 3.
  EXPECT_EQ(dm.GetEmblemData(1, 3).szSpriteName, u"Emblem_Pattern_03");
  EXPECT_EQ(dm.GetEmblemData(1, 3).iParam, 5);
  // Unlike the other lookups, a miss here does not give zeroes: the record has 10 as its second
  // value and "None" as its texts.
  const sDataEmblem def = dm.GetEmblemData(0, 999);
  EXPECT_EQ(def, (sDataEmblem{0, 10, u"None", 0, u"None", u""}));
}

TEST_F(Lookups, NationCodesAreLookedUpUpperCased) {
  struct Case {
    std::u16string code, wantCode, wantName;
  };
  // Only the code passed in is upper-cased, not the stored one, so "jpn" is searched as "JPN" and
  // misses the row "jpn". The row UK is named "Unknown land" so that it can be told from the
  // fallback record, which has the same code but the name "Unknown".
  for (const Case& c : {Case{u"KOR", u"KOR", u"Korea"}, Case{u"kor", u"KOR", u"Korea"}, Case{u"Kor", u"KOR", u"Korea"},
                        Case{u"", u"UK", u"Unknown land"},  // an empty code looks up "UK"
                        Case{u"jpn", u"UK", u"Unknown"},    // written in lower case in the asset: never found
                        Case{u"ZZZ", u"UK", u"Unknown"}}) {
    const sDataNationCode n = dm.GetNationCode(c.code);
    EXPECT_EQ(n.szCode, c.wantCode) << engine::text::ToUtf8(c.code);
    EXPECT_EQ(n.szName, c.wantName) << engine::text::ToUtf8(c.code);
  }
}

TEST_F(Lookups, VipLevelIsTheLastOneThePointsReach) {
  struct Case {
    int points, level;
  };
  // Levels 0 and 1 both start at 0 points, so 0 points give the later one, 1. 99 stays below the
  // 100 of level 2, and 100 reaches it exactly. -1 reaches no row and gives level 0 from the
  // zeroed record.
  for (const Case& c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{499, 2}, Case{500, 3}, Case{10000, 3}, Case{-1, 0}})
    EXPECT_EQ(dm.GetShopVIPPoint(c.points).iLevel, c.level) << c.points;
}

TEST(VipPoints, BelowTheFirstLevelGiveTheZeroedRecord) {
  // This table has no level that starts at 0, so 50 points lie below its first threshold of 100.
  TablesWorld t({{"Reward_VIP", Lines({"h", "1\t100", "2\t500"})}});
  EXPECT_EQ(t.Start().GetShopVIPPoint(50), sDataVIP{});
  EXPECT_EQ(t.Start().GetShopVIPPoint(100).iLevel, 1);
}

TEST_F(Lookups, DerivedListsSelectInFileOrder) {
  // Takes one field out of each row through a pointer to member, so lists of different record
  // types can be compared as plain numbers.
  auto ids = [](const auto& rows, auto field) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r.*field);
    return out;
  };
  // 9999 and 5 are left out, and 10001 stays ahead of 10000 because the list is not sorted by id.
  EXPECT_EQ(ids(dm.GetShopList(), &sDataItem::iID), (std::vector<int>{10001, 10000}));
  // Level 0 is in the table but not in this list.
  EXPECT_EQ(ids(dm.GetShopVIPList(), &sDataVIP::iLevel), (std::vector<int>{1, 2, 3}));
  // Day 0 is dropped, and 2 comes before 1 as in the asset.
  EXPECT_EQ(ids(dm.GetDailyList(), &sDataDaily::iID), (std::vector<int>{2, 1}));
  // Rows 0, 1 and 5 belong to set 1; row 0 is the one skipped.
  EXPECT_EQ(ids(dm.GetStarterSet(1), &sDataStarter::iID), (std::vector<int>{1, 5})) << "id 0 is never listed";
  EXPECT_EQ(ids(dm.GetStarterSet(2), &sDataStarter::iID), (std::vector<int>{4, 6}));
  EXPECT_TRUE(dm.GetStarterSet(9).empty());
  // Set 3 or less and licence 30000 or more; set 4 and licence 29999 are dropped.
  EXPECT_EQ(ids(dm.GetStarterAceCard(), &sDataStarter::iID), (std::vector<int>{2, 5}));
}

TEST_F(Lookups, InfinityGroupRewardIsTheFirstRowOfTheGroup) {
  // Group 2 has the rows "second" and "third"; the earlier one wins. Group 7 has no row and gives
  // the zeroed record.
  EXPECT_EQ(dm.GetInfinityGroupReward(2).szKeyGroupName, u"second");
  EXPECT_EQ(dm.GetInfinityGroupReward(7), sDataInfinityReward{});
}

TEST(ColorManager, PaletteLookupsFallBackToWhiteOutsideThePalette) {
  kvt::test::TestWorld w("");
  KVTColorManager* colors = KVTColorManager::inst();
  ASSERT_NE(colors, nullptr);
  EXPECT_EQ(colors->sceneObject()->name(), "KVTColorManager");
  // Short palettes with known colours replace the starting ones, so the first index outside each
  // is easy to see: 2 for the emblems, 1 for the uniforms.
  colors->mEmblemColors = {{0.1f, 0.2f, 0.3f, 1}, {0.4f, 0.5f, 0.6f, 1}};
  colors->mUniformColors = {{0, 0, 1, 1}};
  colors->mCustumeColors = {{0, 1, 0, 1}};
  colors->m2DTeamColors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
  colors->mEquipItemTypeColors = {{0.5f, 0.5f, 0.5f, 1}, {0, 1, 1, 1}};

  using Get = engine::Color (KVTColorManager::*)(int) const;
  struct Case {
    Get get;
    int index;
    engine::Color want;
  };
  const engine::Color white = engine::Color::White();
  // Each case carries the getter as a pointer to member, so one loop covers five palettes. For the
  // emblems, 1 is the last valid index, while 2 and -1 lie just outside at either end or below.
  for (const Case& c : {Case{&KVTColorManager::GetEmblemColor, 1, {0.4f, 0.5f, 0.6f, 1}},
                        Case{&KVTColorManager::GetEmblemColor, 2, white},  // the palette's length
                        Case{&KVTColorManager::GetEmblemColor, -1, white},
                        Case{&KVTColorManager::GetUniformColor, 0, {0, 0, 1, 1}},
                        Case{&KVTColorManager::GetUniformColor, 1, white},
                        Case{&KVTColorManager::GetCustumeColor, 0, {0, 1, 0, 1}},
                        Case{&KVTColorManager::GetCustumeColor, 5, white},
                        Case{&KVTColorManager::Get2DTeamColor, 1, {0, 0, 1, 1}},
                        Case{&KVTColorManager::GetEquipItemTypeColors, 1, {0, 1, 1, 1}}})
    EXPECT_EQ((colors->*c.get)(c.index), c.want) << c.index;
}

TEST(ColorManager, StartsWithPalettesForTheAppearanceTables) {
  kvt::test::TestWorld w("");
  const KVTColorManager* colors = KVTColorManager::inst();
  // Names and colours are separate lists that must keep the same length, so an entry added to one
  // needs its partner in the other.
  EXPECT_EQ(colors->mUniformNames.size(), colors->mUniformColors.size());
  EXPECT_EQ(colors->mCustumeNames.size(), colors->mCustumeColors.size());
  EXPECT_EQ(colors->mEmblemNames.size(), colors->mEmblemColors.size());
  EXPECT_EQ(colors->m2DTeamColors.size(), 2u);
  EXPECT_FALSE(colors->mEquipItemTypeColors.empty());
}

}  // namespace
