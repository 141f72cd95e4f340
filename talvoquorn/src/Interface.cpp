// The 14 entry points and the test controls, over one engine state of the process.
#include <cstring>
#include <random>

#include "Match.h"
#include "Talvoquorn.h"
#include "TalvoquornTest.h"

namespace {

using talvoquorn::Config;
using talvoquorn::Instance;
using talvoquorn::TeamData;

// Cap on journal entries, 1 << 20 = 1,048,576. Past it Record drops new entries but still raises
// the call counters, so a counter can exceed what the journal holds.
constexpr size_t kJournalLimit = 1u << 20;

// What the process keeps between calls: the uploads, the settings for the next instance, the
// running instance and the log of calls. Uploads and settings are read when an instance is
// created, so changing them later leaves a running instance as it was; tactics are the exception
// and are passed on by Interface_ArticlesDataChange.
struct Engine {
  TeamData teams[2];
  Config config;
  bool hasSeed = false;
  uint64_t seed = 0;
  // The seed picked at the last creation, kept apart from the requested one so that a randomly
  // seeded match can be repeated by passing this value to TalvoquornTest_SetSeed.
  uint64_t instanceSeed = 0;
  std::vector<TalvoquornKeyframe> script;
  std::unique_ptr<Instance> instance;
  std::vector<TalvoquornCall> journal;
  int callCounts[static_cast<int>(eTalvoquornCall::Count)] = {};
};

// Built on the first call, whichever entry point that is. No lock guards it, so calls must not
// overlap.
Engine& State() {
  static Engine engine;
  return engine;
}

void Count(eTalvoquornCall call) { ++State().callCounts[static_cast<int>(call)]; }

// Entry points call this before they check their arguments, so a call that is then refused, such
// as one with team 5, still shows up in the journal and the counters.
void Record(eTalvoquornCall call, int32_t arg0 = 0, int32_t arg1 = 0, float value = 0.0f) {
  Count(call);
  Engine& engine = State();
  if (engine.journal.size() < kJournalLimit)
    engine.journal.push_back(TalvoquornCall{static_cast<int32_t>(call), arg0, arg1, value});
}

bool ValidTeam(int32_t team) { return team == 0 || team == 1; }
bool ValidIndex(int32_t index) { return index >= 0 && index < KVT_MATCH_PLAYERS; }

}  // namespace

