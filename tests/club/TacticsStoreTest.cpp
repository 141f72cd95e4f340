// The tactics store: per-slot accessors and "Squad_Local.inl", refused whole unless sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "club/KVTTacticsManager.h"
#include "support/TestWorld.h"

namespace {

using kvt::test::TestWorld;

// Exercises the tactics manager's four slots, each with 18 player entries, two team styles and
// nine roles, and the one-line file that holds them all. Fill gives a slot values computed from
// its number, so a value read from the wrong slot shows at once. Calls without a slot number work
// on m_curIndex, a static that the fixture resets around each test and that the file records as
// the ACTIVE slot. SaveSquad and LoadSquad carry the four slots and that index through the file.
class TacticsStore : public ::testing::Test {
 protected:
  TacticsStore() : w(std::filesystem::path{}) {}
  void SetUp() override {
    KVTTacticsManager::m_curIndex = 0;
    tm = KVTTacticsManager::inst();
    ASSERT_NE(tm, nullptr);
  }
  void TearDown() override { KVTTacticsManager::m_curIndex = 0; }

  std::filesystem::path File() const { return w.dataDir() / "Squad_Local.inl"; }
  std::string Line() const {
    std::ifstream in(File(), std::ios::binary);
    std::string line;
    std::getline(in, line);
    return line;
  }
  void Put(const std::string& line) const { std::ofstream(File(), std::ios::binary) << line << "\n"; }

  // Slot `s` gets ids 100*s+1.., slot codes j, tactics "s-j", styles s and s+1, roles 10*s+r.
  void Fill(int s) {
    std::array<int, 18> ids{};
    std::array<int, 18> fmts{};
    std::array<std::u16string, 18> tactics{};
    for (int j = 0; j < 18; ++j) {
      ids[j] = 100 * s + j + 1;
      fmts[j] = j;
      // The text ends in the slot's digit and is the same for all 18 players. A single digit is
      // enough because the slots are 0 to 3.
      tactics[j] = u"00000000000000000" + std::u16string(1, static_cast<char16_t>(u'0' + s));
    }
    std::array<int, 2> styles{s, s + 1};
    std::array<int, 9> roles{};
    for (int r = 0; r < 9; ++r) roles[r] = 10 * s + r;
    tm->SetPlayerID(s, ids);
    tm->SetPlayerFormation(s, fmts);
    tm->SetPlayerTactics(s, tactics);
    tm->SetTeamTactics(s, styles, roles);
  }

  TestWorld w;
  KVTTacticsManager* tm = nullptr;
};

TEST_F(TacticsStore, StartsClearedAndAnswersPerSlot) {
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(tm->GetTeamTactics(s, 0), 0);
    EXPECT_EQ(tm->m_aPlayerID[s][17], 0);
    EXPECT_TRUE(tm->m_aPrivateTactics[s][0].empty());
  }
  Fill(0);
  Fill(2);
  KVTTacticsManager::m_curIndex = 2;
  // The call without a slot reads slot 2, whose second style is 2 + 1 = 3; the next line names
  // slot 0 and gets 0 + 1 = 1.
  EXPECT_EQ(tm->GetTeamTactics(1), 3);
  EXPECT_EQ(tm->GetTeamTactics(0, 1), 1);
  EXPECT_EQ(tm->GetTeamRole(4), 24);
  EXPECT_EQ(tm->GetTeamRole(0, 4), 4);
  EXPECT_EQ(tm->GetTeamRoleArray(2)[8], 28);
  tm->SetTeamRole(8, 77);
  tm->SetTeamTactics(0, 9);
  EXPECT_EQ(tm->GetTeamRole(2, 8), 77);
  EXPECT_EQ(tm->GetTeamTactics(2, 0), 9);
  EXPECT_EQ(tm->GetTeamRole(0, 8), 8);
  // Outside the slots, styles or roles: 0 and nothing written.
  EXPECT_EQ(tm->GetTeamTactics(4, 0), 0);
  EXPECT_EQ(tm->GetTeamRole(2, 9), 0);
  EXPECT_EQ(tm->GetTeamRoleArray(-1)[0], 0);
  tm->SetTeamRole(9, 5);
  tm->SetPlayerID(7, tm->m_aPlayerID[0]);
}

