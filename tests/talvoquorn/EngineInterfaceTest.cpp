// The entry points as the client relies on them: the upload order and numbering, reads without
// an instance, a tick of 0, GameOver as the end, final ratings, destruction, tactics changes,
// and the script mode with the call journal that client tests build on.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "MatchRunner.h"

namespace {

using talvoquorn_test::MakeTeam;
using talvoquorn_test::Team;
using talvoquorn_test::Upload;

// Drives one engine shared by the whole process through its entry points and checks the records it
// hands back. Most tests follow the same path: upload two made-up sides, set a seed, step length
// or script, create the instance, advance it with ticks, then read. The TalvoquornTest_ calls look
// behind the interface at the held uploads, the journal and the visit counts. Two numberings run
// through the checks: engine player t * 18 + k is upload k of team t, while the paired figures in
// sGameState hold team 0 in element 1 and team 1 in element 0.
constexpr int32_t kNoFoul = static_cast<int32_t>(eNotiFoulKind::NONE);

// Resets on both sides of a test because uploads, seed, step length, script and journal outlive a
// single call. TearDown also runs after a failed ASSERT has left the test body early, so a
// half-finished match does not reach the next test.
class EngineInterface : public ::testing::Test {
 protected:
  void SetUp() override { TalvoquornTest_Reset(); }
  void TearDown() override { TalvoquornTest_Reset(); }

  // The record starts uninitialised, so this relies on the engine writing all of it, with or
  // without an instance. Tests compare the returned copies byte by byte.
  static sGameState Read() {
    sGameState state;
    Interface_GetGameStateData(&state);
    return state;
  }
};

// Looks at bytes rather than fields, so one check serves each record type. It is stricter than
// comparing with 0: a float of -0.0 would fail.
template <typename T>
bool AllZero(const T& record) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
  for (size_t i = 0; i < sizeof(T); ++i)
    if (bytes[i] != 0) return false;
  return true;
}

TEST_F(EngineInterface, ReadsWithoutAnInstanceFillZeros) {
  sGameState state;
  sBallData ball;
  sPlayerData player, final;
  // The 0x7F fill makes each byte non-zero beforehand. A read that returned early or wrote just
  // part of the record would leave some of it behind and fail AllZero.
  std::memset(&state, 0x7F, sizeof(state));
  std::memset(&ball, 0x7F, sizeof(ball));
  std::memset(&player, 0x7F, sizeof(player));
  std::memset(&final, 0x7F, sizeof(final));
  Interface_GetGameStateData(&state);
  Interface_GetBallData(&ball);
  Interface_GetPRData(20, &player);
  Interface_GetPRDataFinal(3, &final);
  EXPECT_TRUE(AllZero(state));
  EXPECT_TRUE(AllZero(ball));
  EXPECT_TRUE(AllZero(player));
  EXPECT_TRUE(AllZero(final));
}

