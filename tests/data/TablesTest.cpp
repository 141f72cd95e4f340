// The game-data table readers: column mapping, containers, the creation step's abort on a
// repeated key, missing assets and malformed rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TablesFixture.h"
#include "data/KVTDataManager.h"
#include "engine/text/Text.h"

namespace {

using kvt::test::Lines;
using kvt::test::TablesWorld;

// A row of `n` tab-separated fields, field c being `make(c)`.
template <class F>
std::string Row(int n, F&& make) {
  // The tab goes in front of a field, except for the first, so n fields give n - 1 tabs and no
  // trailing one; a trailing tab would add an empty column. `make` has to return a std::string,
  // since two character pointers can't be joined with +.
  std::string row;
  for (int c = 0; c < n; ++c) row += (c ? "\t" : "") + make(c);
  return row;
}
// The field in column c is base + c, so Numbered(3, 900) is "900\t901\t902". A value that lands in
// the wrong record field therefore tells which column it was read from.
std::string Numbered(int n, int base) {
  return Row(n, [&](int c) { return std::to_string(base + c); });
}

// One world holds eight tables whose cell values are tied to their column, so a shifted or swapped
// column shows up as a wrong value and not just as a missing row.
TEST(TableReaders, MapEveryColumnToItsField) {
  // In the Player text a // line, a blank line and a header made of numbers come before the data.
  // The header would parse as a row of key 900 if it were not dropped. In the data row,
  // Numbered(19, 3) starts at column 3, so each number there equals its column index.
  TablesWorld t({
      {"Player", Lines({"// base players", "", Numbered(22, 900), "30007\t1\tTesso Varn\t" + Numbered(19, 3)})},
      // Column 1 is a memo the record drops; columns 11 and 12 are floats.
      {"Item", Lines({"header", "10001\tmemo\t2\tcard\tkName\tkD1\tkD2\t7\t8\tGP\t300\t4.99\t60000.5\t1\t2\t3\t4\t5\t6"})},
      {"Reward_TalvoLeague", Lines({"header", Row(16, [](int c) { return "t" + std::to_string(c); })})},
      {"Reward_Infinity", Lines({"header", "3\t" + Row(22, [](int c) { return "i" + std::to_string(c + 1); })})},
      {"UniformSet", Lines({"header", "4\t1\t101\t202\t303\t404\trel\tscr\tsub\tsubscr\tdebug"})},
      {"AMatch_Coach", Lines({"header", "5\tNull\t3\t2\t1\t4\t9\t" + Numbered(11, 2001)})},
      {"Emblem", Lines({"header", "2\t7\tEmblem_A\t3\ttitle\tscript"})},
      {"NationCode", Lines({"header", "KOR\tKorea"})},
  });
  // The texts have to be in place before this call, because the creation step reads the tables
  // here.
  KVTDataManager& dm = t.Start();
  ASSERT_TRUE(dm.binitial);

  ASSERT_EQ(dm.m_mapPlayer.Count(), 1u) << "the first field line is the header";
  const sDataPlayer p = dm.GetPlayer(30007);
  EXPECT_EQ(p.iID, 30007);
  EXPECT_EQ(p.iType, 1);
  EXPECT_EQ(p.szName, u"Tesso Varn");
  // Columns 3 to 21 in order, each expected to hold its own index. A new field in the middle of
  // the record shifts the ones after it, in this list and in the row above.
  EXPECT_EQ(std::vector<int>({p.iRetire, p.iNation, p.iLevel, p.iNo, p.iHeight, p.iWeight, p.iAge, p.iPosition,
                              p.iRace, p.iAttack, p.iDefense, p.iDribble, p.iPass, p.iStr, p.iTech, p.iTeam,
                              p.iGoalKeeper, p.iCollectionRewardID, p.iCollectionRewardCount}),
            std::vector<int>({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));

  const sDataItem it = dm.GetItem(10001);
  EXPECT_EQ(it.iType, 2);
  EXPECT_EQ(it.szKeyType, u"card");
  EXPECT_EQ(it.szKeyName, u"kName");
  EXPECT_EQ(it.szKeyDes1, u"kD1");
  EXPECT_EQ(it.szKeyDes2, u"kD2");
  EXPECT_EQ(it.nShopCategory, 7);
  EXPECT_EQ(it.nShopIndex, 8);
  EXPECT_EQ(it.szKeyPay, u"GP");
  EXPECT_EQ(it.iPrice, 300);
  // 4.99 has no exact binary form, so the prices are compared with gtest's small float tolerance
  // and not for equality.
  EXPECT_FLOAT_EQ(it.fPriceUSD, 4.99f);
  EXPECT_FLOAT_EQ(it.fPriceIRI, 60000.5f);
  EXPECT_EQ(std::vector<int>({it.G1, it.G2, it.G3, it.G4, it.G5, it.G6}), std::vector<int>({1, 2, 3, 4, 5, 6}));

  ASSERT_EQ(dm.m_listTalvoLeague.size(), 1u);
  const sDataTalvoLeague& league = dm.m_listTalvoLeague[0];
  EXPECT_EQ(league.szKeyLeagueName, u"t0");
  // Column 0 is the league name, then come five groups of three columns: rank name, GP, SP. Group
  // r starts at column 1 + 3 * r, so the last rank (r = 4) is t13, with its GP in t14 and its SP
  // in t15.
  EXPECT_EQ(league.szRankName, (std::vector<std::u16string>{u"t1", u"t4", u"t7", u"t10", u"t13"}));
  EXPECT_EQ(league.szKeyRewardGP, (std::vector<std::u16string>{u"t2", u"t5", u"t8", u"t11", u"t14"}));
  EXPECT_EQ(league.szKeyRewardSP, (std::vector<std::u16string>{u"t3", u"t6", u"t9", u"t12", u"t15"}));

  // The key 3 takes column 0 and the texts start at i1, so "iK" sits in column K. After the group
  // name there are seven groups of three from column 2 on; the last one is i20, i21, i22, which
  // the two back() checks below pin down.
  const sDataInfinityReward group = dm.GetInfinityGroupReward(3);
  EXPECT_EQ(group.szKeyGroupName, u"i1");
  EXPECT_EQ(group.szRankName, (std::vector<std::u16string>{u"i2", u"i5", u"i8", u"i11", u"i14", u"i17", u"i20"}));
  EXPECT_EQ(group.szKeyReward1.back(), u"i21");
  EXPECT_EQ(group.szKeyReward2.back(), u"i22");

  const sDataUniformSet set = dm.GetUniformSet(4);
  EXPECT_EQ(set.iType, 1);
  EXPECT_EQ(set.iPartsIndex, (std::vector<int>{101, 202, 303, 404}));
  // Joining the five texts in column order checks them in one comparison; two swapped fields would
  // change the joined string.
  EXPECT_EQ(set.szReleaseTitle + set.szScript + set.szSubTitle + set.szSubScript + set.szDebugDesc,
            u"relscrsubsubscrdebug");

  // Column 1 holds the name key, here "Null", so the numbers start at column 2. The eleven player
  // ids follow in columns 7 to 17.
  const sDataAMatch_Coach coach = dm.GetAMatch_Coach(5);
  EXPECT_EQ(std::vector<int>({coach.iGrade, coach.iFMT, coach.iTacticsAtt, coach.iTacticsDef, coach.iUniformSet}),
            std::vector<int>({3, 2, 1, 4, 9}));
  EXPECT_EQ(coach.iPlayer.size(), 11u);
  EXPECT_EQ(coach.iPlayer.front(), 2001);
  EXPECT_EQ(coach.iPlayer.back(), 2011);

  // Here 2 * 1000 + 7 = 2007; the two columns are not kept as separate key parts.
  EXPECT_TRUE(dm.m_mapEmblem.ContainsKey(2007)) << "type * 1000 + index";
  // The table is keyed by an integer hash of the code text, so a lookup has to hash the text with
  // the same function first.
  EXPECT_TRUE(dm.m_mapNationCode.ContainsKey(engine::text::StringHash(u"KOR")));
}

// A text field holding a number, as that number (-1 when it is not one).
int N(const std::u16string& text) { return engine::text::ParseIntOr(text, -1); }
// Starting at 100 keeps the expected values apart from 0, which an unread number field holds, and
// from -1, which N returns for text that is no number. A column that was not read can't pass by
// chance.
constexpr int kKey = 100;

// The other tables: one row whose column c holds 100 + c (the key column 100), and for each
// table the column every field comes from, text fields included. Column 1 of ShopItem and
// PlayerCostume is dropped; column 1 of AMatch_Player is a name key.
TEST(TableReaders, EveryOtherRecordReadsItsColumns) {
  // `fields` must return its values in the same order as `fromColumn`, as the two are compared
  // position by position. It is a plain function pointer, so the lambdas below can't capture
  // anything; they can still use kKey because it lives at namespace scope.
  struct Case {
    const char* asset;
    int columns;
    std::vector<int> fromColumn;
    std::vector<int> (*fields)(const KVTDataManager&);
  };
  const Case cases[] = {
      {"Mission", 7, {0, 1, 2, 3, 4, 5, 6},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetMission(kKey);
         return std::vector<int>{r.iID,    N(r.szIconName), r.iReward,   r.iRewardCount,
                                 r.iCount, N(r.szDesc1),    N(r.szDesc2)};
       }},
      {"Training", 6, {0, 1, 2, 3, 4, 5},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetTraingCamp(kKey);
         return std::vector<int>{r.iID, r.iNation, r.iAdven, r.iPanal, r.iPerid, r.iPrice};
       }},
      {"Arcade", 5, {0, 1, 2, 3, 4},
       [](const KVTDataManager& dm) {
         const auto& r = dm.m_mapArcade.At(kKey);
         return std::vector<int>{r.iID, N(r.szTeamName), r.iLevel, r.SeedFormation, r.SeedPlayer};
       }},
      {"ArcadeMission", 8, {0, 1, 2, 3, 4, 5, 6, 7},
       [](const KVTDataManager& dm) {
         const auto& r = dm.m_mapArcadeMission.At(kKey);
         return std::vector<int>{r.iID,     r.iWin,        r.iScore, r.iPossetion, r.iShooting, r.iPassSuccessRate,
                                 r.iReward, r.iRewardCount};
       }},
      {"Infinity", 3, {0, 1, 2},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetInfinityData(kKey);
         return std::vector<int>{r.iID, r.iNation, r.iLevel};
       }},
      {"PackageItem", 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetPackageItem(kKey);
         return std::vector<int>{r.iID,    r.iBuyLimitCount, r.iItem1, r.iCount1, r.iItem2, r.iCount2,
                                 r.iItem3, r.iCount3,        r.iItem4, r.iCount4, r.iItem5, r.iCount5};
       }},
      {"ShopItem", 3, {0, 2},
       [](const KVTDataManager& dm) {
         // Two values from three columns: 100 and 102. A 101 here would mean the dropped column
         // had been read.
         const auto r = dm.GetShopItem(kKey);
         return std::vector<int>{r.iID, N(r.szTemplateName)};
       }},
      {"Reward_VIP", 5, {0, 1, 2, 3, 4},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetShopVIP(kKey);
         return std::vector<int>{r.iLevel, r.iNeedGP, N(r.szKeyBenefit1), N(r.szKeyBenefit1_Type), N(r.szKeyBenefit2)};
       }},
      {"Reward_Event", 5, {0, 1, 2, 3, 4},
       [](const KVTDataManager& dm) {
         const auto& r = dm.m_mapEvent.At(kKey);
         return std::vector<int>{r.iIndex, N(r.szRank), N(r.szKeyBenefit1), r.iKeyBenefit1, N(r.szKeyBenefit2)};
       }},
      {"Reward_WorldRanking", 4, {0, 1, 2, 3},
       [](const KVTDataManager& dm) {
         // This table is a list without a key, so the row is taken by position; at() throws if
         // nothing was loaded, which fails the test.
         const auto& r = dm.m_listWorldRanking.at(0);
         return std::vector<int>{r.iRank, N(r.szTitle), N(r.szKeyRewardGP), N(r.szKeyRewardSP)};
       }},
      {"Reward_Tournament", 6, {0, 1, 2, 3, 4, 5},
       [](const KVTDataManager& dm) {
         const auto& r = dm.m_listTour.at(0);
         return std::vector<int>{r.iType,           r.iRank, N(r.szRank), N(r.szKeyRewardItem), N(r.szKeyRewardCount),
                                 N(r.szKeyRewardSP)};
       }},
      {"ClubLevel", 5, {0, 1, 2, 3, 4},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetClubLevel(kKey);
         return std::vector<int>{r.iLevel, r.iStamina, r.iCondiCooltime, r.iEXP, r.iSocialLevelLimit};
       }},
      {"Social", 4, {0, 1, 2, 3},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetSocial(kKey);
         return std::vector<int>{r.iLevel, r.iAddmoney, r.iCommission, r.iSecond};
       }},
      {"PlayerLevel", 3, {0, 1, 2},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetPlayerLevel(kKey);
         return std::vector<int>{r.iLevel, r.iNeedExp, r.iNeedHeroExp};
       }},
      {"PlayerSkill", 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetPlayerSkill(kKey);
         return std::vector<int>{r.iID,   N(r.szName), r.iAttack, r.iDefense, r.iDribble,
                                 r.iPass, r.iStr,      r.iTech,   r.iTeam,    r.iGoalKeeper};
       }},
      {"Reward_Daily", 3, {0, 1, 2},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetDaily(kKey);
         return std::vector<int>{r.iID, r.iReward, r.iCount};
       }},
      {"StarterDeck", 5, {0, 1, 2, 3, 4},
       [](const KVTDataManager& dm) {
         const auto& r = dm.m_mapStarter.At(kKey);
         return std::vector<int>{r.iID, r.iSet, r.iLicense, r.iPosition, r.iFormation};
       }},
      {"PlayerCostume", 5, {0, 2, 3, 4},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetPlayerCustume(kKey);
         return std::vector<int>{r.iID, r.iHairType, r.iHairColorCode, r.iSkinColorCode};
       }},
      {"UniformParts", 5, {0, 1, 2, 3, 4},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetUniformParts(kKey);
         return std::vector<int>{r.iIndex, N(r.szSpriteName), r.iMaterialIndex, r.iColorIndex, N(r.szDebugDesc)};
       }},
      {"AMatch_Player", 14, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
       [](const KVTDataManager& dm) {
         // The name is left out of the comparison because it is looked up through column 1 in the
         // name table, which this world does not supply. NationalTeamNamesComeFromTheNameTable
         // covers it.
         const auto r = dm.GetAMatch_Player(kKey);
         return std::vector<int>{r.iSID,     r.iNation, r.iHeight, r.iWeight, r.iPosition, r.iAttack,    r.iDefense,
                                 r.iDribble, r.iPass,   r.iStr,    r.iTech,   r.iTeam,     r.iGoalKeeper};
       }},
      {"AssociationLevel", 3, {0, 1, 2},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetAssociationLevel(kKey);
         return std::vector<int>{r.iLevel, r.iLevelUpContribution, r.iLimitMember};
       }},
      {"AssociationBuildingLevel", 6, {0, 1, 2, 3, 4, 5},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetAssociationBuildingLevel(kKey);
         // iParam[i] comes from column i + 1, so the five entries are 101 to 105. at() throws if
         // the array is shorter than five.
         return std::vector<int>{r.iLevel,       r.iParam.at(0), r.iParam.at(1),
                                 r.iParam.at(2), r.iParam.at(3), r.iParam.at(4)};
       }},
      {"AssociationBuildingBuffFund", 6, {0, 1, 2, 3, 4, 5},
       [](const KVTDataManager& dm) {
         const auto r = dm.GetAssociationBuildingBuffFund(kKey);
         return std::vector<int>{r.iClubCount,   r.iParam.at(0), r.iParam.at(1),
                                 r.iParam.at(2), r.iParam.at(3), r.iParam.at(4)};
       }},
  };
  TablesWorld t;
  // Each table gets one row whose first cell is 100. The shared key is no clash, since the tables
  // are kept in separate containers.
  for (const Case& c : cases) t.Set(c.asset, Lines({"header", Numbered(c.columns, kKey)}));
  KVTDataManager& dm = t.Start();
  // A reader that stops the creation step would leave the later tables empty, so the comparisons
  // below make sense only after this holds.
  ASSERT_TRUE(dm.binitial);
  for (const Case& c : cases) {
    std::vector<int> want;
    // Turns column numbers into the cell values expected there; {0, 2} becomes {100, 102}.
    for (int col : c.fromColumn) want.push_back(kKey + col);
    EXPECT_EQ(c.fields(dm), want) << c.asset;
  }
}

