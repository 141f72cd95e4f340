// The shipped data set: every table loads, and the tables agree with each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "data/KVTColorManager.h"
#include "data/KVTDataManager.h"
#include "engine/text/Text.h"
#include "support/TestWorld.h"

namespace {

using kvt::test::LogCapture;
using kvt::test::TestWorld;

// Data lines of a shipped asset: neither blank nor comment, without the header line.
size_t DataLines(const std::string& asset) {
  // Counts straight from the file, apart from the manager's own reader, so that a row lost by the
  // reader shows up. Binary mode keeps carriage returns, which is why the blank test below skips
  // them.
  std::ifstream in(std::filesystem::path(KVT_TEST_ASSETS) / (asset + ".txt"), std::ios::binary);
  size_t lines = 0;
  bool header = true;
  for (std::string line; std::getline(in, line);) {
    // A line of spaces and carriage returns counts as blank, but a tab does not, so a line holding
    // only tabs is counted as data. Comments may be indented.
    const size_t p = line.find_first_not_of(" \r");
    if (p == std::string::npos || line.compare(p, 2, "//") == 0) continue;
    // The header is the first line that is neither blank nor comment, so comments above it do not
    // use up this step.
    if (header) {
      header = false;
      continue;
    }
    ++lines;
  }
  return lines;
}

// Loads the shipped tables through the manager's normal start, once per test.
class ShippedData : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset here and again in TearDown, because settings kept on the class rather than on the
    // object would carry over from one test to another.
    KVTDataManager::ResetClassSettings();
    dm = KVTDataManager::inst();
    // A failed assertion in SetUp keeps the test body from running, so the tests can rely on
    // loaded tables. The captured log tells which table stopped the load.
    ASSERT_TRUE(dm->binitial) << log.Dump();
  }
  void TearDown() override { KVTDataManager::ResetClassSettings(); }

  // Declared before the world so that it already exists while the world starts and still exists
  // while it shuts down.
  LogCapture log;
  TestWorld w;
  KVTDataManager* dm = nullptr;
};

TEST_F(ShippedData, EveryTableLoadsEveryRowOfItsAsset) {
  // Keyed by asset name, so two tables that shared a file name would fall together into one entry
  // and make the count below too small.
  const std::map<std::string, size_t> loaded = {
      {dm->filename_Player, dm->m_mapPlayer.Count()},
      {dm->filename_Mission, dm->m_mapMission.Count()},
      {dm->filename_Training, dm->m_mapTaining.Count()},
      {dm->filename_Arcade, dm->m_mapArcade.Count()},
      {dm->filename_Arcade_Mission, dm->m_mapArcadeMission.Count()},
      {dm->filename_Infinity, dm->m_mapInfinity.Count()},
      {dm->filename_Item, dm->m_mapItem.Count()},
      {dm->filename_PackageItem, dm->m_mapPackageItem.Count()},
      {dm->filename_ShopItem, dm->m_mapShopItem.Count()},
      {dm->filename_VIP, dm->m_mapVIP.Count()},
      {dm->filename_Event, dm->m_mapEvent.Count()},
      {dm->filename_TalvoLeague, dm->m_listTalvoLeague.size()},
      {dm->filename_WorldRanking, dm->m_listWorldRanking.size()},
      {dm->filename_Tour, dm->m_listTour.size()},
      {dm->filename_InfinityReward, dm->m_listInfinityReward.size()},
      {dm->filename_ClubLevel, dm->m_mapClubLevel.Count()},
      {dm->filename_Social, dm->m_mapSocial.Count()},
      {dm->filename_PlayerLevel, dm->m_mapPlayerLevel.Count()},
      {dm->filename_PlayerSkill, dm->m_mapPlayerSkill.Count()},
      {dm->filename_Daily, dm->m_mapDaily.Count()},
      {dm->filename_Starter, dm->m_mapStarter.Count()},
      {dm->filename_PlayerCustume, dm->m_mapPlayerCustume.Count()},
      {dm->filename_Emblem, dm->m_mapEmblem.Count()},
      {dm->filename_UniformSet, dm->m_mapUniformSet.Count()},
      {dm->filename_UniformParts, dm->m_mapUniformParts.Count()},
      {dm->filename_NationCode, dm->m_mapNationCode.Count()},
      {dm->filename_AMatch_Player, dm->m_mapAMatchPlayer.Count()},
      {dm->filename_AMatch_Coach, dm->m_mapAMatchCoach.Count()},
      {dm->filename_AssociationLevel, dm->m_mapAssociationLevel.Count()},
      {dm->filename_AssociationBuildingLevel, dm->m_mapAssociationBuildingLevel.Count()},
      {dm->filename_AssociationBuildingBuffFund, dm->m_mapAssociationBuildingBuffFund.Count()},
  };
  // A new table must be added to the map above and to this number.
  ASSERT_EQ(loaded.size(), 31u);
  for (const auto& [asset, count] : loaded) {
    // Needed beside the comparison below: for a file that cannot be opened DataLines gives 0, and
    // an empty table would then count as equal.
    EXPECT_GT(count, 0u) << asset << " is missing or empty";
    // Every data line became a row: nothing lost, no repeated key.
    EXPECT_EQ(count, DataLines(asset)) << asset;
  }
}

