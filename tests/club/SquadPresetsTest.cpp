// The local squad presets: "Squad{club}.inl" written and read, presets added and deleted, and
// damaged files read as far as they are sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/text/Text.h"
#include "support/TestWorld.h"

namespace {

using kvt::test::TestWorld;

// Drives the data manager's squad presets against a test world, both in memory and through the
// club's preset file. SetClub installs a club record and player list, ReadSquad or InitSquad
// builds the presets from them, and the squad accessors, AddSquad and DeleteSquad change them.
// Results are read back per preset through SlotIn, or as raw text through Line and Tail. The
// preset count, saved number and edited number are statics in KVTGlobal, so a test sets the count
// before InitSquad and the fixture resets all three around each test.
struct Card {
  int id;
  int slot;
};

class SquadPresets : public ::testing::Test {
 protected:
  SquadPresets() : w(std::filesystem::path{}) {}

  void SetUp() override {
    // The counters are statics that outlive the world, so a test that ended with three presets
    // would otherwise hand that count to the next one. TearDown resets them again for whatever
    // suite runs afterwards in the process.
    ResetCounters();
    dm = KVTDataManager::inst();
    ASSERT_NE(dm, nullptr);
    // Club 7: styles 1 and 2, captain 101, striker 102; 101 and 102 in the lineup, 103 and 104
    // in the reserve, 105 in a training camp.
    SetClub(7, {{101, 0}, {102, 1}, {103, 1000}, {104, 1000}, {105, 1003}});
  }
  void TearDown() override { ResetCounters(); }

  static void ResetCounters() {
    KVTGlobal::m_squadAllCnt = 1;
    KVTGlobal::m_squadSaved = 0;
    KVTGlobal::m_squadCurEdit = 0;
  }

  void SetClub(int clubID, const std::vector<Card>& cards) {
    CClubInfo club;
    club.SetInt(eKVTMSGClubInfo::ID, clubID);
    club.SetInt(eKVTMSGClubInfo::TeamInstructionAttack, 1);
    club.SetInt(eKVTMSGClubInfo::TeamInstructionDefense, 2);
    club.SetInt(eKVTMSGClubInfo::Captain, 101);
    club.SetInt(eKVTMSGClubInfo::Striker, 102);
    // The seven remaining roles are zeroed so that the server's role list has a known value: 101,
    // 102 and seven zeros, nine entries in all.
    for (auto c : {eKVTMSGClubInfo::PlayMaker, eKVTMSGClubInfo::ThrowerLeft, eKVTMSGClubInfo::ThrowerRight,
                   eKVTMSGClubInfo::FreeKickerLeft, eKVTMSGClubInfo::FreeKickerRight,
                   eKVTMSGClubInfo::CornerKickerLeft, eKVTMSGClubInfo::CornerKickerRight})
      club.SetInt(c, 0);
    CPlayerList list;
    for (const Card& c : cards) {
      auto card = std::make_shared<CPlayer>();
      card->SetInt(eKVTMSGPlayer::ID, c.id);
      card->SetInt(eKVTMSGPlayer::Formation, c.slot);
      list.cPlayer.push_back(card);
    }
    list.nCount = static_cast<int32_t>(list.cPlayer.size());
    KVTClubManager::inst()->ReplaceMyClub(club);
    KVTClubManager::inst()->ReplaceMyPlayerList(list);
  }