// The hero row stands between two normal ones, so the test also shows that leaving it out of the
// normal map does not end the reading of the file.
TEST(TableReaders, NormalPlayersAreKeptInBothMapsHeroesOnlyInThePlayerMap) {
  TablesWorld t({{"Player", Lines({"h", "10001\t1\tNormal", "50001\t2\tHero", "20002\t1\tOther"})}});
  KVTDataManager& dm = t.Start();
  EXPECT_EQ(dm.GetNormalPlayer(10001).szName, u"Normal");
  EXPECT_EQ(dm.GetPlayer(50001).szName, u"Hero");
  // Looking up an id that is not in the map gives a default record with iID 0, not an error;
  // callers tell a miss by that.
  EXPECT_EQ(dm.GetNormalPlayer(50001).iID, 0);
  std::vector<int> order;
  for (const auto& [key, row] : dm.m_mapNoramlPlayer) order.push_back(key);
  EXPECT_EQ(order, (std::vector<int>{10001, 20002})) << "file order";
}

// The rank 3 row appears twice on purpose. A list table has no key, so repeats are kept, whereas a
// repeated key in a map table ends the creation step.
TEST(TableReaders, ListTablesKeepEveryRowInFileOrderAndAnEmptyOneIsNoError) {
  TablesWorld t({{"Reward_WorldRanking", Lines({"h", "3\tb", "1\ta", "3\tb"})},
                 {"Reward_Tournament", Lines({"Type\tRank\tRankName"})}});
  KVTDataManager& dm = t.Start();
  EXPECT_TRUE(dm.binitial);
  // Stops the test here if the count is wrong, since the indexing below is unchecked.
  ASSERT_EQ(dm.m_listWorldRanking.size(), 3u);
  EXPECT_EQ(dm.m_listWorldRanking[0].iRank, 3);
  EXPECT_EQ(dm.m_listWorldRanking[1].iRank, 1);
  EXPECT_TRUE(dm.m_listTour.empty());
}