TEST_F(ShippedData, EveryIdATableNamesExists) {
  // Records a failure without stopping, so one run lists all the broken references; the second
  // argument says which row holds the id.
  auto item = [&](int id, const std::string& where) {
    EXPECT_TRUE(dm->m_mapItem.ContainsKey(id)) << where << " names item " << id;
  };
  for (const auto& [license, p] : dm->m_mapPlayer) {
    // The key and the id inside the record must agree, because callers use either.
    EXPECT_EQ(license, p.iID);
    // A licence is the grade times 10000 plus the base player: 30012 is grade 3 of player 12. A
    // negative licence such as -5 would still divide to 0, but the remainder check catches it.
    EXPECT_GE(license / 10000, 0);
    EXPECT_LE(license / 10000, 6);
    EXPECT_GT(license % 10000, 0);
    // 0 means that the player has no collection reward.
    if (p.iCollectionRewardID != 0) {
      item(p.iCollectionRewardID, "player " + std::to_string(license));
    }
    // Costumes are stored per base player, so 10012 and 30012 share the row 12.
    EXPECT_TRUE(dm->m_mapPlayerCustume.ContainsKey(license % 10000)) << "costume of " << license;
  }
  for (const auto& [id, m] : dm->m_mapMission) item(m.iReward, "mission " + std::to_string(id));
  for (const auto& [id, m] : dm->m_mapArcadeMission) item(m.iReward, "arcade mission " + std::to_string(id));
  for (const auto& [day, d] : dm->m_mapDaily) item(d.iReward, "daily " + std::to_string(day));
  // This table keeps the reward's item id as text, so it is parsed before the check.
  for (const auto& t : dm->m_listTour) item(engine::text::ParseIntOr(t.szKeyRewardItem), "tournament reward");
  // A package is itself an item with the same id, and its contents are items too. A part of 0 is
  // an unused place.
  for (const auto& [id, pkg] : dm->m_mapPackageItem) {
    item(id, "package");
    for (int part : {pkg.iItem1, pkg.iItem2, pkg.iItem3, pkg.iItem4, pkg.iItem5})
      if (part != 0) item(part, "package " + std::to_string(id));
  }
  for (const auto& [id, row] : dm->m_mapShopItem) item(id, "shop item");
  // Only items from 10000 up need a row in the shop table; lower ids may do without.
  for (const auto& [id, row] : dm->m_mapItem)
    if (id >= 10000) {
      EXPECT_TRUE(dm->m_mapShopItem.ContainsKey(id)) << "shop look of item " << id;
    }
  for (const auto& [id, set] : dm->m_mapUniformSet) {
    ASSERT_EQ(set.iPartsIndex.size(), 4u);
    for (int part : set.iPartsIndex) {
      if (part >= 1) {  // below 1: the set has no such part
        EXPECT_TRUE(dm->m_mapUniformParts.ContainsKey(part)) << "uniform set " << id;
      }
    }
  }
  // The name keys of the national-team tables are rows of the name table.
  for (const auto& [sid, p] : dm->m_mapAMatchPlayer) EXPECT_NE(p.szName, u"Unknown") << "national player " << sid;
  for (const auto& [nation, coach] : dm->m_mapAMatchCoach) {
    EXPECT_NE(coach.szName, u"Unknown") << "national coach " << nation;
    // A uniform parameter: home, away and goalkeeper set, three digits each.
    const std::string uniform = std::to_string(coach.iUniformSet);
    // 101102103 would name the sets 101, 102 and 103. An int has no leading zeroes, so a first set
    // below 100 gives fewer than nine digits and stops here, before the text is cut up.
    ASSERT_EQ(uniform.size(), 9u) << "national team " << nation;
    for (int kind = 0; kind < 3; ++kind) {
      const sDataUniformSet* set = dm->m_mapUniformSet.Find(std::stoi(uniform.substr(static_cast<size_t>(kind) * 3, 3)));
      // The pointer is null for an unknown set, so the test has to stop before the type is read.
      ASSERT_TRUE(set) << "national team " << nation << " kind " << kind;
      // The place in the number and the type of the set must match: 0, 1 and 2 for home, away and
      // goalkeeper.
      EXPECT_EQ(set->iType, kind) << "national team " << nation;
    }
    ASSERT_EQ(coach.iPlayer.size(), 11u);
    for (int sid : coach.iPlayer) {
      // Stops before the lookup below, which would give a zeroed record for an unknown player and
      // report a wrong nation instead of a missing row.
      ASSERT_TRUE(dm->m_mapAMatchPlayer.ContainsKey(sid)) << "national team " << nation << " player " << sid;
      EXPECT_EQ(dm->GetAMatch_Player(sid).iNation, nation);
    }
  }
  for (const auto& [id, camp] : dm->m_mapTaining) {
    EXPECT_GE(camp.iAdven, 1);
    EXPECT_LE(camp.iAdven, 8);
    EXPECT_GE(camp.iPanal, 1);
    EXPECT_LE(camp.iPanal, 8);
  }
}