TEST_F(EngineInterface, UploadOrderNumbersThePlayers) {
  const Team home = MakeTeam(1, 70, 1), away = MakeTeam(2, 70, 2);
  Upload(0, home);
  Upload(1, away);
  ASSERT_EQ(TalvoquornTest_GetHeldPlayerCount(0), 18);
  ASSERT_EQ(TalvoquornTest_GetHeldPlayerCount(1), 18);
  KVT_PLAYER held{};
  ASSERT_TRUE(TalvoquornTest_GetHeldPlayer(1, 2, &held));  // engine player 20
  // MakeTeam numbers licences clubId * 100 + k + 1, so club 2 at k = 2 gives 203. No licence
  // occurs in both teams, so a mix-up of teams or slots shows here.
  EXPECT_EQ(held.iLicenseID, away.players[2].iLicenseID);
  // The journal: club, tactics, 18 players, for team 0 then team 1.
  ASSERT_EQ(TalvoquornTest_GetJournalLength(), 40);
  // Each team takes 20 entries, two for club and tactics and 18 for players. Entry 25, for
  // example, gives team 1 and k = 5, which is away.players[3] with licence 204.
  for (int i = 0; i < 40; ++i) {
    TalvoquornCall call{};
    ASSERT_TRUE(TalvoquornTest_GetJournalEntry(i, &call));
    const int team = i / 20, k = i % 20;
    EXPECT_EQ(call.iArg0, team);
    const int32_t expected = k == 0   ? static_cast<int32_t>(eTalvoquornCall::SetClubData)
                             : k == 1 ? static_cast<int32_t>(eTalvoquornCall::SetArticlesData)
                                      : static_cast<int32_t>(eTalvoquornCall::SetPRData);
    EXPECT_EQ(call.eCall, expected) << i;
    if (k >= 2) {
      EXPECT_EQ(call.iArg1, (team == 0 ? home : away).players[k - 2].iLicenseID);
    }
  }
  // Each created instance places player t * 18 + k by upload order: a starter stands on the
  // pitch, a substitute off it.
  TalvoquornTest_SetSeed(5);
  Interface_CreateFootballGame();
  sPlayerData starter{}, substitute{};
  Interface_GetPRData(20, &starter);
  // Player 29 is 18 + 11, the first upload whose formation code (26) lies on the bench. Player 20
  // is 18 + 2, a defender in the starting eleven.
  Interface_GetPRData(29, &substitute);
  EXPECT_EQ(starter.iTeam, 1);
  EXPECT_EQ(substitute.iTeam, 1);
  // kPos[2] runs across the pitch with 0 in the middle, so the absolute value covers both
  // touchlines at 34.
  EXPECT_LT(std::abs(starter.kPos[2]), 34.0f);
  EXPECT_GT(std::abs(substitute.kPos[2]), 34.0f);
}

TEST_F(EngineInterface, ASecondUploadReplacesBothTeams) {
  Upload(0, MakeTeam(1, 70, 1));
  Upload(1, MakeTeam(2, 70, 2));
  const Team next0 = MakeTeam(7, 60, 3), next1 = MakeTeam(8, 60, 4);
  Upload(0, next0);
  Upload(1, next1);
  for (int team = 0; team < 2; ++team) {
    const Team& expected = team == 0 ? next0 : next1;
    // Still 18 and not 36: the second upload starts the squad again instead of adding to the
    // players already held.
    EXPECT_EQ(TalvoquornTest_GetHeldPlayerCount(team), 18);
    KVT_CLUB club{};
    ASSERT_TRUE(TalvoquornTest_GetHeldClub(team, &club));
    EXPECT_EQ(club.iClubID, expected.club.iClubID);
    for (int k = 0; k < 18; ++k) {
      KVT_PLAYER held{};
      ASSERT_TRUE(TalvoquornTest_GetHeldPlayer(team, k, &held));
      EXPECT_EQ(held.iLicenseID, expected.players[k].iLicenseID);
    }
  }
}

TEST_F(EngineInterface, HeldTextsEndInAZeroUnit) {
  Team home = MakeTeam(1, 70, 1);
  // Overwrites the whole array, including the zero that CopyText left at its end, so the upload
  // carries no terminator.
  for (char16_t& unit : home.club.szClubName) unit = u'x';
  for (char16_t& unit : home.players[0].szPlayerName) unit = u'y';
  Upload(0, home);
  KVT_CLUB club{};
  KVT_PLAYER player{};
  ASSERT_TRUE(TalvoquornTest_GetHeldClub(0, &club));
  ASSERT_TRUE(TalvoquornTest_GetHeldPlayer(0, 0, &player));
  // Checking the unit before the last as well shows that the cut costs one unit: 31 of the 32 stay
  // as sent.
  EXPECT_EQ(club.szClubName[30], u'x');
  EXPECT_EQ(club.szClubName[31], 0);
  EXPECT_EQ(player.szPlayerName[14], u'y');
  EXPECT_EQ(player.szPlayerName[15], 0);
}

