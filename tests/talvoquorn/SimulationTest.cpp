// The simulation on its own: seeded matches repeat exactly, every match's statistics agree with
// each other and with its events, the stronger side wins clearly more often, and instructions
// and set-piece takers change what happens.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "MatchRunner.h"

namespace {

using talvoquorn_test::MakeTeam;
using talvoquorn_test::PlayMatch;
using talvoquorn_test::Team;

class Simulation : public ::testing::Test {
 protected:
  void SetUp() override { TalvoquornTest_Reset(); }
  void TearDown() override { TalvoquornTest_Reset(); }
};

std::vector<TalvoquornEvent> Events() {
  std::vector<TalvoquornEvent> events(static_cast<size_t>(TalvoquornTest_GetEventCount()));
  for (size_t i = 0; i < events.size(); ++i) TalvoquornTest_GetEvent(static_cast<int32_t>(i), &events[i]);
  return events;
}

// A match sampled every tick: play states, ball holder, ball and one player of each side.
std::vector<float> Trace(const Team& home, const Team& away, uint64_t seed) {
  talvoquorn_test::Upload(0, home);
  talvoquorn_test::Upload(1, away);
  TalvoquornTest_SetSeed(seed);
  Interface_CreateFootballGame();
  std::vector<float> trace;
  sGameState state{};
  for (int i = 0; i < 30000 && state.ePlayMode != static_cast<int32_t>(ePlayState::GameOver); ++i) {
    Interface_UpdateFootballGame(0.024f);
    Interface_GetGameStateData(&state);
    sBallData ball{};
    sPlayerData a{}, b{};
    Interface_GetBallData(&ball);
    Interface_GetPRData(6, &a);
    Interface_GetPRData(27, &b);
    trace.insert(trace.end(), {static_cast<float>(state.ePlayMode), static_cast<float>(state.iBallPlayer), ball.kPos[0],
                               ball.kPos[2], a.kPos[0], a.kPos[2], b.kPos[0], b.kPos[2], a.playerPoint});
  }
  trace.insert(trace.end(), {static_cast<float>(state.iScore[0]), static_cast<float>(state.iScore[1]),
                             static_cast<float>(state.iPassAll[0]), static_cast<float>(state.iFoulCount[1])});
  return trace;
}

TEST_F(Simulation, TheSameSeedPlaysTheSameMatch) {
  const Team home = MakeTeam(1, 70, 1), away = MakeTeam(2, 68, 2);
  const std::vector<float> first = Trace(home, away, 42);
  const std::vector<TalvoquornEvent> firstEvents = Events();
  const std::vector<float> second = Trace(home, away, 42);
  const std::vector<TalvoquornEvent> secondEvents = Events();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  ASSERT_EQ(firstEvents.size(), secondEvents.size());
  EXPECT_EQ(std::memcmp(firstEvents.data(), secondEvents.data(), firstEvents.size() * sizeof(TalvoquornEvent)), 0);
  // Another seed plays another match.
  EXPECT_NE(Trace(home, away, 43), first);
}

// Every rule that ties one match's figures together.
void ExpectConsistent(const sGameState& s, const std::vector<TalvoquornEvent>& events, int match) {
  SCOPED_TRACE(match);
  ASSERT_EQ(s.ePlayMode, static_cast<int32_t>(ePlayState::GameOver));
  EXPECT_EQ(s.bGameOver, 1);
  EXPECT_EQ(s.bSecondHalf, 1);
  EXPECT_EQ(s.iMin, 90);
  int goals[2] = {}, fouls[2] = {};
  for (const TalvoquornEvent& e : events) {
    EXPECT_EQ(e.iTeam, e.iPlayer / 18);
    if (e.eKind == static_cast<int32_t>(eTalvoquornEvent::Goal)) {
      ++goals[e.iTeam];
      if (e.iOther >= 0) {
        EXPECT_EQ(e.iOther / 18, e.iTeam);  // the assister plays for the scorer's side
      }
      EXPECT_NE(e.iOther, e.iPlayer);
    }
    if (e.eKind == static_cast<int32_t>(eTalvoquornEvent::Foul)) ++fouls[e.iTeam];
  }
  for (int team = 0; team < 2; ++team) {
    const int i = team == 0 ? 1 : 0, other = team == 0 ? 0 : 1;
    EXPECT_EQ(s.iScore[i], goals[team]);
    EXPECT_EQ(s.iFoulCount[i], fouls[team]);
    EXPECT_LE(s.iScore[i], s.iShootOnTarget[i]);
    EXPECT_LE(s.iShootOnTarget[i], s.iShootCount[i]);
    EXPECT_LE(s.iPassSuccess[i], s.iPassAll[i]);
    EXPECT_LE(s.iTacklesSuccess[i], s.iTacklesAll[i]);
    EXPECT_EQ(s.iPassRate[i], s.iPassAll[i] > 0 ? s.iPassSuccess[i] * 100 / s.iPassAll[i] : 0);
    EXPECT_EQ(s.iTacklesRate[i], s.iTacklesAll[i] > 0 ? s.iTacklesSuccess[i] * 100 / s.iTacklesAll[i] : 0);
    // Each foul gives the other side one free kick or one penalty.
    EXPECT_EQ(s.iFreeKicks[other] + s.iPenaltyKicks[other], s.iFoulCount[i]);
    EXPECT_GE(s.iPossetion[i], 0);
  }
  EXPECT_EQ(s.iPossetion[0] + s.iPossetion[1], 100);
  if (s.iScore[0] + s.iScore[1] > 0) {
    EXPECT_GE(s.mainPlayerIndex, 0);
    EXPECT_LT(s.mainPlayerIndex, 36);
  }
}

TEST_F(Simulation, AThousandMatchesKeepTheirStatisticsConsistentAndTheStrongerSideWins) {
  // Full-length matches at a coarse step of the engine's own clock.
  TalvoquornTest_SetStepLength(0.25f);
  int strongWins = 0, strongLosses = 0, strongMatches = 0;
  std::vector<int> visits(static_cast<size_t>(ePlayState::Max), 0);
  for (int match = 0; match < 1000; ++match) {
    // Two matches in three: a clearly stronger side, at home and away in turn; else even sides.
    const bool uneven = match % 3 != 0;
    const bool strongHome = match % 2 == 0;
    const int homeLevel = uneven ? (strongHome ? 78 : 58) : 70, awayLevel = uneven ? (strongHome ? 58 : 78) : 70;
    const sGameState s = PlayMatch(MakeTeam(1, homeLevel, 100 + match), MakeTeam(2, awayLevel, 900 + match), 7 + match, 0.5f);
    ExpectConsistent(s, Events(), match);
    for (size_t m = 0; m < visits.size(); ++m) visits[m] += TalvoquornTest_GetStateVisits(static_cast<int32_t>(m));
    if (::testing::Test::HasFailure()) break;
    if (uneven) {
      ++strongMatches;
      const int strong = strongHome ? s.iScore[1] : s.iScore[0], weak = strongHome ? s.iScore[0] : s.iScore[1];
      strongWins += strong > weak;
      strongLosses += strong < weak;
    }
  }
  const double winRate = static_cast<double>(strongWins) / strongMatches;
  const double lossRate = static_cast<double>(strongLosses) / strongMatches;
  std::printf("stronger side over %d matches: won %.1f%%, lost %.1f%% (bound: wins at least 3x losses and over 50%%)\n",
              strongMatches, 100.0 * winRate, 100.0 * lossRate);
  EXPECT_GE(strongWins, 3 * strongLosses);
  EXPECT_GT(winRate, 0.5);
  // Every play state is reached, the squad change's (which needs a tactics change) aside.
  for (size_t m = 0; m < visits.size(); ++m)
    if (m != static_cast<size_t>(ePlayState::ChangePlayer)) {
      EXPECT_GT(visits[m], 0) << "play state " << m;
    }
}

// Fouls by the side of engine players 0-17 over a run of seeded matches.
int HomeFouls(const Team& home, const Team& away, int matches) {
  int fouls = 0;
  for (int match = 0; match < matches; ++match) fouls += PlayMatch(home, away, 300 + match, 0.5f).iFoulCount[1];
  return fouls;
}

TEST_F(Simulation, TheTackleInstructionChangesTheFouls) {
  TalvoquornTest_SetStepLength(0.25f);
  Team careful = MakeTeam(1, 70, 1), reckless = careful;
  for (int k = 0; k < 18; ++k) {
    careful.tactics.krgPlayer[k].byrgPersonalInstruction[static_cast<int>(ePlayerInstruction::Tackle)] = 0;
    reckless.tactics.krgPlayer[k].byrgPersonalInstruction[static_cast<int>(ePlayerInstruction::Tackle)] = 9;
  }
  const Team away = MakeTeam(2, 70, 2);
  const int carefulFouls = HomeFouls(careful, away, 40), recklessFouls = HomeFouls(reckless, away, 40);
  std::printf("fouls over 40 matches: tackle instruction 0: %d, 9: %d\n", carefulFouls, recklessFouls);
  EXPECT_GT(recklessFouls, carefulFouls * 5 / 4);
}

// Penalty takers of the side of engine players 0-17 over a run of seeded matches.
std::vector<int> HomePenaltyTakers(const Team& home, const Team& away) {
  std::vector<int> takers;
  for (int match = 0; match < 200 && takers.size() < 6; ++match) {
    PlayMatch(home, away, 500 + match, 0.5f);
    for (const TalvoquornEvent& e : Events())
      if (e.eKind == static_cast<int32_t>(eTalvoquornEvent::Penalty) && e.iTeam == 0) takers.push_back(e.iPlayer);
  }
  return takers;
}

TEST_F(Simulation, TheFreeKickTakerTakesThePenalties) {
  TalvoquornTest_SetStepLength(0.25f);
  // A strong home side wins its penalties often.
  Team home = MakeTeam(1, 80, 1);
  const Team away = MakeTeam(2, 55, 2);
  home.tactics.kSetPiece.iFreeKickerRight = home.players[9].iLicenseID;
  const std::vector<int> first = HomePenaltyTakers(home, away);
  ASSERT_FALSE(first.empty());
  for (int taker : first) EXPECT_EQ(taker, 9);
  home.tactics.kSetPiece.iFreeKickerRight = home.players[3].iLicenseID;
  const std::vector<int> second = HomePenaltyTakers(home, away);
  ASSERT_FALSE(second.empty());
  for (int taker : second) EXPECT_EQ(taker, 3);
}

}  // namespace

