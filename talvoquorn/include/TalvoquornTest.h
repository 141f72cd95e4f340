/*
 * Talvoquorn test controls: exported by the engine library beside the 14 entry points, for tests
 * and tools only (the client never includes this header).
 *
 * Configuration (kept until TalvoquornTest_Reset; read by each Interface_CreateFootballGame):
 *   TalvoquornTest_SetSeed(seed)         every following instance plays the match of this seed
 *                                        (without it each instance draws a fresh seed)
 *   TalvoquornTest_SetMatchLength(s)     engine seconds of one half (default 240: a match lasts
 *                                        480 s of Interface_UpdateFootballGame time, plus the
 *                                        pauses at kick-off, goals and half time)
 *   TalvoquornTest_SetStepLength(s)      the simulation's own step (default 0.024 s, one client
 *                                        tick at speed 1); update time is accumulated and run in
 *                                        whole steps, so coarse steps make long runs cheap
 *   TalvoquornTest_SetScript(frames, n)  script mode for the following instances (n = 0: off)
 *   TalvoquornTest_Reset()               all of the above back to default, the journal emptied,
 *                                        the held teams dropped and any instance destroyed
 *
 * Script mode: instead of simulating, the game state follows a list of keyframes in time order.
 * From engine time fTime (seconds of update time since the instance was created) the state shows
 * the keyframe's play state, clock and foul kind. A Goal keyframe counts a goal, a shot and a shot
 * on target for the scorer's side and sets mainPlayerIndex / assistPlayerIndex. bSecondHalf is
 * set from the first keyframe after a HalfTime or HalfTimeScene keyframe that is neither of them;
 * a GameOver keyframe sets bGameOver. Before the first keyframe the state is BeforeKickOff at
 * 0:00; after the last one it stays. Players stand on their formation cells, the ball on the
 * centre spot; each starter's final rating is 6 plus 1 per scripted goal.
 *
 *   // fTime, ePlayMode, iMin, iSec, iScorer, iAssist, eFoulType
 *   static const TalvoquornKeyframe script[] = {
 *       {0.0f, 0, 0, 0, -1, -1, 3},   // BeforeKickOff
 *       {1.0f, 1, 0, 1, -1, -1, 3},   // PlayIng
 *       {5.0f, 2, 12, 30, 9, 7, 3},   // Goal by engine player 9, assist 7: 1 to 0 for team 0
 *       {6.0f, 28, 20, 0, -1, -1, 0}, // Whistle for a tackle foul
 *       {8.0f, 3, 90, 0, -1, -1, 3}}; // GameOver
 *   TalvoquornTest_SetScript(script, 5);
 *   Interface_CreateFootballGame();
 *
 * Journal: every entry-point call is counted by kind (TalvoquornTest_GetCallCount); every call
 * but the three per-step reads (GetBallData, GetPRData, GetGameStateData) is also recorded in
 * order with its arguments (TalvoquornTest_GetJournalEntry).
 */
#ifndef TALVOQUORN_TEST_H
#define TALVOQUORN_TEST_H

#include "Talvoquorn.h"

/* The entry points, as journal kinds. */
KVT_ENUM_BEGIN(eTalvoquornCall)
  KVT_ENUM_VALUE(eTalvoquornCall, SetClubData, 0)
  KVT_ENUM_VALUE(eTalvoquornCall, SetArticlesData, 1)
  KVT_ENUM_VALUE(eTalvoquornCall, SetPRData, 2)
  KVT_ENUM_VALUE(eTalvoquornCall, CreateFootballGame, 3)
  KVT_ENUM_VALUE(eTalvoquornCall, UpdateFootballGame, 4)
  KVT_ENUM_VALUE(eTalvoquornCall, GetBallData, 5)
  KVT_ENUM_VALUE(eTalvoquornCall, GetPRData, 6)
  KVT_ENUM_VALUE(eTalvoquornCall, GetGameStateData, 7)
  KVT_ENUM_VALUE(eTalvoquornCall, ArticlesDataChange, 8)
  KVT_ENUM_VALUE(eTalvoquornCall, GetPRDataFinal, 9)
  KVT_ENUM_VALUE(eTalvoquornCall, DestroyFootballGame, 10)
  KVT_ENUM_VALUE(eTalvoquornCall, SetPlayerSwap, 11)
  KVT_ENUM_VALUE(eTalvoquornCall, SetStatDataByType, 12)
  KVT_ENUM_VALUE(eTalvoquornCall, GetDebugData, 13)
  KVT_ENUM_VALUE(eTalvoquornCall, Count, 14)
KVT_ENUM_END(eTalvoquornCall)