// The tables the creation step reads after "Item", each by its row count.
std::vector<size_t> TablesAfterItem(const KVTDataManager& dm) {
  // The caller compares this with 24 zeros, and vector equality includes the length. A table added
  // here needs that number raised as well.
  return {dm.m_mapPackageItem.Count(), dm.m_mapShopItem.Count(), dm.m_mapVIP.Count(), dm.m_mapEvent.Count(),
          dm.m_listTalvoLeague.size(), dm.m_listWorldRanking.size(), dm.m_listTour.size(),
          dm.m_listInfinityReward.size(), dm.m_mapClubLevel.Count(), dm.m_mapSocial.Count(),
          dm.m_mapPlayerLevel.Count(), dm.m_mapPlayerSkill.Count(), dm.m_mapDaily.Count(), dm.m_mapStarter.Count(),
          dm.m_mapPlayerCustume.Count(), dm.m_mapEmblem.Count(), dm.m_mapUniformSet.Count(),
          dm.m_mapUniformParts.Count(), dm.m_mapNationCode.Count(), dm.m_mapAMatchPlayer.Count(),
          dm.m_mapAMatchCoach.Count(), dm.m_mapAssociationLevel.Count(), dm.m_mapAssociationBuildingLevel.Count(),
          dm.m_mapAssociationBuildingBuffFund.Count()};
}