namespace {

// Engine seconds of update time until GameOver, in ticks of `tick`.
float SecondsToGameOver(float tick) {
  sGameState state{};
  float seconds = 0.0f;
  while (seconds < 5000.0f) {
    Interface_UpdateFootballGame(tick);
    seconds += tick;
    Interface_GetGameStateData(&state);
    if (state.ePlayMode == static_cast<int32_t>(ePlayState::GameOver)) break;
  }
  return seconds;
}

TEST_F(Simulation, TheClockRunsAWholeMatchInTheConfiguredEngineTime) {
  TalvoquornTest_SetStepLength(0.25f);
  const Team home = MakeTeam(1, 70, 1), away = MakeTeam(2, 70, 2);
  // Default: 240 s a half, plus the pauses at kick-offs and half time.
  talvoquorn_test::Upload(0, home);
  talvoquorn_test::Upload(1, away);
  TalvoquornTest_SetSeed(1);
  Interface_CreateFootballGame();
  const float full = SecondsToGameOver(0.5f);
  EXPECT_GE(full, 480.0f);
  EXPECT_LE(full, 600.0f);
  // 30 s a half: the first half's clock reads about 22 minutes after 15 s of play.
  TalvoquornTest_SetMatchLength(30.0f);
  talvoquorn_test::Upload(0, home);
  talvoquorn_test::Upload(1, away);
  Interface_CreateFootballGame();
  Interface_UpdateFootballGame(2.0f + 15.0f);  // the opening kick-off's pause, then 15 s
  sGameState state{};
  Interface_GetGameStateData(&state);
  EXPECT_EQ(state.bSecondHalf, 0);
  EXPECT_GE(state.iMin, 20);
  EXPECT_LE(state.iMin, 23);
  const float shortMatch = 17.0f + SecondsToGameOver(0.5f);
  EXPECT_GE(shortMatch, 60.0f);
  EXPECT_LE(shortMatch, 180.0f);
  // A huge tick ends the match and stops there.
  Interface_CreateFootballGame();
  Interface_UpdateFootballGame(1.0e9f);
  Interface_GetGameStateData(&state);
  EXPECT_EQ(state.ePlayMode, static_cast<int32_t>(ePlayState::GameOver));
}

// Mean position of one engine player along the pitch (towards the goal team 0 attacks first)
// and across it, over the first half.
struct Mean {
  float along = 0.0f;
  float across = 0.0f;
};

std::vector<Mean> FirstHalfMeans() {
  std::vector<Mean> means(36);
  int samples = 0;
  sGameState state{};
  for (int i = 0; i < 2000; ++i) {
    Interface_UpdateFootballGame(0.1f);
    Interface_GetGameStateData(&state);
    if (state.bSecondHalf) break;
    for (int p = 0; p < 36; ++p) {
      sPlayerData player{};
      Interface_GetPRData(p, &player);
      means[static_cast<size_t>(p)].along += player.kPos[0];
      means[static_cast<size_t>(p)].across += player.kPos[2];
    }
    ++samples;
  }
  for (Mean& mean : means) {
    mean.along /= static_cast<float>(samples);
    mean.across /= static_cast<float>(samples);
  }
  return means;
}

TEST_F(Simulation, PlayersHoldTheirFormationCells) {
  TalvoquornTest_SetStepLength(0.1f);
  Team home = MakeTeam(1, 70, 1);
  const Team away = MakeTeam(2, 70, 2);
  talvoquorn_test::Upload(0, home);
  talvoquorn_test::Upload(1, away);
  TalvoquornTest_SetSeed(4);
  Interface_CreateFootballGame();
  std::vector<Mean> means = FirstHalfMeans();
  // Team 0 attacks +x in the first half: keeper 0 deepest, defenders 1-4, midfielders 5-8,
  // forwards 9 and 10 highest; the left wing (column 0) at -z, the right wing (column 4) at +z.
  EXPECT_LT(means[0].along, means[1].along);
  EXPECT_LT(means[2].along, means[6].along);
  EXPECT_LT(means[6].along, means[9].along);
  EXPECT_LT(means[5].across, -10.0f);
  EXPECT_GT(means[8].across, 10.0f);
  // The other side mirrors it.
  EXPECT_GT(means[18].along, means[20].along);
  EXPECT_GT(means[20].along, means[27].along);
  // Moved up front by a tactics change, a defender plays as a forward.
  home.tactics.krgPlayer[2].kPosition = STRUCT_POSITION{2, 0};
  home.tactics.krgPlayer[2].kOverlap = STRUCT_POSITION{2, 0};
  talvoquorn_test::Upload(0, home);
  talvoquorn_test::Upload(1, away);
  Interface_CreateFootballGame();
  means = FirstHalfMeans();
  EXPECT_GT(means[2].along, means[6].along);
  EXPECT_LT(std::abs(means[2].across), 6.0f);
}

}  // namespace