  // The name carries the club's ID, so it matches only while SetClub is given 7, as it is
  // throughout this suite.
  std::filesystem::path File() const { return w.dataDir() / "Squad7.inl"; }
  // The temporary stream replaces any earlier content and is closed at the end of the statement,
  // so the text is on disk before the next ReadSquad.
  void Put(const std::string& line) const { std::ofstream(File(), std::ios::binary) << line << "\n"; }
  std::string Line() const {
    std::ifstream in(File(), std::ios::binary);
    std::string line;
    std::getline(in, line);
    // The stream is binary, so a carriage return would stay in the text; dropping it makes the
    // comparisons independent of the line ending.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  // The tail of the file: "count/saved".
  std::string Tail() const {
    const std::string line = Line();
    const size_t last = line.rfind('/');
    // Searching from last - 1 steps over the final slash. For a line ending in "0,/2/0" this finds
    // the slash before the 2, and the substring is "2/0".
    const size_t before = line.rfind('/', last - 1);
    return line.substr(before + 1);
  }

  // Gives -1 both for a card the preset does not hold and for a preset that does not exist, since
  // an absent number yields an item without players. The pointer from Find points into the item,
  // so the item has to stay a named local while it is read.
  int SlotIn(int preset, int id) const {
    const sDataSquadItem item = dm->GetSquadAtList(preset);
    const int* slot = item.m_mPlayer.Find(id);
    return slot ? *slot : -1;
  }

  TestWorld w;
  KVTDataManager* dm = nullptr;
};

// ------------------------------ server presets ------------------------------

TEST_F(SquadPresets, WithoutAFileTheSavedPresetIsTheServerLineup) {
  // False only reports that there was no file: the preset is still filled from the club record and
  // player list, as the checks below show.
  EXPECT_FALSE(dm->ReadSquad());
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, 1);
  EXPECT_EQ(KVTGlobal::m_squadSaved, 0);
  EXPECT_EQ(dm->GetSquadFormation(101), 0);
  EXPECT_EQ(dm->GetSquadFormation(102), 1);
  EXPECT_EQ(dm->GetSquadFormation(103), 1000);
  EXPECT_EQ(dm->GetSquadFormation(105), 1003);
  EXPECT_EQ(dm->GetSquadFormation(999), 1000);  // not owned
  EXPECT_EQ(dm->GetSquadTactics(0), 1);
  EXPECT_EQ(dm->GetSquadTactics(1), 2);
  EXPECT_EQ(dm->GetSquadRolls(0), 101);
  EXPECT_EQ(dm->GetSquadRolls(1), 102);
  EXPECT_EQ(dm->GetSquadRolls(8), 0);
}

TEST_F(SquadPresets, OtherPresetsStartWithTheServerSquadInTheReserve) {
  // InitSquad builds as many presets as this counter says, so it must be set first.
  KVTGlobal::m_squadAllCnt = 2;
  dm->InitSquad();
  EXPECT_EQ(SlotIn(0, 101), 0);
  EXPECT_EQ(SlotIn(1, 101), 1000);
  EXPECT_EQ(SlotIn(1, 102), 1000);
  EXPECT_EQ(SlotIn(1, 105), 1003);  // camp cards keep their slot everywhere
  EXPECT_TRUE(dm->GetSquadAtList(5).m_mRole.empty());
}

TEST_F(SquadPresets, AccessorsWorkOnTheEditedPreset) {
  KVTGlobal::m_squadAllCnt = 2;
  dm->InitSquad();
  // The accessors take no preset number; they follow this index, so moving it redirects every read
  // and write below to preset 1.
  KVTGlobal::m_squadCurEdit = 1;
  dm->SetSquadFormation(103, 4);
  dm->SetSquadFormation(999, 5);  // added when absent
  dm->SetSquadTactics(1, 3);
  dm->SetSquadRolls(2, 103);
  EXPECT_EQ(dm->GetSquadFormation(103), 4);
  EXPECT_EQ(dm->GetSquadFormation(999), 5);
  EXPECT_EQ(dm->GetSquadTactics(1), 3);
  EXPECT_EQ(dm->GetSquadRolls(2), 103);
  EXPECT_EQ(SlotIn(0, 103), 1000);  // preset 0 untouched
  EXPECT_EQ(dm->GetSquadAtList(0).m_mTactics[1], 2);
}

// ------------------------------ the file ------------------------------

TEST_F(SquadPresets, SaveWritesTheDocumentedLineAndReadsItBack) {
  SetClub(7, {{101, 0}, {102, 1}});
  dm->InitSquad();
  dm->SaveSquad();
  // One block is card and slot pairs, "=", two styles, "=", nine roles, with a comma after each
  // value and a slash closing the block. After the blocks come the preset count and the saved
  // number, here 1 and 0.
  EXPECT_EQ(Line(), "101,0,102,1,=1,2,=101,102,0,0,0,0,0,0,0,/1/0");

  EXPECT_TRUE(dm->ReadSquad());
  EXPECT_EQ(dm->GetSquadFormation(101), 0);
  EXPECT_EQ(dm->GetSquadFormation(102), 1);
  dm->SaveSquad();
  EXPECT_EQ(Line(), "101,0,102,1,=1,2,=101,102,0,0,0,0,0,0,0,/1/0");
}

TEST_F(SquadPresets, ReservedAndCampCardsAreNotWritten) {
  dm->InitSquad();
  dm->SaveSquad();
  // The club of SetUp also owns 103 and 104 in slot 1000 and 105 in slot 1003, yet the line equals
  // that of a club with only 101 and 102. Those cards get their slots from the server list when
  // the file is read.
  EXPECT_EQ(Line(), "101,0,102,1,=1,2,=101,102,0,0,0,0,0,0,0,/1/0");
}

TEST_F(SquadPresets, AThreePresetFileIsReadOverTheServerSquad) {
  // Block 0 (saved) disagrees with the server and is ignored; block 1 moves reserve card 103 to
  // slot 3; block 2 lists a card no longer owned and changes styles and roles.
  Put("101,5,=9,9,=9,9,9,9,9,9,9,9,9,/103,3,=3,4,=103,0,0,0,0,0,0,0,0,/999,2,101,7,=5,6,=101,103,0,0,0,0,0,0,104,/3/0");
  EXPECT_TRUE(dm->ReadSquad());
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, 3);
  EXPECT_EQ(KVTGlobal::m_squadSaved, 0);