// A repeated key is not skipped: it ends the reading of its own table and of the ones that come
// after it, while what was read before stays in place.
TEST(TableReaders, ARepeatedKeyEndsTheCreationStep) {
  // The shipped data, with a second item of key 5.
  TablesWorld t;
  // Real data is needed for the zero counts below to mean something: with empty assets the later
  // tables would be empty in either case.
  t.world()->assets().SetRoot(KVT_TEST_ASSETS);
  // This text takes the place of the shipped Item table. The key 5 comes back after 7, so the
  // repeat is not next to the first one.
  t.Set("Item", Lines({"header", "5\tmemo\t0\tMP", "7\tmemo\t0\tCP", "5\tmemo\t0\tSP"}));
  // The capture has to exist before Start(), because the message is logged during the creation
  // step.
  kvt::test::LogCapture log;
  KVTDataManager& dm = t.Start();
  EXPECT_FALSE(dm.binitial);
  EXPECT_TRUE(log.Contains("An item with the same key has already been added")) << log.Dump();
  EXPECT_GT(dm.m_mapPlayer.Count(), 0u) << "tables before Item were read";
  EXPECT_GT(dm.m_mapInfinity.Count(), 0u);
  // Keys 5 and 7 remain; nothing is rolled back when the third row is refused.
  EXPECT_EQ(dm.m_mapItem.Count(), 2u) << "the rows before the repeated one";
  EXPECT_EQ(TablesAfterItem(dm), std::vector<size_t>(24, 0));
  EXPECT_EQ(dm.GetString(u"clientMsg", u"1"), u"") << "texts stay empty";
}

