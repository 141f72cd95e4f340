// The client's side of the engine's entry points: where the library comes from, what a missing
// library or entry point does, the text rule of the records and the upload order.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "live/FakeEngine.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"
#include "live/LiveFixture.h"
#include "support/TestWorld.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

// Checks how the client reaches the match engine and what it does when that fails. The library
// tests point the loader at a temporary folder that is empty, holds the real library, or holds
// another library under its name. The remaining call tests put FakeEngine's table in place of the
// library and compare its journal or the records it received. A failed call shows itself as a
// false return, in some tests along with the entry point's name in the log. The table and the
// folder are process-wide, so each test starts without a table and clears both at its end.
class EngineBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    KVTLiveMarshalling::UseTable(nullptr);
    // The test's name is part of the folder's name, so tests running side by side do not touch
    // each other's files.
    dir = fs::temp_directory_path() / ("kvt-engine-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    KVTLiveMarshalling::UseTable(nullptr);
    // The loader is pointed away before the folder is removed, so that no later test looks for the
    // library in a deleted place.
    KVTLiveMarshalling::SetLibraryFolder({});
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(EngineBridge, LoadsFromTheApplicationFolderByAbsolutePath) {
  const fs::path path = KVTLiveMarshalling::LibraryPath();
  EXPECT_TRUE(path.is_absolute());
  EXPECT_EQ(path.filename(), "libTalvoquorn.so");
  // With no folder set, the library is expected beside the running program, whatever the working
  // directory is. /proc/self/exe is the Linux link to that program.
  EXPECT_EQ(path.parent_path(), fs::read_symlink("/proc/self/exe").parent_path());
}

TEST_F(EngineBridge, MissingLibraryFailsTheCallAndNamesTheEntryPoint) {
  LogCapture log;
  KVTLiveMarshalling::SetLibraryFolder(dir);  // nothing there
  KVT_CLUB club{};
  EXPECT_FALSE(KVTLiveMarshalling::Interface_SetClubData(0, club));
  EXPECT_TRUE(log.Contains("Interface_SetClubData"));
  EXPECT_TRUE(log.Contains("\"Talvoquorn\""));
  EXPECT_TRUE(log.Contains((dir / "libTalvoquorn.so").string()));
  sGameState state{};
  // A marker value: if it is still 77 after the failed call, the caller's record was not touched.
  state.iMin = 77;
  EXPECT_FALSE(KVTLiveMarshalling::Interface_GetGameStateData(state));
  EXPECT_TRUE(log.Contains("Interface_GetGameStateData"));
  EXPECT_EQ(state.iMin, 77);  // the reading step is abandoned

  // The next call tries again: with the library in place it goes through.
  const fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "libTalvoquorn.so";
  // The library is taken from the "app" folder beside the test program's own: a program at
  // /build/tests/run leads to /build/app/libTalvoquorn.so. Asserted, because the copy below needs
  // the file.
  ASSERT_TRUE(fs::exists(built)) << built;
  fs::copy_file(built, dir / "libTalvoquorn.so");
  EXPECT_TRUE(KVTLiveMarshalling::Interface_GetGameStateData(state));
  EXPECT_EQ(state.iMin, 0);  // no instance: all zeros
  // Destroying succeeds although no game was created.
  EXPECT_TRUE(KVTLiveMarshalling::Interface_DestroyFootballGame());
}

TEST_F(EngineBridge, MissingEntryPointFailsThatCallOnly) {
  // A library that is there but exports none of the entry points.
  fs::path other;
  // The same system library at its usual places; the last one that exists is used. It loads
  // without trouble but has none of the engine's functions, which sets this case apart from a
  // missing file.
  for (const char* candidate : {"/lib/x86_64-linux-gnu/libm.so.6", "/usr/lib/x86_64-linux-gnu/libm.so.6", "/lib64/libm.so.6"})
    if (fs::exists(candidate)) other = candidate;
  if (other.empty()) GTEST_SKIP() << "no system library to stand in";
  fs::create_symlink(other, dir / "libTalvoquorn.so");
  KVTLiveMarshalling::SetLibraryFolder(dir);
  LogCapture log;
  EXPECT_FALSE(KVTLiveMarshalling::Interface_UpdateFootballGame(0.024f));
  EXPECT_TRUE(log.Contains("Interface_UpdateFootballGame"));
  EXPECT_TRUE(log.Contains("entry point is not in"));

  // In a table of the tests' own a missing entry is the same failure.
  KVTEngineTable table = FakeEngine::Table();
  // Only this entry is emptied. The last check calls another entry of the same table, to show that
  // one gap does not disable the rest.
  table.Interface_GetPRDataFinal = nullptr;
  KVTLiveMarshalling::UseTable(&table);
  sPlayerData final{};
  EXPECT_FALSE(KVTLiveMarshalling::Interface_GetPRDataFinal(3, final));
  EXPECT_TRUE(log.Contains("Interface_GetPRDataFinal"));
  EXPECT_TRUE(KVTLiveMarshalling::Interface_GetPRData(3, final));
}

TEST_F(EngineBridge, TextsAreCutToTheirFieldsAndZeroFilled) {
  KVT_CLUB club;
  // Filled with a byte other than zero, so that zeros found afterwards must have been written by
  // CopyText and were not there before.
  std::memset(&club, 0xAB, sizeof club);
  const std::u16string forty = u"0123456789012345678901234567890123456789";
  KVTLiveEngine::CopyText(club.szClubName, forty);
  // The field has 32 units and the last is kept for the terminator, so 31 of the 40 digits remain.
  EXPECT_EQ(std::u16string(club.szClubName, 31), forty.substr(0, 31));
  EXPECT_EQ(club.szClubName[31], u'\0');

  KVT_PLAYER player;
  std::memset(&player, 0xAB, sizeof player);
  KVTLiveEngine::CopyText(player.szPlayerName, u"Maximilian Oberhausen");
  // The name's field has 16 units, which leaves 15 for the text: "Maximilian Ober".
  EXPECT_EQ(std::u16string(player.szPlayerName), u"Maximilian Ober");
  KVTLiveEngine::CopyText(player.szPlayerName, u"Ana");
  EXPECT_EQ(std::u16string(player.szPlayerName), u"Ana");
  // The longer name was in the field just before, so its tail would still show here if only the
  // terminator were written.
  for (int i = 3; i < 16; ++i) EXPECT_EQ(player.szPlayerName[i], u'\0') << i;
  KVTLiveEngine::CopyText(player.szPlayerName, u"");
  for (char16_t unit : player.szPlayerName) EXPECT_EQ(unit, u'\0');
}

TEST_F(EngineBridge, UploadSendsTeamZeroThenTeamOneClubTacticsAndEighteenPlayers) {
  FakeEngine::Reset();
  const KVTEngineTable table = FakeEngine::Table();
  KVTLiveMarshalling::UseTable(&table);
  auto mine = Side(100, All(40)), theirs = Side(200, All(40));
  mine[17]->SetText(eKVTMSGPlayer::Name, u"A player name longer than fifteen");
  CClubInfo myClub = Club(11, u"Mine", 45), theirClub = Club(22, u"Theirs", 45);
  // Given to one club only: the journal must then show "tactics 0 3" for it and a plain 0 for the
  // other.
  myClub.SetInt(eKVTMSGClubInfo::TeamInstructionAttack, 3);
  KVTLiveTeam::MakeTeam({&mine, &theirs}, {&myClub, &theirClub}, eKVTMatchType::Friendly, 1);
  ASSERT_TRUE(KVTLiveManager::UpdateTeamData());

  std::vector<std::string> expected = {"club 0 11", "tactics 0 3"};
  // Each team gives 20 entries: the club, the tactics and 18 players in line-up order. Comparing
  // the whole journal, 40 entries in all, checks the order and that nothing extra is sent.
  for (int k = 0; k < 18; ++k) expected.push_back("player 0 " + std::to_string(10100 + k));
  expected.insert(expected.end(), {"club 1 22", "tactics 1 0"});
  for (int k = 0; k < 18; ++k) expected.push_back("player 1 " + std::to_string(10200 + k));
  EXPECT_EQ(FakeEngine::journal, expected);
  // The long name sits on the last player sent, cut to its first 15 units on the way into the
  // record.
  EXPECT_EQ(std::u16string(FakeEngine::held[0][17].szPlayerName), u"A player name l");
  EXPECT_EQ(std::u16string(FakeEngine::heldClub[1].szClubName), u"Theirs");
}

TEST_F(EngineBridge, UploadStopsAtTheFirstFailedCall) {
  FakeEngine::Reset();
  KVTEngineTable table = FakeEngine::Table();
  table.Interface_SetArticlesData = nullptr;
  KVTLiveMarshalling::UseTable(&table);
  EXPECT_FALSE(KVTLiveManager::UpdateTeamData());
  // One entry means that the missing tactics call ended the upload: no player and nothing of team
  // 1 followed. The club's number is read from the team data because this test makes no team of
  // its own.
  EXPECT_EQ(FakeEngine::journal, std::vector<std::string>{"club 0 " + std::to_string(KVTLiveTeam::m_pkTeamData[0].kClub.iClubID)});
}

}  // namespace
}  // namespace kvt::test