  EXPECT_EQ(SlotIn(0, 101), 0);
  EXPECT_EQ(dm->GetSquadAtList(0).m_mTactics, (std::vector<int>{1, 2}));
  EXPECT_EQ(dm->GetSquadAtList(0).m_mRole, (std::vector<int>{101, 102, 0, 0, 0, 0, 0, 0, 0}));

  EXPECT_EQ(SlotIn(1, 103), 3);
  EXPECT_EQ(SlotIn(1, 101), 1000);  // a server-lineup card the block does not list
  EXPECT_EQ(dm->GetSquadAtList(1).m_mTactics, (std::vector<int>{3, 4}));
  EXPECT_EQ(dm->GetSquadAtList(1).m_mRole, (std::vector<int>{103, 0, 0, 0, 0, 0, 0, 0, 0}));

  EXPECT_EQ(SlotIn(2, 101), 7);
  // The block gives 999 slot 2, but the club does not own that card, so the pair is dropped while
  // 101,7 after it still counts.
  EXPECT_EQ(SlotIn(2, 999), -1);
  EXPECT_EQ(dm->GetSquadAtList(2).m_mRole, (std::vector<int>{101, 103, 0, 0, 0, 0, 0, 0, 104}));
}

TEST_F(SquadPresets, TheFileCountersAreTakenOncePerRun) {
  Put("=1,2,=0,0,0,0,0,0,0,0,0,/=1,2,=0,0,0,0,0,0,0,0,0,/2/1");
  ASSERT_TRUE(dm->ReadSquad());
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, 2);
  EXPECT_EQ(KVTGlobal::m_squadSaved, 1);
  // This file says one preset with number 0 saved, but the first read has already taken 2 and 1,
  // and a later read in the same run must not overwrite them.
  Put("=1,2,=0,0,0,0,0,0,0,0,0,/1/0");
  ASSERT_TRUE(dm->ReadSquad());
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, 2);
  EXPECT_EQ(KVTGlobal::m_squadSaved, 1);
}

// ------------------------------ add and delete ------------------------------

class SquadPresetEdits : public SquadPresets {
 protected:
  // Presets 0..2 hold card 103 at slots 10, 11 and 12 once edited.
  void MakePresets(int count) {
    KVTGlobal::m_squadAllCnt = count;
    dm->InitSquad();
    for (int k = 0; k < count; ++k) {
      KVTGlobal::m_squadCurEdit = k;
      // Each preset gets its own slot for card 103, so the slot tells which preset it was after
      // numbers have shifted.
      dm->SetSquadFormation(103, 10 + k);
    }
  }
};

TEST_F(SquadPresetEdits, AddCopiesTheEditedPresetAndMakesItSavedAndEdited) {
  MakePresets(2);
  KVTGlobal::m_squadCurEdit = 1;
  dm->AddSquad();
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, 3);
  EXPECT_EQ(KVTGlobal::m_squadSaved, 2);
  EXPECT_EQ(KVTGlobal::m_squadCurEdit, 2);
  EXPECT_EQ(SlotIn(2, 103), 11);
  dm->SetSquadFormation(103, 20);  // a deep copy: preset 1 keeps its slot
  EXPECT_EQ(SlotIn(1, 103), 11);
  // No SaveSquad is called here: AddSquad writes the file itself, with the new count and saved
  // number.
  EXPECT_EQ(Tail(), "3/2");
}