// Both rows give the key 2007: 2 * 1000 + 7 and 0 * 1000 + 2007. An index of 1000 or more can run
// into another type's range, and the clash ends the creation step like other repeated keys.
TEST(TableReaders, EmblemKeysOfDifferentPartsCanCollide) {
  TablesWorld t({{"Emblem", Lines({"h", "2\t7\tA\t0", "0\t2007\tB\t0"})}});
  KVTDataManager& dm = t.Start();
  EXPECT_FALSE(dm.binitial);
  EXPECT_EQ(dm.m_mapEmblem.Count(), 1u);
  EXPECT_EQ(dm.m_mapUniformSet.Count(), 0u);
}

// Type * 1000 + index has to fit in a 32-bit int. The rows sit at both limits and just past them,
// in type and in index. Unlike a repeated key, a key out of range costs just its own row.
TEST(TableReaders, AnEmblemRowWhoseKeyDoesNotFitIsRefusedAndTheOthersLoad) {
  TablesWorld t({{"Emblem", Lines({"h", "0\t1\tA\t0",
                                   "2147484\t0\tTooHigh\t0",      // 2147484000
                                   "2147483\t647\tMax\t0",        // 2147483647
                                   "1\t2147483000\tIndexHigh\t0", // 2147484000
                                   "-2147484\t0\tTooLow\t0",      // -2147484000
                                   "-2147483\t-648\tMin\t0",      // -2147483648
                                   "3\t5\tB\t0"})},
                 {"UniformSet", Lines({"h", "1\t0"})}});
  KVTDataManager& dm = t.Start();
  ASSERT_TRUE(dm.binitial);
  std::vector<std::pair<int, std::u16string>> rows;
  // Copies the rows out in the map's own order, so the comparison checks file order too: the
  // largest key comes before the smallest, which a sorted map would not give.
  for (const auto& [key, row] : dm.m_mapEmblem) rows.emplace_back(key, row.szSpriteName);
  // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
  // int.
  EXPECT_EQ(rows, (std::vector<std::pair<int, std::u16string>>{
                      {1, u"A"}, {2147483647, u"Max"}, {-2147483647 - 1, u"Min"}, {3005, u"B"}}));
  EXPECT_EQ(dm.GetEmblemData(2147483, 647).szSpriteName, u"Max");
  // The lookup needs the same range check as the reader. In 32 bits 2147484000 would wrap round to
  // -2147483296, which could match some other row. A miss returns a record whose sprite name is
  // "None".
  EXPECT_EQ(dm.GetEmblemData(2147484, 0).szSpriteName, u"None") << "a key that does not fit finds nothing";
  EXPECT_EQ(dm.GetEmblemData(-2147484, 0).szSpriteName, u"None");
  EXPECT_EQ(dm.m_mapUniformSet.Count(), 1u) << "the readers after it ran";
}