extern "C" {

TALVOQUORN_API void KVT_CALL Interface_SetClubData(int32_t iTeam, KVT_CLUB kClub) {
  Record(eTalvoquornCall::SetClubData, iTeam, kClub.iClubID);
  if (!ValidTeam(iTeam)) return;
  // A team's upload starts with its club: what was held for the team before is replaced.
  TeamData& team = State().teams[iTeam];
  // Also drops the held tactics and players and sets playerCount back to 0. The club therefore has
  // to come before the team's tactics and players, or they are lost.
  team = TeamData{};
  team.club = kClub;
  // Forces a terminator into the last unit, so a name that fills the whole array still ends inside
  // it.
  team.club.szClubName[KVT_CLUB_NAME_UNITS - 1] = 0;
  team.hasClub = true;
}

TALVOQUORN_API void KVT_CALL Interface_SetArticlesData(int32_t iTeam, KVT_TACTICS kTactics) {
  Record(eTalvoquornCall::SetArticlesData, iTeam, kTactics.iAttackStyle);
  if (!ValidTeam(iTeam)) return;
  State().teams[iTeam].tactics = kTactics;
  State().teams[iTeam].hasTactics = true;
}

TALVOQUORN_API void KVT_CALL Interface_SetPRData(int32_t iTeam, KVT_PLAYER kPlayer) {
  Record(eTalvoquornCall::SetPRData, iTeam, kPlayer.iLicenseID);
  if (!ValidTeam(iTeam)) return;
  TeamData& team = State().teams[iTeam];
  // Players beyond the array's size are dropped without a result to the caller; the check also
  // keeps the index below in range.
  if (team.playerCount >= KVT_TEAM_PLAYERS) return;
  kPlayer.szPlayerName[KVT_PLAYER_NAME_UNITS - 1] = 0;
  // The order of upload fixes the player's slot k. The simulation pairs slot k with entry k of the
  // tactics and takes the first eleven slots as starters.
  team.players[static_cast<size_t>(team.playerCount++)] = kPlayer;
}

TALVOQUORN_API int32_t KVT_CALL Interface_CreateFootballGame(void) {
  Engine& engine = State();
  // Without a requested seed, two 32-bit draws make up the high and low halves of a 64-bit one.
  // The seed is set in script mode as well, though the script does not use it.
  engine.instanceSeed = engine.hasSeed ? engine.seed : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
  // A non-empty script selects the scripted match. It is passed by value, so the held script stays
  // and serves later creations too. The assignment destroys an instance that was still running.
  if (engine.script.empty())
    engine.instance = talvoquorn::MakeSimulation(engine.teams, engine.config, engine.instanceSeed);
  else
    engine.instance = talvoquorn::MakeScript(engine.teams, engine.script);
  Record(eTalvoquornCall::CreateFootballGame, 0, 1);
  return 1;
}

TALVOQUORN_API void KVT_CALL Interface_UpdateFootballGame(float fAccumTime) {
  Record(eTalvoquornCall::UpdateFootballGame, 0, 0, fAccumTime);
  Engine& engine = State();
  // Zero and negative times are journaled but do not move the match, and a call without an
  // instance has no further effect.
  if (engine.instance && fAccumTime > 0.0f) engine.instance->Advance(fAccumTime);
}

TALVOQUORN_API void KVT_CALL Interface_GetBallData(sBallData* pBall) {
  // The three polled getters count their calls without a journal entry, so frequent polling does
  // not use up the journal's room.
  Count(eTalvoquornCall::GetBallData);
  if (!pBall) return;
  // The instance fills in just some of the fields; clearing first makes the rest read as zero, as
  // does the whole struct when there is no instance.
  std::memset(pBall, 0, sizeof(*pBall));
  if (State().instance) State().instance->FillBall(*pBall);
}

TALVOQUORN_API void KVT_CALL Interface_GetPRData(int32_t nIndex, sPlayerData* pPlayer) {
  Count(eTalvoquornCall::GetPRData);
  if (!pPlayer) return;
  std::memset(pPlayer, 0, sizeof(*pPlayer));
  // FillPlayer indexes its array unchecked, so the range check has to happen here. A bad index
  // yields a zeroed struct.
  if (State().instance && ValidIndex(nIndex)) State().instance->FillPlayer(nIndex, *pPlayer);
}

TALVOQUORN_API void KVT_CALL Interface_GetGameStateData(sGameState* pState) {
  Count(eTalvoquornCall::GetGameStateData);
  if (!pState) return;
  std::memset(pState, 0, sizeof(*pState));
  if (State().instance) State().instance->FillState(*pState);
}

TALVOQUORN_API void KVT_CALL Interface_ArticlesDataChange(int32_t iTeam, KVT_TACTICS kTactics) {
  Record(eTalvoquornCall::ArticlesDataChange, iTeam, kTactics.iAttackStyle);
  if (!ValidTeam(iTeam)) return;
  // Stored for the next creation as well as passed to the running instance, which keeps its own
  // copy of the tactics.
  State().teams[iTeam].tactics = kTactics;
  if (State().instance) State().instance->ChangeTactics(iTeam, kTactics);
}

TALVOQUORN_API void KVT_CALL Interface_GetPRDataFinal(int32_t nIndex, sPlayerData* pPlayer) {
  Record(eTalvoquornCall::GetPRDataFinal, nIndex);
  if (!pPlayer) return;
  std::memset(pPlayer, 0, sizeof(*pPlayer));
  if (State().instance && ValidIndex(nIndex)) State().instance->FillPlayer(nIndex, *pPlayer);
}

TALVOQUORN_API void KVT_CALL Interface_DestroyFootballGame(void) {
  Record(eTalvoquornCall::DestroyFootballGame);
  State().instance.reset();
}

TALVOQUORN_API void KVT_CALL Interface_SetPlayerSwap(int32_t inPlayer, int32_t outPlayer) {
  Record(eTalvoquornCall::SetPlayerSwap, inPlayer, outPlayer);
}

TALVOQUORN_API void KVT_CALL Interface_SetStatDataByType(int32_t iTeam, int32_t iType) {
  Record(eTalvoquornCall::SetStatDataByType, iTeam, iType);
}

TALVOQUORN_API void KVT_CALL Interface_GetDebugData(sDebugData* pDebug) {
  Record(eTalvoquornCall::GetDebugData);
  if (pDebug) std::memset(pDebug, 0, sizeof(*pDebug));
}

// Test controls.

TALVOQUORN_API void KVT_CALL TalvoquornTest_Reset(void) {
  Engine& engine = State();
  engine.instance.reset();
  // Puts the seed, match length, step length, script, journal and counters back to their defaults
  // along with the uploads.
  engine = Engine{};
}

TALVOQUORN_API void KVT_CALL TalvoquornTest_SetSeed(uint64_t seed) {
  State().hasSeed = true;
  State().seed = seed;
}

TALVOQUORN_API void KVT_CALL TalvoquornTest_SetMatchLength(float fEngineSecondsPerHalf) {
  // Takes effect at the next creation, since the simulation copies the configuration. Zero or
  // negative values leave the old setting.
  if (fEngineSecondsPerHalf > 0.0f) State().config.halfLength = fEngineSecondsPerHalf;
}

TALVOQUORN_API void KVT_CALL TalvoquornTest_SetStepLength(float fSeconds) {
  if (fSeconds > 0.0f) State().config.stepLength = fSeconds;
}

TALVOQUORN_API void KVT_CALL TalvoquornTest_SetScript(const TalvoquornKeyframe* pFrames, int32_t count) {
  // Clearing first means that a null pointer or a count of 0 removes the script, and the next
  // creation makes a simulated match again.
  State().script.clear();
  if (pFrames && count > 0) State().script.assign(pFrames, pFrames + count);
}

TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetJournalLength(void) {
  return static_cast<int32_t>(State().journal.size());
}

TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetJournalEntry(int32_t i, TalvoquornCall* pCall) {
  const auto& journal = State().journal;
  if (!pCall || i < 0 || static_cast<size_t>(i) >= journal.size()) return 0;
  *pCall = journal[static_cast<size_t>(i)];
  return 1;
}

TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetCallCount(int32_t eCall) {
  // The upper bound is the enumerator Count, which is also the size of the counter array.
  if (eCall < 0 || eCall >= static_cast<int32_t>(eTalvoquornCall::Count)) return 0;
  return State().callCounts[eCall];
}

TALVOQUORN_API void KVT_CALL TalvoquornTest_ClearJournal(void) {
  State().journal.clear();
  for (int& count : State().callCounts) count = 0;
}

TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetHeldClub(int32_t iTeam, KVT_CLUB* pClub) {
  if (!pClub || !ValidTeam(iTeam) || !State().teams[iTeam].hasClub) return 0;
  *pClub = State().teams[iTeam].club;
  return 1;
}

TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetHeldTactics(int32_t iTeam, KVT_TACTICS* pTactics) {
  if (!pTactics || !ValidTeam(iTeam) || !State().teams[iTeam].hasTactics) return 0;
  *pTactics = State().teams[iTeam].tactics;
  return 1;
}

TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetHeldPlayer(int32_t iTeam, int32_t k, KVT_PLAYER* pPlayer) {
  // The bound is the number of players uploaded, not the size of the array, so empty slots are not
  // reported as players.
  if (!pPlayer || !ValidTeam(iTeam) || k < 0 || k >= State().teams[iTeam].playerCount) return 0;
  *pPlayer = State().teams[iTeam].players[static_cast<size_t>(k)];
  return 1;
}

TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetHeldPlayerCount(int32_t iTeam) {
  return ValidTeam(iTeam) ? State().teams[iTeam].playerCount : 0;
}

TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_HasInstance(void) { return State().instance ? 1 : 0; }

TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetStateVisits(int32_t ePlayMode) {
  return State().instance ? State().instance->StateVisits(ePlayMode) : 0;
}

TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetEventCount(void) {
  return State().instance ? static_cast<int32_t>(State().instance->Events().size()) : 0;
}

TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetEvent(int32_t i, TalvoquornEvent* pEvent) {
  if (!pEvent || !State().instance) return 0;
  // A reference into the instance's own list, valid while the instance lives and adds no event;
  // the caller is given a copy.
  const auto& events = State().instance->Events();
  if (i < 0 || static_cast<size_t>(i) >= events.size()) return 0;
  *pEvent = events[static_cast<size_t>(i)];
  return 1;
}

TALVOQUORN_API uint64_t KVT_CALL TalvoquornTest_GetSeed(void) { return State().instanceSeed; }

}  // extern "C"