TEST_F(EngineInterface, ATickOfZeroChangesNothing) {
  Upload(0, MakeTeam(1, 70, 1));
  Upload(1, MakeTeam(2, 70, 2));
  TalvoquornTest_SetSeed(11);
  Interface_CreateFootballGame();
  // 900 ticks of 0.024 s make 21.6 s, enough to get past the opening kick-off, so the zero ticks
  // meet a match in motion.
  for (int i = 0; i < 900; ++i) Interface_UpdateFootballGame(0.024f);
  const sGameState before = Read();
  sPlayerData playerBefore{};
  Interface_GetPRData(7, &playerBefore);
  for (int i = 0; i < 10; ++i) Interface_UpdateFootballGame(0.0f);
  const sGameState after = Read();
  sPlayerData playerAfter{};
  Interface_GetPRData(7, &playerAfter);
  // Comparing all bytes catches even the smallest drift in a position or the clock. The record has
  // no padding that could differ by chance, as its fields fill all 164 bytes.
  EXPECT_EQ(std::memcmp(&before, &after, sizeof(before)), 0);
  EXPECT_EQ(std::memcmp(&playerBefore, &playerAfter, sizeof(playerBefore)), 0);
}

TEST_F(EngineInterface, DestroyWithoutAnInstanceIsHarmless) {
  Interface_DestroyFootballGame();
  EXPECT_FALSE(TalvoquornTest_HasInstance());
  Upload(0, MakeTeam(1, 70, 1));
  Upload(1, MakeTeam(2, 70, 2));
  EXPECT_NE(Interface_CreateFootballGame(), 0);
  // 30 s of a 240 s half run minutes of the clock, however long the stoppages of this match's
  // random seed last.
  Interface_UpdateFootballGame(30.0f);
  // A half packs 45 minutes into 240 s, so one engine second is 11.25 clock seconds and 30 s could
  // show over 5 minutes. The bound of 1 leaves the rest for stoppages.
  EXPECT_GE(Read().iMin, 1);
  Interface_DestroyFootballGame();
  EXPECT_FALSE(TalvoquornTest_HasInstance());
  EXPECT_TRUE(AllZero(Read()));
}

TEST_F(EngineInterface, GameOverStaysAndFinalRatingsStayReadable) {
  Upload(0, MakeTeam(1, 70, 1));
  Upload(1, MakeTeam(2, 70, 2));
  TalvoquornTest_SetSeed(3);
  // A coarse step keeps a full match cheap to run.
  TalvoquornTest_SetStepLength(0.25f);
  Interface_CreateFootballGame();
  const sGameState end = talvoquorn_test::RunToEnd(0.5f);
  // RunToEnd also returns when its time limit runs out, so this must hold before the figures below
  // mean anything.
  ASSERT_EQ(end.ePlayMode, static_cast<int32_t>(ePlayState::GameOver));
  EXPECT_NE(end.bGameOver, 0);
  EXPECT_NE(end.bSecondHalf, 0);
  EXPECT_EQ(end.iMin, 90);
  sPlayerData final{};
  Interface_GetPRDataFinal(4, &final);
  const float rating = final.playerPoint;
  EXPECT_GE(rating, 3.0f);
  EXPECT_LE(rating, 10.0f);
  // Another 100 s of ticks after the end, which must alter neither the state nor the rating.
  for (int i = 0; i < 200; ++i) Interface_UpdateFootballGame(0.5f);
  EXPECT_EQ(Read().ePlayMode, static_cast<int32_t>(ePlayState::GameOver));
  const sGameState later = Read();
  EXPECT_EQ(std::memcmp(&end, &later, sizeof(end)), 0);
  Interface_GetPRDataFinal(4, &final);
  EXPECT_EQ(final.playerPoint, rating);
  Interface_DestroyFootballGame();
  Interface_GetPRDataFinal(4, &final);
  // Destroying the instance drops the ratings, so a client has to fetch them between GameOver and
  // the destroy.
  EXPECT_EQ(final.playerPoint, 0.0f);
}