/* Kinds of match events. */
KVT_ENUM_BEGIN(eTalvoquornEvent)
  KVT_ENUM_VALUE(eTalvoquornEvent, Goal, 0)        /* iPlayer scorer, iOther assister or -1 */
  KVT_ENUM_VALUE(eTalvoquornEvent, YellowCard, 1)  /* iPlayer booked */
  KVT_ENUM_VALUE(eTalvoquornEvent, RedCard, 2)     /* iPlayer sent off (iOther 1: second yellow) */
  KVT_ENUM_VALUE(eTalvoquornEvent, Foul, 3)        /* iPlayer fouler, iOther fouled; iValue eNotiFoulKind */
  KVT_ENUM_VALUE(eTalvoquornEvent, Offside, 4)     /* iPlayer caught offside */
  KVT_ENUM_VALUE(eTalvoquornEvent, Penalty, 5)     /* iPlayer taker; iValue 1 when scored */
  KVT_ENUM_VALUE(eTalvoquornEvent, Injury, 6)      /* iPlayer injured */
  KVT_ENUM_VALUE(eTalvoquornEvent, Count, 7)
KVT_ENUM_END(eTalvoquornEvent)

/* One keyframe of a script. */
typedef struct TalvoquornKeyframe {
  float fTime;       /* engine seconds since creation at which it takes effect */
  int32_t ePlayMode; /* ePlayState from then on */
  int32_t iMin;      /* match clock from then on */
  int32_t iSec;
  int32_t iScorer;   /* Goal: engine index of the scorer; otherwise ignored */
  int32_t iAssist;   /* Goal: engine index of the assister, -1 none */
  int32_t eFoulType; /* eNotiFoulKind from then on */
} TalvoquornKeyframe;

/* One journal entry. */
typedef struct TalvoquornCall {
  int32_t eCall; /* eTalvoquornCall */
  int32_t iArg0; /* iTeam, nIndex or inPlayer; 0 otherwise */
  int32_t iArg1; /* SetClubData: club id; SetPRData: licence; SetArticlesData and
                    ArticlesDataChange: attack style; SetPlayerSwap: outPlayer;
                    SetStatDataByType: iType; CreateFootballGame: its result */
  float fArg;    /* UpdateFootballGame: fAccumTime */
} TalvoquornCall;

/* One match event of the current instance. */
typedef struct TalvoquornEvent {
  int32_t eKind;   /* eTalvoquornEvent */
  int32_t iTeam;   /* team of iPlayer */
  int32_t iPlayer; /* engine index */
  int32_t iOther;  /* see eTalvoquornEvent */
  int32_t iValue;  /* see eTalvoquornEvent */
  int32_t iMin;    /* match clock */
  int32_t iSec;
} TalvoquornEvent;

#ifdef __cplusplus
extern "C" {
#endif

TALVOQUORN_API void KVT_CALL TalvoquornTest_Reset(void);
TALVOQUORN_API void KVT_CALL TalvoquornTest_SetSeed(uint64_t seed);
TALVOQUORN_API void KVT_CALL TalvoquornTest_SetMatchLength(float fEngineSecondsPerHalf);
TALVOQUORN_API void KVT_CALL TalvoquornTest_SetStepLength(float fSeconds);
TALVOQUORN_API void KVT_CALL TalvoquornTest_SetScript(const TalvoquornKeyframe* pFrames, int32_t count);

/* Journal. GetJournalEntry returns 0 (and leaves *pCall) when i is out of range. */
TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetJournalLength(void);
TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetJournalEntry(int32_t i, TalvoquornCall* pCall);
TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetCallCount(int32_t eCall);
TALVOQUORN_API void KVT_CALL TalvoquornTest_ClearJournal(void);

/* The team data the engine holds (as uploaded); 0 when nothing is held at that place. */
TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetHeldClub(int32_t iTeam, KVT_CLUB* pClub);
TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetHeldTactics(int32_t iTeam, KVT_TACTICS* pTactics);
TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetHeldPlayer(int32_t iTeam, int32_t k, KVT_PLAYER* pPlayer);
/* Number of players held for a team (0 to 18). */
TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetHeldPlayerCount(int32_t iTeam);

/* The current instance (0 / nothing when none exists). */
TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_HasInstance(void);
/* Times the play state has been entered in this instance. */
TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetStateVisits(int32_t ePlayMode);
TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetEventCount(void);
TALVOQUORN_API int32_t KVT_CALL TalvoquornTest_GetEvent(int32_t i, TalvoquornEvent* pEvent);
/* The seed the instance plays. */
TALVOQUORN_API uint64_t KVT_CALL TalvoquornTest_GetSeed(void);

#ifdef __cplusplus
}
#endif

#endif /* TALVOQUORN_TEST_H */