TEST_F(SquadPresetEdits, DeleteRenumbersAndSaves) {
  MakePresets(3);
  KVTGlobal::m_squadCurEdit = 1;
  dm->DeleteSquad(0);
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, 2);
  EXPECT_EQ(SlotIn(0, 103), 11);
  EXPECT_EQ(SlotIn(1, 103), 12);
  // The last number is gone after the shift, so the lookup finds no preset.
  EXPECT_EQ(SlotIn(2, 103), -1);
  // The edited preset is still the one that held slot 11, now number 0, and it is saved.
  EXPECT_EQ(KVTGlobal::m_squadCurEdit, 0);
  EXPECT_EQ(KVTGlobal::m_squadSaved, 0);
  EXPECT_EQ(Tail(), "2/0");
}

TEST_F(SquadPresetEdits, DeletingTheOpenLastPresetKeepsTheNumbersInTheList) {
  MakePresets(3);
  KVTGlobal::m_squadCurEdit = 2;
  dm->DeleteSquad(2);
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, 2);
  // Number 2 no longer exists, so the edited number steps back to 1, the preset holding slot 11.
  EXPECT_EQ(KVTGlobal::m_squadCurEdit, 1);
  EXPECT_EQ(KVTGlobal::m_squadSaved, 1);
  EXPECT_EQ(dm->GetSquadFormation(103), 11);
  EXPECT_EQ(Tail(), "2/1");
}

TEST_F(SquadPresetEdits, DeletingTheOpenMiddlePresetEditsTheOneInItsPlace) {
  MakePresets(3);
  KVTGlobal::m_squadCurEdit = 1;
  dm->DeleteSquad(1);
  EXPECT_EQ(KVTGlobal::m_squadCurEdit, 1);
  // The number stays 1, but the former preset 2 has moved into it, so the slot read is 12 and not
  // 11.
  EXPECT_EQ(dm->GetSquadFormation(103), 12);
}

TEST_F(SquadPresetEdits, TheOnlyPresetAndAbsentNumbersAreNotDeleted) {
  MakePresets(1);
  dm->DeleteSquad(0);
  dm->DeleteSquad(4);
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, 1);
  EXPECT_EQ(SlotIn(0, 101), 0);
  // A refused delete does not save either, so no file appears.
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(SquadPresetEdits, SavedPresetsSurviveAPlayerListChange) {
  MakePresets(3);
  dm->SaveSquad();
  // Cards 104 and 105 leave and 106 joins. Slots 11 and 12 of card 103 come back from the file,
  // while 106, which the file cannot know, starts in the reserve.
  SetClub(7, {{101, 0}, {102, 1}, {103, 1000}, {106, 1000}});
  ASSERT_TRUE(dm->ReadSquad());
  EXPECT_EQ(SlotIn(1, 103), 11);
  EXPECT_EQ(SlotIn(2, 103), 12);
  EXPECT_EQ(SlotIn(2, 106), 1000);
}

// ------------------------------ damaged files ------------------------------

// Neither block of these files holds the server lineup (101 in 0, 102 in 1): a file whose tail
// is unreadable keeps both blocks and gains a third preset that mirrors the server.
struct DamagedCase {
  const char* name;
  const char* line;
  int count;        // presets afterwards
  int slot1Of103;   // card 103's slot in preset 1 (-1: no preset 1)
};

class SquadDamagedFile : public SquadPresets, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(SquadDamagedFile, IsReadAsFarAsItIsSoundAndSavedWithoutLoss) {
  const DamagedCase& c = GetParam();
  Put(c.line);
  EXPECT_TRUE(dm->ReadSquad());
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, c.count);
  EXPECT_GE(KVTGlobal::m_squadSaved, 0);
  EXPECT_LT(KVTGlobal::m_squadSaved, KVTGlobal::m_squadAllCnt);
  EXPECT_EQ(SlotIn(1, 103), c.slot1Of103);
  EXPECT_EQ(SlotIn(KVTGlobal::m_squadSaved, 101), 0);  // the saved preset still mirrors the server

  // Saving and reading again keeps what was read.
  dm->SaveSquad();
  ResetCounters();
  // Stands in for a new run: the counters are taken from the file only on the first load, so
  // without this they would stay at the reset values 1 and 0.
  dm->bFirstLoad = true;
  ASSERT_TRUE(dm->ReadSquad());
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, c.count);
  EXPECT_EQ(SlotIn(1, 103), c.slot1Of103);
}