TEST_F(EngineInterface, ATacticsChangeInPlayPassesThroughChangePlayer) {
  Team home = MakeTeam(1, 70, 1);
  Upload(0, home);
  Upload(1, MakeTeam(2, 70, 2));
  TalvoquornTest_SetSeed(9);
  TalvoquornTest_SetStepLength(0.25f);
  Interface_CreateFootballGame();
  // 20 s of play first, so that the change arrives during the match and not before kick-off.
  for (int i = 0; i < 40; ++i) Interface_UpdateFootballGame(0.5f);
  EXPECT_EQ(TalvoquornTest_GetStateVisits(static_cast<int32_t>(ePlayState::ChangePlayer)), 0);
  home.tactics.iAttackStyle = 3;
  // MakeTeam put upload 9 in cell {1, 0}; this moves him one column over within the front row.
  home.tactics.krgPlayer[9].kPosition = STRUCT_POSITION{2, 0};
  Interface_ArticlesDataChange(0, home.tactics);
  KVT_TACTICS held{};
  // The held tactics change at once, whereas the ChangePlayer state is counted after the match has
  // run on.
  ASSERT_TRUE(TalvoquornTest_GetHeldTactics(0, &held));
  EXPECT_EQ(held.iAttackStyle, 3);
  talvoquorn_test::RunToEnd(0.5f);
  EXPECT_EQ(TalvoquornTest_GetStateVisits(static_cast<int32_t>(ePlayState::ChangePlayer)), 1);
}

TEST_F(EngineInterface, ScriptModeFollowsItsKeyframes) {
  Upload(0, MakeTeam(1, 70, 1));
  Upload(1, MakeTeam(2, 70, 2));
  // The first column is the time since the create, in the seconds that updates add up; then come
  // play state, minute, second, main player, assister and foul kind, with -1 for no player.
  const TalvoquornKeyframe script[] = {
      {1.0f, static_cast<int32_t>(ePlayState::PlayIng), 0, 1, -1, -1, kNoFoul},
      {5.0f, static_cast<int32_t>(ePlayState::Goal), 12, 30, 20, 25, kNoFoul},
      {6.0f, static_cast<int32_t>(ePlayState::Whistle), 20, 0, -1, -1, static_cast<int32_t>(eNotiFoulKind::COLLISION)},
      {7.0f, static_cast<int32_t>(ePlayState::HalfTime), 45, 0, -1, -1, kNoFoul},
      {8.0f, static_cast<int32_t>(ePlayState::BeforeKickOff), 45, 0, -1, -1, kNoFoul},
      {9.0f, static_cast<int32_t>(ePlayState::Goal), 60, 0, 9, -1, kNoFoul},
      {10.0f, static_cast<int32_t>(ePlayState::GameOver), 90, 0, -1, -1, kNoFoul},
  };
  // The count has to match the rows above.
  TalvoquornTest_SetScript(script, 7);
  Interface_CreateFootballGame();
  sGameState state = Read();
  EXPECT_EQ(state.ePlayMode, static_cast<int32_t>(ePlayState::BeforeKickOff));
  // One tick crosses the keyframes at 1.0 and 5.0. Both take effect in order, which is why PlayIng
  // shows up as the last play mode.
  Interface_UpdateFootballGame(5.0f);
  state = Read();
  EXPECT_EQ(state.ePlayMode, static_cast<int32_t>(ePlayState::Goal));
  EXPECT_EQ(state.eLastPlayMode, static_cast<int32_t>(ePlayState::PlayIng));
  EXPECT_EQ(state.iMin, 12);
  EXPECT_EQ(state.iSec, 30);
  EXPECT_EQ(state.mainPlayerIndex, 20);
  EXPECT_EQ(state.assistPlayerIndex, 25);
  EXPECT_EQ(state.iScore[0], 1);  // engine player 20 is the opponent's: element 0
  EXPECT_EQ(state.iScore[1], 0);
  EXPECT_EQ(state.bSecondHalf, 0);
  Interface_UpdateFootballGame(1.0f);
  EXPECT_EQ(Read().eFoulType, static_cast<int32_t>(eNotiFoulKind::COLLISION));
  // Now at 8 s, past half time at 7 and the restart at 8.
  Interface_UpdateFootballGame(2.0f);
  EXPECT_EQ(Read().bSecondHalf, 1);
  Interface_UpdateFootballGame(2.0f);
  state = Read();
  EXPECT_EQ(state.ePlayMode, static_cast<int32_t>(ePlayState::GameOver));
  EXPECT_EQ(state.bGameOver, 1);
  // Engine player 9 belongs to team 0, so his goal goes to element 1 and counts as a shot on
  // target too.
  EXPECT_EQ(state.iScore[1], 1);
  EXPECT_EQ(state.iShootOnTarget[1], 1);
  // The second goal names no assister, and its -1 replaces the 25 from the first.
  EXPECT_EQ(state.assistPlayerIndex, -1);
  sPlayerData scorer{};
  Interface_GetPRDataFinal(9, &scorer);
  EXPECT_EQ(scorer.playerPoint, 7.0f);
  // Both goals count, although the second was entered and left within a single update.
  EXPECT_EQ(TalvoquornTest_GetStateVisits(static_cast<int32_t>(ePlayState::Goal)), 2);
}