// A missing asset counts as an empty table, not as an error: the creation step goes on and still
// ends with binitial set.
TEST(TableReaders, AMissingAssetLeavesOnlyItsTableEmpty) {
  TablesWorld t;
  t.world()->assets().SetRoot(KVT_TEST_ASSETS);
  // The file is removed from a copy in the test's own data directory, so the shipped assets that
  // other tests read stay whole.
  std::filesystem::path copy = t.world().dataDir() / "assets";
  // Without options this creates the target directory and copies the files directly in it, but not
  // the contents of subdirectories.
  std::filesystem::copy(KVT_TEST_ASSETS, copy);
  std::filesystem::remove(copy / "Mission.txt");
  // The root has to move to the copy before Start(), as the tables are read there.
  t.world()->assets().SetRoot(copy);
  KVTDataManager& dm = t.Start();
  EXPECT_TRUE(dm.binitial);
  EXPECT_TRUE(dm.m_mapMission.Empty());
  // With the table empty, ids of different sizes give a default record alike.
  for (int id : {0, 1001, 5000, 5019}) EXPECT_EQ(dm.GetMission(id), sDataMission{}) << id;
  EXPECT_GT(dm.m_mapTaining.Count(), 0u) << "the next reader ran";
  EXPECT_GT(dm.m_mapAssociationBuildingBuffFund.Count(), 0u);
}