namespace {

// Pass figures of the side of engine players 0-17 over a run of seeded matches.
struct PassFigures {
  int all = 0;
  int success = 0;
  int possession = 0;
};

PassFigures HomePassing(int attackStyle, int matches) {
  PassFigures figures;
  for (int match = 0; match < matches; ++match) {
    const sGameState s = PlayMatch(MakeTeam(1, 70, 40 + match, attackStyle), MakeTeam(2, 70, 80 + match), 700 + match, 0.5f);
    figures.all += s.iPassAll[1];
    figures.success += s.iPassSuccess[1];
    figures.possession += s.iPossetion[1];
  }
  return figures;
}

TEST_F(Simulation, ThePossessionStyleKeepsTheBallBetterThanTheDirectStyle) {
  TalvoquornTest_SetStepLength(0.25f);
  const PassFigures possession = HomePassing(2, 40), direct = HomePassing(3, 40);
  const double possessionRate = 100.0 * possession.success / possession.all;
  const double directRate = 100.0 * direct.success / direct.all;
  std::printf("pass completion over 40 matches: possession style %.1f%%, direct style %.1f%%\n", possessionRate, directRate);
  EXPECT_GT(possessionRate, directRate + 3.0);
  EXPECT_GT(possession.possession, direct.possession);
}

}  // namespace

namespace {

TEST_F(Simulation, AFreshSideBeatsATiredCopyOfItself) {
  TalvoquornTest_SetStepLength(0.25f);
  int wins = 0, losses = 0;
  const int matches = 200;
  for (int match = 0; match < matches; ++match) {
    Team fresh = MakeTeam(1, 70, 10 + match), tired = fresh;
    tired.club.iClubID = 2;
    for (KVT_PLAYER& player : fresh.players) player.iCondition = 20;
    for (KVT_PLAYER& player : tired.players) player.iCondition = -20;
    const bool freshHome = match % 2 == 0;
    const sGameState s = freshHome ? PlayMatch(fresh, tired, 900 + match, 0.5f) : PlayMatch(tired, fresh, 900 + match, 0.5f);
    const int freshGoals = freshHome ? s.iScore[1] : s.iScore[0], tiredGoals = freshHome ? s.iScore[0] : s.iScore[1];
    wins += freshGoals > tiredGoals;
    losses += freshGoals < tiredGoals;
  }
  std::printf("condition +20 against -20 over %d matches: won %d, lost %d (bound: wins above 1.5x losses)\n", matches, wins, losses);
  EXPECT_GT(wins * 2, losses * 3);
}

}  // namespace