TEST_F(EngineInterface, JournalCountsTheReadsAndRecordsTheRest) {
  Upload(0, MakeTeam(1, 70, 1));
  Upload(1, MakeTeam(2, 70, 2));
  // Drops the 40 upload entries so that the indices below start at the create.
  TalvoquornTest_ClearJournal();
  Interface_CreateFootballGame();
  sBallData ball;
  sPlayerData player;
  for (int i = 0; i < 3; ++i) {
    Interface_GetBallData(&ball);
    Interface_UpdateFootballGame(0.024f);
    for (int p = 0; p < 36; ++p) Interface_GetPRData(p, &player);
  }
  Interface_DestroyFootballGame();
  EXPECT_EQ(TalvoquornTest_GetCallCount(static_cast<int32_t>(eTalvoquornCall::GetBallData)), 3);
  EXPECT_EQ(TalvoquornTest_GetCallCount(static_cast<int32_t>(eTalvoquornCall::GetPRData)), 108);
  EXPECT_EQ(TalvoquornTest_GetCallCount(static_cast<int32_t>(eTalvoquornCall::UpdateFootballGame)), 3);
  // One create, three updates and one destroy. The 3 ball reads and 3 * 36 = 108 player reads
  // raise their counters but take no entry, which keeps a client's frequent reads from flooding
  // the journal.
  ASSERT_EQ(TalvoquornTest_GetJournalLength(), 5);
  TalvoquornCall call{};
  TalvoquornTest_GetJournalEntry(0, &call);
  EXPECT_EQ(call.eCall, static_cast<int32_t>(eTalvoquornCall::CreateFootballGame));
  TalvoquornTest_GetJournalEntry(2, &call);
  EXPECT_EQ(call.eCall, static_cast<int32_t>(eTalvoquornCall::UpdateFootballGame));
  EXPECT_FLOAT_EQ(call.fArg, 0.024f);
  TalvoquornTest_GetJournalEntry(4, &call);
  EXPECT_EQ(call.eCall, static_cast<int32_t>(eTalvoquornCall::DestroyFootballGame));
  // Index 5 is one past the last entry and is refused.
  EXPECT_FALSE(TalvoquornTest_GetJournalEntry(5, &call));
}

}  // namespace

namespace {

TEST_F(EngineInterface, AMatchWithMissingPlayersStillRunsToItsEnd) {
  TalvoquornTest_SetStepLength(0.25f);
  // Nothing uploaded at all.
  Interface_CreateFootballGame();
  sGameState state = talvoquorn_test::RunToEnd(0.5f);
  EXPECT_EQ(state.ePlayMode, static_cast<int32_t>(ePlayState::GameOver));
  // With no players on either side the clock still runs out, and nobody can score.
  EXPECT_EQ(state.iScore[0] + state.iScore[1], 0);
  // One full side against five players.
  const Team home = MakeTeam(1, 70, 1), away = MakeTeam(2, 70, 2);
  Upload(0, home);
  Interface_SetClubData(1, away.club);
  Interface_SetArticlesData(1, away.tactics);
  // Uploads 0 to 4 are the keeper and the four defenders, so team 1 has no midfield, attack or
  // bench.
  for (int k = 0; k < 5; ++k) Interface_SetPRData(1, away.players[k]);
  TalvoquornTest_SetSeed(2);
  // Follows the finished match without a destroy in between.
  Interface_CreateFootballGame();
  state = talvoquorn_test::RunToEnd(0.5f);
  EXPECT_EQ(state.ePlayMode, static_cast<int32_t>(ePlayState::GameOver));
  EXPECT_LE(state.iPassSuccess[1], state.iPassAll[1]);
}

}  // namespace