// Bad cells do not cost a row or stop the reading: they turn into 0 or an empty text, and the row
// is kept.
TEST(TableReaders, MalformedRowsLoadWithDefaults) {
  TablesWorld t({
      {"UniformSet",
       Lines({"header",
              "1\t2\t11",                                          // short: the rest 0 / empty
              "2\t0\t1\t2\t3\t4\tTitle\tScr\tSub\tSubScr\tDbg\textra\t99",  // extra columns ignored
              "3\tNull\tx\t4.5\t\t 6 \tNull\tnull",                 // "Null", text, fraction, empty
              "\tfoo"})},                                          // empty key column: key 0
  });
  KVTDataManager& dm = t.Start();
  ASSERT_TRUE(dm.binitial);
  ASSERT_EQ(dm.m_mapUniformSet.Count(), 4u);

  const sDataUniformSet shortRow = dm.GetUniformSet(1);
  EXPECT_EQ(shortRow.iType, 2);
  // The row ends after the first part, 11, yet the array still has four entries, so code that
  // indexes the parts needs no length check for short rows.
  EXPECT_EQ(shortRow.iPartsIndex, (std::vector<int>{11, 0, 0, 0})) << "arrays are full length";
  EXPECT_EQ(shortRow.szDebugDesc, u"");

  // The record uses columns 0 to 10; "extra" and "99" in columns 11 and 12 are dropped.
  const sDataUniformSet extra = dm.GetUniformSet(2);
  EXPECT_EQ(extra.iPartsIndex, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(extra.szDebugDesc, u"Dbg");

  const sDataUniformSet odd = dm.GetUniformSet(3);
  EXPECT_EQ(odd.iType, 0) << "\"Null\" in a number column";
  // A fraction is not cut down to its whole part: "4.5" gives 0, not 4. Spaces round a number are
  // accepted, so " 6 " gives 6.
  EXPECT_EQ(odd.iPartsIndex, (std::vector<int>{0, 0, 0, 6})) << "text, fraction, empty, padded number";
  EXPECT_EQ(odd.szReleaseTitle, u"") << "\"Null\" text";
  // The match on "Null" is case-sensitive, so "null" is kept as ordinary text.
  EXPECT_EQ(odd.szScript, u"null");

  // An empty key cell reads as 0 like other empty number cells, so the row is stored under key 0
  // and not skipped.
  EXPECT_TRUE(dm.m_mapUniformSet.ContainsKey(0));
}

TEST(TableReaders, NationalTeamNamesComeFromTheNameTable) {
  // Each language gets a world of its own, since the names are filled in during the creation step.
  for (eDataString lang : {eDataString::KOR, eDataString::ENG}) {
    TablesWorld t({{"String_Name", Lines({"Category\tKey\tKOR\tOTHER", "player\t9001\t가나\tGana",
                                           "coach\t3\t다라\tDara"})},
                   {"AMatch_Player", Lines({"h", "9001\t9001\t3", "9002\t9002\t3"})},
                   {"AMatch_Coach", Lines({"h", "3\t3\t1"})}});
    // The language has to be set between these two steps: the world's constructor resets the class
    // settings, and Start() reads the names. KOR takes the third column of the name table, ENG the
    // fourth.
    KVTDataManager::m_eCurrentLang = lang;  // as the option file would set it
    KVTDataManager& dm = t.Start();
    ASSERT_TRUE(dm.binitial);
    const bool kor = lang == eDataString::KOR;
    EXPECT_EQ(dm.GetAMatch_Player(9001).szName, kor ? u"가나" : u"Gana");
    // Key 9002 has no row under "player", so the record loads but gets the fallback name.
    EXPECT_EQ(dm.GetAMatch_Player(9002).szName, u"Unknown") << "the name table's fallback";
    EXPECT_EQ(dm.GetAMatch_Coach(3).szName, kor ? u"다라" : u"Dara");
  }
}

// The two national team tables load independently: with no player text the player map stays empty,
// and the coach row is still read, with its grade from column 2.
TEST(TableReaders, AMissingNationalPlayerAssetStillReadsTheCoaches) {
  TablesWorld t({{"AMatch_Coach", Lines({"h", "3\tNull\t1"})}});
  KVTDataManager& dm = t.Start();
  EXPECT_TRUE(dm.m_mapAMatchPlayer.Empty());
  EXPECT_EQ(dm.GetAMatch_Coach(3).iGrade, 1);
}

// The old rows, keys 1 and 1001, must be gone after the second reading. A reader that added to the
// map would end with three rows.
TEST(TableReaders, ReadingAgainReplacesTheTable) {
  TablesWorld t({{"Emblem", Lines({"h", "0\t1\tA\t0", "1\t1\tB\t0"})}});
  KVTDataManager& dm = t.Start();
  t.Set("Emblem", Lines({"h", "3\t4\tC\t0"}));
  // The reader is called directly because Start() runs the creation step just once and would not
  // pick up the new text.
  dm.ReadEmblem();
  ASSERT_EQ(dm.m_mapEmblem.Count(), 1u);
  EXPECT_EQ(dm.GetEmblemData(3, 4).szSpriteName, u"C");
}

}  // namespace