TEST_F(ShippedData, ColourIndexesLieInsideThePalettes) {
  const KVTColorManager* colors = KVTColorManager::inst();
  // An index equal to the size is outside: two colours accept 0 and 1. This matters because the
  // palette getters answer such an index with white instead of failing, so bad data would only
  // show as a wrong colour.
  auto inside = [](int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; };
  for (const auto& [id, part] : dm->m_mapUniformParts)
    EXPECT_TRUE(inside(part.iColorIndex, colors->mUniformColors.size())) << "uniform part " << id;
  for (const auto& [key, emblem] : dm->m_mapEmblem)
    EXPECT_TRUE(inside(emblem.iParam, colors->mEmblemColors.size())) << "emblem " << key;
  for (const auto& [id, c] : dm->m_mapPlayerCustume) {
    EXPECT_TRUE(inside(c.iHairColorCode, colors->mCustumeColors.size())) << "costume " << id;
    EXPECT_TRUE(inside(c.iSkinColorCode, colors->mCustumeColors.size())) << "costume " << id;
  }
  for (const auto& [id, it] : dm->m_mapItem)
    if (it.szKeyType == u"equip") {
      // Equipment types count from 1 and the palette from 0, so type 1 uses colour 0, and type 0
      // would give -1 and fail.
      EXPECT_TRUE(inside(it.iType - 1, colors->mEquipItemTypeColors.size())) << id;
    }
}

TEST_F(ShippedData, CoversEveryGradeAndPositionAndTheRowsOfAFirstMatch) {
  std::set<int> grades, positions;
  for (const auto& [license, p] : dm->m_mapPlayer) {
    grades.insert(license / 10000);
    positions.insert(p.iPosition);
  }
  // Comparing whole sets fails both for a grade that no card has and for a grade outside the
  // range.
  EXPECT_EQ(grades, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(positions, (std::set<int>{0, 1, 2, 3}));

  // Starter decks: 18 cards per set on distinct base players, each a Player row of its position.
  for (int set = 1; set <= 3; ++set) {
    const auto deck = dm->GetStarterSet(set);
    ASSERT_EQ(deck.size(), 18u) << "set " << set;
    std::set<int> bases, slots;
    for (const auto& card : deck) {
      // The lookup gives a zeroed record on a miss, so comparing the ids is what proves that the
      // card exists.
      const sDataPlayer p = dm->GetPlayer(card.iLicense);
      ASSERT_EQ(p.iID, card.iLicense) << "set " << set;
      EXPECT_EQ(p.iPosition, card.iPosition);
      bases.insert(card.iLicense % 10000);
      slots.insert(card.iFormation);
      EXPECT_TRUE(card.iFormation <= 32) << card.iFormation;
    }
    // Two grades of one player, such as 10012 and 30012, would both insert 12 and leave 17
    // entries. The slots are counted in the same way, so no two cards share a place.
    EXPECT_EQ(bases.size(), 18u);
    EXPECT_EQ(slots.size(), 18u);
    EXPECT_TRUE(slots.count(0)) << "a goalkeeper";
  }
  EXPECT_EQ(dm->GetStarterAceCard().size(), 3u);

  EXPECT_GT(dm->GetClubLevel(1).iStamina, 0);
  EXPECT_EQ(dm->GetPlayerLevel(1).iLevel, 1);
  EXPECT_GT(dm->GetPlayerLevel(2, 1), 0);
  EXPECT_EQ(dm->GetItem(10004).szKeyPay, u"FREE");
  // Five blocks of fifty stages: 1000 to 1049 for d = 0, up to 5000 to 5049 for d = 4.
  for (int d = 0; d < 5; ++d)
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(dm->m_mapArcade.ContainsKey(d * 1000 + 1000 + i));
  for (int id : {0, 1, 2, 3, 4, 5, 6, 10}) EXPECT_TRUE(dm->m_mapArcadeMission.ContainsKey(id)) << id;
  for (int id = 5000; id <= 5019; ++id) EXPECT_EQ(dm->GetMission(id).iID, id);
  // With as many keys as the count, finding each number from 0 to count - 1 leaves no room for a
  // gap or a stray key.
  for (size_t k = 0; k < dm->m_mapEvent.Count(); ++k)
    EXPECT_TRUE(dm->m_mapEvent.ContainsKey(static_cast<int>(k))) << "event keys run from 0 without gaps";
  EXPECT_EQ(dm->m_listWorldRanking.size(), 13u);
  // A group without rows would give the zeroed record, whose group is 0 and so differs from every
  // g here.
  for (int g = 1; g <= 5; ++g) EXPECT_EQ(dm->GetInfinityGroupReward(g).iGroup, g);
  // The ids join group and place: 11 to 14, 21 to 24, and so on up to 44.
  for (int g = 1; g <= 4; ++g)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(dm->GetInfinityData(10 * g + c).iID, 10 * g + c);
  EXPECT_EQ(dm->GetNationCode(u"kor").szCode, u"KOR");
}

}  // namespace