TEST_F(TacticsStore, ShortArraysFillOnlyTheirEntries) {
  const std::array<int, 3> ids{5, 6, 7};
  // No slot is given, so the three IDs go to the current slot 0, and entry 3 keeps its cleared
  // value.
  tm->SetPlayerID(ids);
  EXPECT_EQ(tm->m_aPlayerID[0][2], 7);
  EXPECT_EQ(tm->m_aPlayerID[0][3], 0);
}

TEST_F(TacticsStore, SaveAndLoadRoundTripAllFourSlots) {
  for (int s = 0; s < 4; ++s) Fill(s);
  KVTTacticsManager::m_curIndex = 1;
  tm->SaveSquad();
  const std::string line = Line();
  EXPECT_EQ(line.rfind("INACTIVE, 1,2,3,", 0), 0u);
  // The comma in front matters: "ACTIVE" alone would also match inside "INACTIVE". Slot 1 is
  // current, so its marker stands before its first ID, 101.
  EXPECT_NE(line.find(",ACTIVE, 101,102,"), std::string::npos);
  EXPECT_EQ(line.back(), ',');
  // Each slot writes a marker, 18 IDs, 18 slot codes, 18 tactics, 2 styles and 9 roles, which is
  // 66 items; four slots give 264, each followed by a comma.
  EXPECT_EQ(std::count(line.begin(), line.end(), ','), 264);

  const auto saved = tm->m_aPrivateTactics;
  const auto roles = tm->m_aTeamRole;
  // The arrays are cleared and the index moved to 3, so the checks below can pass only with values
  // that came from the file.
  tm->m_aPlayerID = {};
  tm->m_aFMT = {};
  tm->m_aPrivateTactics = {};
  tm->m_aTeamTactics = {};
  tm->m_aTeamRole = {};
  KVTTacticsManager::m_curIndex = 3;
  ASSERT_TRUE(tm->LoadSquad());
  EXPECT_EQ(KVTTacticsManager::m_curIndex, 1);
  EXPECT_EQ(tm->m_aPlayerID[0][0], 1);  // read past the blank after the marker
  EXPECT_EQ(tm->m_aPlayerID[3][17], 318);
  EXPECT_EQ(tm->m_aFMT[2][5], 5);
  EXPECT_EQ(tm->m_aPrivateTactics, saved);
  EXPECT_EQ(tm->GetTeamTactics(3, 1), 4);
  EXPECT_EQ(tm->m_aTeamRole, roles);
}

TEST_F(TacticsStore, MissingOrUnsoundFilesAreRefusedWhole) {
  EXPECT_FALSE(tm->LoadSquad());
  for (int s = 0; s < 4; ++s) Fill(s);
  tm->SaveSquad();
  const std::string good = Line();
  // Starting at size - 2 skips the closing comma, so the search finds the one before the last
  // role. Keeping that comma leaves 263, and a split still yields 264 pieces because the last is
  // empty, so counting pieces alone would not expose the loss.
  const std::string withoutLastItem = good.substr(0, good.rfind(',', good.size() - 2) + 1);
  ASSERT_EQ(std::count(withoutLastItem.begin(), withoutLastItem.end(), ','), 263);  // 264 items

  std::string notANumber = good;
  // The first "102," is the second ID of slot 1. Only its three characters change, so the item
  // count stays right and the refusal must come from the number itself.
  notANumber.replace(notANumber.find("102,"), 3, "1x2");

  for (const std::string& bad : {withoutLastItem, good + "5,", notANumber, std::string("ACTIVE")}) {
    Put(bad);
    // Neither 42 nor index 2 is in the saved file, which has ID 1 there and slot 0 active, so even
    // a partly applied load would show.
    tm->m_aPlayerID[0][0] = 42;
    KVTTacticsManager::m_curIndex = 2;
    EXPECT_FALSE(tm->LoadSquad()) << bad.size();
    EXPECT_EQ(tm->m_aPlayerID[0][0], 42);
    EXPECT_EQ(KVTTacticsManager::m_curIndex, 2);
  }
}

}  // namespace