// With "/100000/0" the count is refused, both blocks are kept and a server preset is added: 2 + 1
// = 3. With "/4/0" the count is accepted although only two blocks exist, which gives 4. With
// "x,4,103,3," only the first pair is skipped, so 103 still lands in slot 3.
const DamagedCase kDamaged[] = {
    {"NoSeparators", "garbage", 1, -1},
    {"EmptyTail", "=1,2,=0,/103,3,=1,2,=0,/", 3, 3},
    {"CountNotANumber", "=1,2,=0,/103,3,=1,2,=0,/x/0", 3, 3},
    {"SavedPastTheCount", "=1,2,=0,/103,3,=1,2,=0,/2/5", 3, 3},
    {"HugeCount", "=1,2,=0,/103,3,=1,2,=0,/100000/0", 3, 3},
    {"FewerBlocksThanTheCount", "=1,2,=0,/103,3,=1,2,=0,/4/0", 4, 3},
    {"CutInsideABlock", "=1,2,=0,/103,3,104", 3, 3},
    {"BlockWithoutStylesOrRoles", "=1,2,=0,/103,3,/2/0", 2, 3},
    {"PairNotANumber", "=1,2,=0,/x,4,103,3,=a,b,=c,d,/2/0", 2, 3},
    {"OddLineupItem", "=1,2,=0,/103,3,104,=1,2,=0,/2/0", 2, 3},
    {"NegativeCount", "=1,2,=0,/103,3,=1,2,=0,/-3/0", 3, 3},
};
// The case name becomes the test's suffix; gtest needs these unique and made of letters, digits or
// underscores, so a new row's name must be too.
INSTANTIATE_TEST_SUITE_P(Files, SquadDamagedFile, ::testing::ValuesIn(kDamaged),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SquadPresets, AFileThatLostItsLastByteKeepsEveryPresetAndTheSavedOne) {
  // Preset 0 puts 103 in slot 3; preset 1, the saved one, holds the server lineup.
  const std::string whole = "101,0,103,3,=1,2,=101,102,0,0,0,0,0,0,0,/101,0,102,1,=1,2,=101,102,0,0,0,0,0,0,0,/2/1";
  // Cutting the final 1 leaves "/2/", a tail without a saved number. Block 1 matches the server
  // lineup, so it is recognised as the saved preset and no third one is added; saving then
  // restores the whole line.
  Put(whole.substr(0, whole.size() - 1));
  ASSERT_TRUE(dm->ReadSquad());
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, 2);
  EXPECT_EQ(KVTGlobal::m_squadSaved, 1);
  EXPECT_EQ(SlotIn(0, 101), 0);
  EXPECT_EQ(SlotIn(0, 103), 3);
  EXPECT_EQ(SlotIn(0, 102), 1000);
  EXPECT_EQ(SlotIn(1, 102), 1);
  dm->SaveSquad();
  EXPECT_EQ(Line(), whole);
}

TEST_F(SquadPresets, AnUnreadableTailWithTheSavedPresetFirstKeepsItFirst) {
  // The saved number "x" cannot be read, but block 0 holds the server lineup, so it is taken as
  // the saved preset and the count stays 2.
  Put("101,0,102,1,=1,2,=101,102,0,0,0,0,0,0,0,/104,5,=1,2,=0,0,0,0,0,0,0,0,0,/2/x");
  KVTGlobal::m_squadCurEdit = 4;  // out of range: it follows the saved preset
  ASSERT_TRUE(dm->ReadSquad());
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, 2);
  EXPECT_EQ(KVTGlobal::m_squadSaved, 0);
  EXPECT_EQ(KVTGlobal::m_squadCurEdit, 0);
  EXPECT_EQ(SlotIn(1, 104), 5);
}

TEST_F(SquadPresets, DamagedStylesAndRolesKeepTheServerValues) {
  // Values are judged one by one. In block 1, x leaves the server's style 1 and 5 is taken; 7 is
  // taken as the first role, y leaves the server's 102, and the roles the block does not reach
  // stay 0.
  Put("=1,2,=0,/103,3,=x,5,=7,y,/2/0");
  ASSERT_TRUE(dm->ReadSquad());
  EXPECT_EQ(dm->GetSquadAtList(1).m_mTactics, (std::vector<int>{1, 5}));
  EXPECT_EQ(dm->GetSquadAtList(1).m_mRole, (std::vector<int>{7, 102, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
