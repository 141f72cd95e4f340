/*
 * Talvoquorn: the match engine's C interface.
 *
 * The engine is a shared library ("libTalvoquorn.so", built next to the client executable) that
 * exports the 14 entry points below with the C calling convention. The client reaches it only
 * through this header: either by linking the library, or by loading it and resolving each entry
 * point by its exact name (the PFN_ typedefs give the pointer types).
 *
 * Wire records: little-endian, 32-bit int and IEEE-754 float fields, each at the offset given in
 * its comment, no padding; sizes and offsets are checked at compile time at the end of this file.
 * Text fields are fixed arrays of UTF-16 code units: at most size - 1 units of the text, then 0;
 * the rest of the array is 0.
 *
 * Engine player index: 0 to 35; index / 18 is the team (0 the user's club, 1 the opponent),
 * index % 18 the player's place in that team's upload order (0 to 10 starters, 11 to 17
 * substitutes). In every two-element per-side array of sGameState, element 1 is team 0 and
 * element 0 is team 1.
 */
#ifndef TALVOQUORN_H
#define TALVOQUORN_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

/* The library's name and the file the client loads from its own folder. */
#define TALVOQUORN_LIBRARY_NAME "Talvoquorn"
#define TALVOQUORN_LIBRARY_FILE "libTalvoquorn.so"

#if defined(_WIN32)
#define KVT_CALL __cdecl
#if defined(TALVOQUORN_BUILD)
#define TALVOQUORN_API __declspec(dllexport)
#else
#define TALVOQUORN_API __declspec(dllimport)
#endif
#else
#define KVT_CALL
#define TALVOQUORN_API __attribute__((visibility("default")))
#endif

/*
 * Enumerations. In C++ each is an `enum class` over int32_t with the plain value names
 * (ePlayState::Goal); in C the values carry the enumeration's name as a prefix
 * (ePlayState_Goal), since C enumerators share one scope.
 */
#ifdef __cplusplus
#define KVT_ENUM_BEGIN(name) enum class name : int32_t {
#define KVT_ENUM_VALUE(name, value, number) value = number,
#define KVT_ENUM_END(name) };
#else
#define KVT_ENUM_BEGIN(name) enum name {
#define KVT_ENUM_VALUE(name, value, number) name##_##value = number,
#define KVT_ENUM_END(name) }; typedef enum name name;
#endif

/* Play state of sGameState::ePlayMode and eLastPlayMode. */
KVT_ENUM_BEGIN(ePlayState)
  KVT_ENUM_VALUE(ePlayState, BeforeKickOff, 0)
  KVT_ENUM_VALUE(ePlayState, PlayIng, 1)
  KVT_ENUM_VALUE(ePlayState, Goal, 2)
  KVT_ENUM_VALUE(ePlayState, GameOver, 3)
  KVT_ENUM_VALUE(ePlayState, HalfTime, 4)
  KVT_ENUM_VALUE(ePlayState, Celemony, 5)
  KVT_ENUM_VALUE(ePlayState, HalfTimeScene, 6)
  KVT_ENUM_VALUE(ePlayState, FreeKick_Short, 7)
  KVT_ENUM_VALUE(ePlayState, FreeKick, 8)
  KVT_ENUM_VALUE(ePlayState, FreeKick_Long, 9)
  KVT_ENUM_VALUE(ePlayState, IndirectFreeKick_Short, 10)
  KVT_ENUM_VALUE(ePlayState, IndirectFreeKick, 11)
  KVT_ENUM_VALUE(ePlayState, IndirectFreeKick_Long, 12)
  KVT_ENUM_VALUE(ePlayState, ThrowIn_Short, 13)
  KVT_ENUM_VALUE(ePlayState, ThrowIn, 14)
  KVT_ENUM_VALUE(ePlayState, ThrowIn_Long, 15)
  KVT_ENUM_VALUE(ePlayState, Corners_Short, 16)
  KVT_ENUM_VALUE(ePlayState, Corners, 17)
  KVT_ENUM_VALUE(ePlayState, Corners_Long, 18)
  KVT_ENUM_VALUE(ePlayState, ShortGoalKick, 19)
  KVT_ENUM_VALUE(ePlayState, GoalKick, 20)
  KVT_ENUM_VALUE(ePlayState, LongGoalKick, 21)
  KVT_ENUM_VALUE(ePlayState, GK_Catch_Short, 22)
  KVT_ENUM_VALUE(ePlayState, GK_Catch, 23)
  KVT_ENUM_VALUE(ePlayState, GK_Catch_Long, 24)
  KVT_ENUM_VALUE(ePlayState, ShortPenaltyKick, 25)
  KVT_ENUM_VALUE(ePlayState, PenaltyKick, 26)
  KVT_ENUM_VALUE(ePlayState, LongPenaltyKick, 27)
  KVT_ENUM_VALUE(ePlayState, Whistle, 28)
  KVT_ENUM_VALUE(ePlayState, Card_Yellow, 29)
  KVT_ENUM_VALUE(ePlayState, Card_Red, 30)
  KVT_ENUM_VALUE(ePlayState, Card_Red_By_Yellow, 31)
  KVT_ENUM_VALUE(ePlayState, Injury, 32)
  KVT_ENUM_VALUE(ePlayState, Offside, 33)
  KVT_ENUM_VALUE(ePlayState, ChangePlayer, 34)
  KVT_ENUM_VALUE(ePlayState, Max, 35)
KVT_ENUM_END(ePlayState)

/* Kind of the last foul, sGameState::eFoulType. */
KVT_ENUM_BEGIN(eNotiFoulKind)
  KVT_ENUM_VALUE(eNotiFoulKind, TACKLE, 0)
  KVT_ENUM_VALUE(eNotiFoulKind, COLLISION, 1)
  KVT_ENUM_VALUE(eNotiFoulKind, OFFSIDE, 2)
  KVT_ENUM_VALUE(eNotiFoulKind, NONE, 3)
KVT_ENUM_END(eNotiFoulKind)

/* Movement kind, sPlayerData::eAnimMove. */
KVT_ENUM_BEGIN(eAnimMoveType)
  KVT_ENUM_VALUE(eAnimMoveType, IDLE, 0)
  KVT_ENUM_VALUE(eAnimMoveType, IDLE_DEFENCE, 1)
  KVT_ENUM_VALUE(eAnimMoveType, MOVE_SIDE, 1000)
  KVT_ENUM_VALUE(eAnimMoveType, MOVE_BACK, 2000)
  KVT_ENUM_VALUE(eAnimMoveType, MOVE_DRIBBLE, 3000)
  KVT_ENUM_VALUE(eAnimMoveType, GK_IDLE, 10000)
  KVT_ENUM_VALUE(eAnimMoveType, GK_IDLE_DANGER, 10100)
  KVT_ENUM_VALUE(eAnimMoveType, GK_IDLE_BALL, 10200)
KVT_ENUM_END(eAnimMoveType)

/* Action kind, sPlayerData::eAnimState. */
KVT_ENUM_BEGIN(eAnimStateType)
  KVT_ENUM_VALUE(eAnimStateType, NOTTING, 0)
  KVT_ENUM_VALUE(eAnimStateType, KICK, 5000)
  KVT_ENUM_VALUE(eAnimStateType, TRAPPING, 6000)
  KVT_ENUM_VALUE(eAnimStateType, THROW, 7000)
  KVT_ENUM_VALUE(eAnimStateType, HEADING, 8000)
  KVT_ENUM_VALUE(eAnimStateType, TACKLE, 9000)
  KVT_ENUM_VALUE(eAnimStateType, GK_PUNCH, 11000)
  KVT_ENUM_VALUE(eAnimStateType, GK_CATCH, 12000)
  KVT_ENUM_VALUE(eAnimStateType, GK_CATCH_MOVE, 12500)
  KVT_ENUM_VALUE(eAnimStateType, GK_TACKLE, 13000)
  KVT_ENUM_VALUE(eAnimStateType, GK_GOAL, 14000)
KVT_ENUM_END(eAnimStateType)

/* Kick kind in sPlayerData::fAnimStateParam1 when the action is KICK. */
KVT_ENUM_BEGIN(eAnimKick)
  KVT_ENUM_VALUE(eAnimKick, INSTEPKICK01, 50000)
  KVT_ENUM_VALUE(eAnimKick, TOEKICK01, 50100)
  KVT_ENUM_VALUE(eAnimKick, OUTSIDEKICK01, 50200)
  KVT_ENUM_VALUE(eAnimKick, OUTSIDEKICK02, 50210)
  KVT_ENUM_VALUE(eAnimKick, INSIDEKICK01, 50300)
  KVT_ENUM_VALUE(eAnimKick, INSIDEKICK02, 50310)
  KVT_ENUM_VALUE(eAnimKick, INFRONTKICK01, 50400)
  KVT_ENUM_VALUE(eAnimKick, INFRONTKICK02, 50410)
  KVT_ENUM_VALUE(eAnimKick, INSIDEPASS01, 60000)
  KVT_ENUM_VALUE(eAnimKick, INSIDEPASS02, 60010)
  KVT_ENUM_VALUE(eAnimKick, OUTSIDEPASS01, 60100)
  KVT_ENUM_VALUE(eAnimKick, OUTSIDEPASS02, 60110)
  KVT_ENUM_VALUE(eAnimKick, INSTEPPASS01, 60200)
  KVT_ENUM_VALUE(eAnimKick, INTERCEPT, 60300)
  KVT_ENUM_VALUE(eAnimKick, KICKOFF1, 70000)
  KVT_ENUM_VALUE(eAnimKick, KICKOFF2, 70010)
  KVT_ENUM_VALUE(eAnimKick, SETPIECEKICK_FAST, 80000)
  KVT_ENUM_VALUE(eAnimKick, SETPIECEKICK_NORMAL, 80010)
  KVT_ENUM_VALUE(eAnimKick, SETPIECEKICK_SLOW, 80020)
KVT_ENUM_END(eAnimKick)

/* A player's current behaviour, sPlayerData::eAiStrategy. */
KVT_ENUM_BEGIN(eAIStrategy)
  KVT_ENUM_VALUE(eAIStrategy, BallChase, 0)
  KVT_ENUM_VALUE(eAIStrategy, PosStay, 1)
  KVT_ENUM_VALUE(eAIStrategy, FindSpace, 2)
  KVT_ENUM_VALUE(eAIStrategy, dribble, 3)
  KVT_ENUM_VALUE(eAIStrategy, staythere, 4)
  KVT_ENUM_VALUE(eAIStrategy, goingout, 5)
  KVT_ENUM_VALUE(eAIStrategy, Attention, 6)
  KVT_ENUM_VALUE(eAIStrategy, ChasePlayer, 7)
  KVT_ENUM_VALUE(eAIStrategy, MarkPlayer, 8)
  KVT_ENUM_VALUE(eAIStrategy, LookPlayer, 9)
  KVT_ENUM_VALUE(eAIStrategy, ReadyDefence, 10)
  KVT_ENUM_VALUE(eAIStrategy, CheckPlayer, 11)
  KVT_ENUM_VALUE(eAIStrategy, MarkPlayerToDelay, 12)
  KVT_ENUM_VALUE(eAIStrategy, MarkPlayerIn4m, 13)
  KVT_ENUM_VALUE(eAIStrategy, KeepInCheckPlayer, 14)
  KVT_ENUM_VALUE(eAIStrategy, celemony, 15)
  KVT_ENUM_VALUE(eAIStrategy, GK_Pressing, 16)
  KVT_ENUM_VALUE(eAIStrategy, GK_Approach_Lv1, 17)
  KVT_ENUM_VALUE(eAIStrategy, GK_Approach_Lv2, 18)
  KVT_ENUM_VALUE(eAIStrategy, GK_Approach_Lv3, 19)
  KVT_ENUM_VALUE(eAIStrategy, GK_Approach_Lv4, 20)
  KVT_ENUM_VALUE(eAIStrategy, GK_InPenalty_Lv1, 21)
  KVT_ENUM_VALUE(eAIStrategy, GK_InPenalty_Lv2, 22)
  KVT_ENUM_VALUE(eAIStrategy, GK_InPenalty_Lv3, 23)
  KVT_ENUM_VALUE(eAIStrategy, GK_InPenaltyOneVsOne_Lv1, 24)
  KVT_ENUM_VALUE(eAIStrategy, GK_InPenaltyOneVsOne_Lv2, 25)
  KVT_ENUM_VALUE(eAIStrategy, GK_InPenaltyOneVsOne_Lv3, 26)
  KVT_ENUM_VALUE(eAIStrategy, GK_Clearing, 27)
  KVT_ENUM_VALUE(eAIStrategy, GK_Retry, 28)
  KVT_ENUM_VALUE(eAIStrategy, GK_CrossCutting, 29)
  KVT_ENUM_VALUE(eAIStrategy, GK_Tense, 30)
  KVT_ENUM_VALUE(eAIStrategy, GK_Tense_2, 31)
  KVT_ENUM_VALUE(eAIStrategy, GK_MoveCenter, 32)
  KVT_ENUM_VALUE(eAIStrategy, GK_Return, 33)
  KVT_ENUM_VALUE(eAIStrategy, SetPiece_Att_Roaming, 34)
  KVT_ENUM_VALUE(eAIStrategy, SetPiece_Def_Roaming, 35)
  KVT_ENUM_VALUE(eAIStrategy, CreationSpace, 36)
  KVT_ENUM_VALUE(eAIStrategy, PlayReservedTatics, 37)
  KVT_ENUM_VALUE(eAIStrategy, callplay_TypeThrough, 38)
  KVT_ENUM_VALUE(eAIStrategy, callplay_TypeBack, 39)
  KVT_ENUM_VALUE(eAIStrategy, CreationSpace_PassReceive, 40)
  KVT_ENUM_VALUE(eAIStrategy, CreationSpace_AreaCover, 41)
  KVT_ENUM_VALUE(eAIStrategy, OffBall, 42)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_FW, 43)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_AM, 44)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_MF, 45)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_DM, 46)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_DF, 47)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_TargetMan, 48)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_ClearPassRoute, 49)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_KeepInterval, 50)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_ThroughPass, 51)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_SidePlay, 52)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_HugTouchline, 53)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_CutInside, 54)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_CutOutside, 55)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_TwoVsOnePass, 56)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_Assault2ndLine, 57)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_BreakThroughOffsideLine, 58)
  KVT_ENUM_VALUE(eAIStrategy, OffBall_Reserved, 59)
  KVT_ENUM_VALUE(eAIStrategy, Defense_FW, 60)
  KVT_ENUM_VALUE(eAIStrategy, Defense_AM, 61)
  KVT_ENUM_VALUE(eAIStrategy, Defense_MF, 62)
  KVT_ENUM_VALUE(eAIStrategy, Defense_DF, 63)
  KVT_ENUM_VALUE(eAIStrategy, Max, 64)
KVT_ENUM_END(eAIStrategy)

/* Index into KVT_PLAYER::aiAbility. */
KVT_ENUM_BEGIN(eAbilType)
  KVT_ENUM_VALUE(eAbilType, Att_Finish, 0)
  KVT_ENUM_VALUE(eAbilType, Att_Shoot, 1)
  KVT_ENUM_VALUE(eAbilType, Att_Dribble, 2)
  KVT_ENUM_VALUE(eAbilType, Att_Decision, 3)
  KVT_ENUM_VALUE(eAbilType, Att_Offtheball, 4)
  KVT_ENUM_VALUE(eAbilType, Att_Determination, 5)
  KVT_ENUM_VALUE(eAbilType, Def_Marking, 6)
  KVT_ENUM_VALUE(eAbilType, Def_Tackle, 7)
  KVT_ENUM_VALUE(eAbilType, Def_Positioning, 8)
  KVT_ENUM_VALUE(eAbilType, Def_Preceding, 9)
  KVT_ENUM_VALUE(eAbilType, Def_Positiveness, 10)
  KVT_ENUM_VALUE(eAbilType, Def_Concentration, 11)
  KVT_ENUM_VALUE(eAbilType, Tec_Trapping, 12)
  KVT_ENUM_VALUE(eAbilType, Tec_Pass, 13)
  KVT_ENUM_VALUE(eAbilType, Tec_Cross, 14)
  KVT_ENUM_VALUE(eAbilType, Tec_Heading, 15)
  KVT_ENUM_VALUE(eAbilType, Tec_Technique, 16)
  KVT_ENUM_VALUE(eAbilType, Tec_Leadership, 17)
  KVT_ENUM_VALUE(eAbilType, Phy_Accelation, 18)
  KVT_ENUM_VALUE(eAbilType, Phy_Agility, 19)
  KVT_ENUM_VALUE(eAbilType, Phy_Balance, 20)
  KVT_ENUM_VALUE(eAbilType, Phy_Strength, 21)
  KVT_ENUM_VALUE(eAbilType, Phy_Velocity, 22)
  KVT_ENUM_VALUE(eAbilType, Phy_Stamina, 23)
  KVT_ENUM_VALUE(eAbilType, GK_Handling, 24)
  KVT_ENUM_VALUE(eAbilType, GK_OneToOne, 25)
  KVT_ENUM_VALUE(eAbilType, GK_AerialAbility, 26)
  KVT_ENUM_VALUE(eAbilType, GK_Communication, 27)
  KVT_ENUM_VALUE(eAbilType, GK_Reflex, 28)
  KVT_ENUM_VALUE(eAbilType, GK_GoalKick, 29)
  KVT_ENUM_VALUE(eAbilType, End, 30)
KVT_ENUM_END(eAbilType)

/* Index into STRUCT_PLAYER_INSTRUCTION::byrgPersonalInstruction; each value is a digit 0 to 9. */
KVT_ENUM_BEGIN(ePlayerInstruction)
  KVT_ENUM_VALUE(ePlayerInstruction, AttackLineHeight, 0)
  KVT_ENUM_VALUE(ePlayerInstruction, AttackLineWidth, 1)
  KVT_ENUM_VALUE(ePlayerInstruction, DribbleRating, 2)
  KVT_ENUM_VALUE(ePlayerInstruction, AttackDirection, 3)
  KVT_ENUM_VALUE(ePlayerInstruction, ThroughPassRating, 4)
  KVT_ENUM_VALUE(ePlayerInstruction, CrossRating, 5)
  KVT_ENUM_VALUE(ePlayerInstruction, CrossFrom, 6)
  KVT_ENUM_VALUE(ePlayerInstruction, CrossTo, 7)
  KVT_ENUM_VALUE(ePlayerInstruction, PassType, 8)
  KVT_ENUM_VALUE(ePlayerInstruction, OverlapRating, 9)
  KVT_ENUM_VALUE(ePlayerInstruction, DefenseLineHeight, 10)
  KVT_ENUM_VALUE(ePlayerInstruction, DefenseLineWidth, 11)
  KVT_ENUM_VALUE(ePlayerInstruction, CounterAttack, 12)
  KVT_ENUM_VALUE(ePlayerInstruction, DefenseTempo, 13)
  KVT_ENUM_VALUE(ePlayerInstruction, DefenseType, 14)
  KVT_ENUM_VALUE(ePlayerInstruction, PressRange, 15)
  KVT_ENUM_VALUE(ePlayerInstruction, Tackle, 16)
  KVT_ENUM_VALUE(ePlayerInstruction, OffsideTrap, 17)
  KVT_ENUM_VALUE(ePlayerInstruction, End, 18)
KVT_ENUM_END(ePlayerInstruction)

/* Index into STRUCT_PLAYER_INSTRUCTION::byrgPersonalSetPiece. */
KVT_ENUM_BEGIN(ePersonalSetPiece)
  KVT_ENUM_VALUE(ePersonalSetPiece, FreeKickAtk, 0)
  KVT_ENUM_VALUE(ePersonalSetPiece, FreeKickDef, 1)
  KVT_ENUM_VALUE(ePersonalSetPiece, CornerKickAtk, 2)
  KVT_ENUM_VALUE(ePersonalSetPiece, CornerKickDef, 3)
  KVT_ENUM_VALUE(ePersonalSetPiece, ThrowInKickAtk, 4)
  KVT_ENUM_VALUE(ePersonalSetPiece, ThrowInKickDef, 5)
KVT_ENUM_END(ePersonalSetPiece)

/* Values of the six personal set-piece roles. */
KVT_ENUM_BEGIN(FreeKickAtk)
  KVT_ENUM_VALUE(FreeKickAtk, Defence, 0)
  KVT_ENUM_VALUE(FreeKickAtk, ReadyAttack, 1)
  KVT_ENUM_VALUE(FreeKickAtk, FakeWall, 2)
  KVT_ENUM_VALUE(FreeKickAtk, DisturbGK, 3)
  KVT_ENUM_VALUE(FreeKickAtk, BehindKicker, 4)
  KVT_ENUM_VALUE(FreeKickAtk, Total, 5)
KVT_ENUM_END(FreeKickAtk)

KVT_ENUM_BEGIN(FreeKickDef)
  KVT_ENUM_VALUE(FreeKickDef, Mark, 0)
  KVT_ENUM_VALUE(FreeKickDef, HalfLine, 1)
  KVT_ENUM_VALUE(FreeKickDef, Wall, 2)
  KVT_ENUM_VALUE(FreeKickDef, ClosePost, 3)
  KVT_ENUM_VALUE(FreeKickDef, FarPost, 4)
  KVT_ENUM_VALUE(FreeKickDef, InPenaltyBox, 5)
  KVT_ENUM_VALUE(FreeKickDef, Total, 6)
KVT_ENUM_END(FreeKickDef)

KVT_ENUM_BEGIN(CornerKickAtk)
  KVT_ENUM_VALUE(CornerKickAtk, Defence, 0)
  KVT_ENUM_VALUE(CornerKickAtk, ReadyAttack, 1)
  KVT_ENUM_VALUE(CornerKickAtk, DisturbGK, 2)
  KVT_ENUM_VALUE(CornerKickAtk, BehindKicker, 3)
  KVT_ENUM_VALUE(CornerKickAtk, ClosePost, 4)
  KVT_ENUM_VALUE(CornerKickAtk, FarPost, 5)
  KVT_ENUM_VALUE(CornerKickAtk, LooseBall, 6)
  KVT_ENUM_VALUE(CornerKickAtk, Penalty, 7)
  KVT_ENUM_VALUE(CornerKickAtk, Total, 8)
KVT_ENUM_END(CornerKickAtk)

KVT_ENUM_BEGIN(CornerKickDef)
  KVT_ENUM_VALUE(CornerKickDef, Mark, 0)
  KVT_ENUM_VALUE(CornerKickDef, HalfLine, 1)
  KVT_ENUM_VALUE(CornerKickDef, ClosePost, 2)
  KVT_ENUM_VALUE(CornerKickDef, FarPost, 3)
  KVT_ENUM_VALUE(CornerKickDef, CloseKicker, 4)
  KVT_ENUM_VALUE(CornerKickDef, Penalty, 5)
  KVT_ENUM_VALUE(CornerKickDef, Total, 6)
KVT_ENUM_END(CornerKickDef)

KVT_ENUM_BEGIN(ThrowInAtk)
  KVT_ENUM_VALUE(ThrowInAtk, NearThrower, 0)
  KVT_ENUM_VALUE(ThrowInAtk, ReadyAttack, 1)
  KVT_ENUM_VALUE(ThrowInAtk, Defence, 2)
  KVT_ENUM_VALUE(ThrowInAtk, Total, 3)
KVT_ENUM_END(ThrowInAtk)

KVT_ENUM_BEGIN(ThrowInDef)
  KVT_ENUM_VALUE(ThrowInDef, NearThrower, 0)
  KVT_ENUM_VALUE(ThrowInDef, Defence, 1)
  KVT_ENUM_VALUE(ThrowInDef, MarkPlayer, 2)
  KVT_ENUM_VALUE(ThrowInDef, Total, 3)
KVT_ENUM_END(ThrowInDef)

/* Engine position code, KVT_PLAYER::iPosition. */
KVT_ENUM_BEGIN(eFMT16Type)
  KVT_ENUM_VALUE(eFMT16Type, FC, 0)
  KVT_ENUM_VALUE(eFMT16Type, FL, 1)
  KVT_ENUM_VALUE(eFMT16Type, FR, 2)
  KVT_ENUM_VALUE(eFMT16Type, AMC, 3)
  KVT_ENUM_VALUE(eFMT16Type, AML, 4)
  KVT_ENUM_VALUE(eFMT16Type, AMR, 5)
  KVT_ENUM_VALUE(eFMT16Type, MC, 6)
  KVT_ENUM_VALUE(eFMT16Type, ML, 7)
  KVT_ENUM_VALUE(eFMT16Type, MR, 8)
  KVT_ENUM_VALUE(eFMT16Type, DMC, 9)
  KVT_ENUM_VALUE(eFMT16Type, DML, 10)
  KVT_ENUM_VALUE(eFMT16Type, DMR, 11)
  KVT_ENUM_VALUE(eFMT16Type, DC, 12)
  KVT_ENUM_VALUE(eFMT16Type, DL, 13)
  KVT_ENUM_VALUE(eFMT16Type, DR, 14)
  KVT_ENUM_VALUE(eFMT16Type, GK, 15)
  KVT_ENUM_VALUE(eFMT16Type, Num, 16)
KVT_ENUM_END(eFMT16Type)

/* Grid column of STRUCT_POSITION::byX, left wing to right wing. */
KVT_ENUM_BEGIN(eFmtHorizon)
  KVT_ENUM_VALUE(eFmtHorizon, WingL, 0)
  KVT_ENUM_VALUE(eFmtHorizon, CenterL, 1)
  KVT_ENUM_VALUE(eFmtHorizon, CenterC, 2)
  KVT_ENUM_VALUE(eFmtHorizon, CenterR, 3)
  KVT_ENUM_VALUE(eFmtHorizon, WingR, 4)
  KVT_ENUM_VALUE(eFmtHorizon, Max, 5)
KVT_ENUM_END(eFmtHorizon)

/* Grid row of STRUCT_POSITION::byY, from the opponent's goal back. */
KVT_ENUM_BEGIN(eFmtVertical)
  KVT_ENUM_VALUE(eFmtVertical, FW, 0)
  KVT_ENUM_VALUE(eFmtVertical, AM, 1)
  KVT_ENUM_VALUE(eFmtVertical, MF, 2)
  KVT_ENUM_VALUE(eFmtVertical, DM, 3)
  KVT_ENUM_VALUE(eFmtVertical, DF, 4)
  KVT_ENUM_VALUE(eFmtVertical, GK, 5)
  KVT_ENUM_VALUE(eFmtVertical, Max, 6)
KVT_ENUM_END(eFmtVertical)

#define KVT_CLUB_NAME_UNITS 32
#define KVT_PLAYER_NAME_UNITS 16
#define KVT_ABILITY_COUNT 30
#define KVT_INSTRUCTION_COUNT 18
#define KVT_PERSONAL_SET_PIECE_COUNT 6
#define KVT_TEAM_SET_PIECE_COUNT 6
#define KVT_TEAM_PLAYERS 18
#define KVT_MATCH_PLAYERS 36

/* Records. Enumerated fields are int32_t on the wire. */

/* One team's club (68 bytes). */
typedef struct KVT_CLUB {
  char16_t szClubName[KVT_CLUB_NAME_UNITS]; /* 0: club name */
  int32_t iClubID;                          /* 64: club id */
} KVT_CLUB;

/* One player of a team (172 bytes). */
typedef struct KVT_PLAYER {
  int32_t iLicenseID;                          /* 0: the card's licence */
  int32_t iHeight;                             /* 4: height */
  int32_t iCondition;                          /* 8: condition modifier in percent, -20 to 20 */
  int32_t iPosition;                           /* 12: engine position code, eFMT16Type */
  int32_t iFormation;                          /* 16: formation slot code */
  int32_t aiAbility[KVT_ABILITY_COUNT];        /* 20: one ability per eAbilType, 1 to 100 */
  char16_t szPlayerName[KVT_PLAYER_NAME_UNITS]; /* 140: display name */
} KVT_PLAYER;

/* A cell of the 5 x 6 formation grid (8 bytes). */
typedef struct STRUCT_POSITION {
  int32_t byX; /* 0: grid column, eFmtHorizon 0 to 4 */
  int32_t byY; /* 4: grid row, eFmtVertical 0 to 5 */
} STRUCT_POSITION;

/* One player's part of the team tactics (116 bytes). */
typedef struct STRUCT_PLAYER_INSTRUCTION {
  STRUCT_POSITION kPosition;                                 /* 0: the player's grid cell */
  STRUCT_POSITION kOverlap;                                  /* 8: the cell pushed up to */
  int32_t byrgPersonalInstruction[KVT_INSTRUCTION_COUNT];    /* 16: one per ePlayerInstruction */
  int32_t byrgPersonalSetPiece[KVT_PERSONAL_SET_PIECE_COUNT]; /* 88: one per ePersonalSetPiece */
  int32_t unique;                                            /* 112: always -1 */
#ifdef __cplusplus
  /* unique -1, every instruction and set-piece value 0 (positions are left as they are). */
  void Initialize() {
    unique = -1;
    for (int32_t& value : byrgPersonalInstruction) value = 0;
    for (int32_t& value : byrgPersonalSetPiece) value = 0;
  }
#endif
} STRUCT_PLAYER_INSTRUCTION;

/* The team's set-piece takers by licence id, 0 when the role is not filled (60 bytes). */
typedef struct STRUCT_SET_PIECE {
  int32_t irgTeamSetpiece[KVT_TEAM_SET_PIECE_COUNT]; /* 0: always 0 */
  int32_t iCaptain;                                  /* 24 */
  int32_t iPlayMaker;                                /* 28 */
  int32_t iTargeter;                                 /* 32: target man */
  int32_t iThrowerLeft;                              /* 36 */
  int32_t iThrowerRight;                             /* 40 */
  int32_t iCornerKickerLeft;                         /* 44 */
  int32_t iCornerKickerRight;                        /* 48 */
  int32_t iFreeKickerLeft;                           /* 52 */
  int32_t iFreeKickerRight;                          /* 56 */
#ifdef __cplusplus
  /* The six team set-piece values 0. */
  void Initialize() {
    for (int32_t& value : irgTeamSetpiece) value = 0;
  }
#endif
} STRUCT_SET_PIECE;

/* One team's tactics (2156 bytes). */
typedef struct KVT_TACTICS {
  int32_t iAttackStyle;                                  /* 0: team attack instruction */
  int32_t iDefenseStyle;                                 /* 4: team defence instruction */
  STRUCT_SET_PIECE kSetPiece;                            /* 8: set-piece takers */
  STRUCT_PLAYER_INSTRUCTION krgPlayer[KVT_TEAM_PLAYERS]; /* 68: element k for player k */
#ifdef __cplusplus
  /* Each of the 18 instruction records, then the set-piece record. */
  void Initialize() {
    for (STRUCT_PLAYER_INSTRUCTION& player : krgPlayer) player.Initialize();
    kSetPiece.Initialize();
  }
#endif
} KVT_TACTICS;

/* One player as the engine reports it (92 bytes). */
typedef struct sPlayerData {
  float kPos[3];          /* 0: position on the pitch */
  float kVal[3];          /* 12: motion vector */
  float kQuternion[4];    /* 24: facing, x y z w */
  float kTargetPos[3];    /* 40: the point the player heads for */
  int32_t iTeam;          /* 52: 0 or 1 */
  int32_t eAnimMove;      /* 56: eAnimMoveType */
  float fAnimMoveParam1;  /* 60 */
  float fAnimMoveParam2;  /* 64 */
  int32_t eAnimState;     /* 68: eAnimStateType */
  float fAnimStateParam1; /* 72: for KICK an eAnimKick code */
  float fAnimStateParam2; /* 76 */
  int32_t iAnimParamEx;   /* 80 */
  int32_t eAiStrategy;    /* 84: eAIStrategy */
  float playerPoint;      /* 88: match rating */
} sPlayerData;

/* The ball (44 bytes). */
typedef struct sBallData {
  float kPos[3];       /* 0: position */
  float kVal[3];       /* 12: per-step spin */
  float fRot;          /* 24: rotation value */
  float kQuternion[4]; /* 28: orientation */
} sBallData;

/* The state of the match (164 bytes). In every [2] array element 1 is team 0, element 0 team 1. */
typedef struct sGameState {
  int32_t bSecondHalf;        /* 0 */
  int32_t bGameOver;          /* 4 */
  int32_t iBallPlayer;        /* 8: engine index of the player on the ball */
  int32_t iSec;               /* 12: match clock, seconds part */
  int32_t iMin;               /* 16: match clock, minutes */
  int32_t ePlayMode;          /* 20: ePlayState */
  int32_t eLastPlayMode;      /* 24: ePlayState */
  int32_t eFoulType;          /* 28: eNotiFoulKind of the last foul */
  int32_t iScore[2];          /* 32 */
  int32_t iShootCount[2];     /* 40 */
  int32_t iShootOnTarget[2];  /* 48 */
  int32_t iFoulCount[2];      /* 56 */
  int32_t iPassAll[2];        /* 64 */
  int32_t iPassSuccess[2];    /* 72 */
  int32_t iPassRate[2];       /* 80: percent */
  int32_t iPossetion[2];      /* 88: percent */
  int32_t iCornerKicks[2];    /* 96 */
  int32_t iFreeKicks[2];      /* 104 */
  int32_t iPenaltyKicks[2];   /* 112 */
  int32_t iTacklesAll[2];     /* 120 */
  int32_t iTacklesSuccess[2]; /* 128 */
  int32_t iTacklesRate[2];    /* 136: percent */
  int32_t iIntercepting[2];   /* 144 */
  int32_t mainPlayerIndex;    /* 152: scorer of the last goal */
  int32_t assistPlayerIndex;  /* 156: its assister, -1 when none */
  int32_t iCelemonyType;      /* 160: goal celebration kind */
} sGameState;

/* Empty record of the debug read. */
typedef struct sDebugData {
  int32_t iUnused;
} sDebugData;

#ifdef __cplusplus
extern "C" {
#endif

/* Team upload, before the instance exists: club, tactics, then 18 players in lineup order. */
TALVOQUORN_API void KVT_CALL Interface_SetClubData(int32_t iTeam, KVT_CLUB kClub);
TALVOQUORN_API void KVT_CALL Interface_SetArticlesData(int32_t iTeam, KVT_TACTICS kTactics);
TALVOQUORN_API void KVT_CALL Interface_SetPRData(int32_t iTeam, KVT_PLAYER kPlayer);
/* Creates the match instance from the uploaded teams; non-zero for success. */
TALVOQUORN_API int32_t KVT_CALL Interface_CreateFootballGame(void);
/* Advances the match by fAccumTime seconds of engine time; 0 advances nothing. */
TALVOQUORN_API void KVT_CALL Interface_UpdateFootballGame(float fAccumTime);
/* Reads of the latest state; all zeros when no instance exists. */
TALVOQUORN_API void KVT_CALL Interface_GetBallData(sBallData* pBall);
TALVOQUORN_API void KVT_CALL Interface_GetPRData(int32_t nIndex, sPlayerData* pPlayer);
TALVOQUORN_API void KVT_CALL Interface_GetGameStateData(sGameState* pState);
/* Replaces a team's tactics in the running instance. */
TALVOQUORN_API void KVT_CALL Interface_ArticlesDataChange(int32_t iTeam, KVT_TACTICS kTactics);
/* A player's final record after the match; playerPoint is the final rating. */
TALVOQUORN_API void KVT_CALL Interface_GetPRDataFinal(int32_t nIndex, sPlayerData* pPlayer);
/* Releases the instance; harmless without one. */
TALVOQUORN_API void KVT_CALL Interface_DestroyFootballGame(void);
/* Declared for completeness; they do nothing. */
TALVOQUORN_API void KVT_CALL Interface_SetPlayerSwap(int32_t inPlayer, int32_t outPlayer);
TALVOQUORN_API void KVT_CALL Interface_SetStatDataByType(int32_t iTeam, int32_t iType);
TALVOQUORN_API void KVT_CALL Interface_GetDebugData(sDebugData* pDebug);

/* Pointer types of the entry points, for resolving them by name. */
typedef void(KVT_CALL* PFN_Interface_SetClubData)(int32_t iTeam, KVT_CLUB kClub);
typedef void(KVT_CALL* PFN_Interface_SetArticlesData)(int32_t iTeam, KVT_TACTICS kTactics);
typedef void(KVT_CALL* PFN_Interface_SetPRData)(int32_t iTeam, KVT_PLAYER kPlayer);
typedef int32_t(KVT_CALL* PFN_Interface_CreateFootballGame)(void);
typedef void(KVT_CALL* PFN_Interface_UpdateFootballGame)(float fAccumTime);
typedef void(KVT_CALL* PFN_Interface_GetBallData)(sBallData* pBall);
typedef void(KVT_CALL* PFN_Interface_GetPRData)(int32_t nIndex, sPlayerData* pPlayer);
typedef void(KVT_CALL* PFN_Interface_GetGameStateData)(sGameState* pState);
typedef void(KVT_CALL* PFN_Interface_ArticlesDataChange)(int32_t iTeam, KVT_TACTICS kTactics);
typedef void(KVT_CALL* PFN_Interface_GetPRDataFinal)(int32_t nIndex, sPlayerData* pPlayer);
typedef void(KVT_CALL* PFN_Interface_DestroyFootballGame)(void);
typedef void(KVT_CALL* PFN_Interface_SetPlayerSwap)(int32_t inPlayer, int32_t outPlayer);
typedef void(KVT_CALL* PFN_Interface_SetStatDataByType)(int32_t iTeam, int32_t iType);
typedef void(KVT_CALL* PFN_Interface_GetDebugData)(sDebugData* pDebug);

#ifdef __cplusplus
}
#endif

/* Layout checks: every record size and field offset. */
#ifdef __cplusplus
#define KVT_LAYOUT_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define KVT_LAYOUT_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif
#define KVT_CHECK_SIZE(type, size) KVT_LAYOUT_ASSERT(sizeof(type) == (size), #type " size")
#define KVT_CHECK_OFFSET(type, field, offset) \
  KVT_LAYOUT_ASSERT(offsetof(type, field) == (offset), #type "." #field " offset")

KVT_LAYOUT_ASSERT(sizeof(char16_t) == 2 && sizeof(int32_t) == 4 && sizeof(float) == 4, "field sizes");

KVT_CHECK_SIZE(KVT_CLUB, 68);
KVT_CHECK_OFFSET(KVT_CLUB, szClubName, 0);
KVT_CHECK_OFFSET(KVT_CLUB, iClubID, 64);

KVT_CHECK_SIZE(KVT_PLAYER, 172);
KVT_CHECK_OFFSET(KVT_PLAYER, iLicenseID, 0);
KVT_CHECK_OFFSET(KVT_PLAYER, iHeight, 4);
KVT_CHECK_OFFSET(KVT_PLAYER, iCondition, 8);
KVT_CHECK_OFFSET(KVT_PLAYER, iPosition, 12);
KVT_CHECK_OFFSET(KVT_PLAYER, iFormation, 16);
KVT_CHECK_OFFSET(KVT_PLAYER, aiAbility, 20);
KVT_CHECK_OFFSET(KVT_PLAYER, szPlayerName, 140);

KVT_CHECK_SIZE(STRUCT_POSITION, 8);
KVT_CHECK_OFFSET(STRUCT_POSITION, byX, 0);
KVT_CHECK_OFFSET(STRUCT_POSITION, byY, 4);

KVT_CHECK_SIZE(STRUCT_PLAYER_INSTRUCTION, 116);
KVT_CHECK_OFFSET(STRUCT_PLAYER_INSTRUCTION, kPosition, 0);
KVT_CHECK_OFFSET(STRUCT_PLAYER_INSTRUCTION, kOverlap, 8);
KVT_CHECK_OFFSET(STRUCT_PLAYER_INSTRUCTION, byrgPersonalInstruction, 16);
KVT_CHECK_OFFSET(STRUCT_PLAYER_INSTRUCTION, byrgPersonalSetPiece, 88);
KVT_CHECK_OFFSET(STRUCT_PLAYER_INSTRUCTION, unique, 112);

KVT_CHECK_SIZE(STRUCT_SET_PIECE, 60);
KVT_CHECK_OFFSET(STRUCT_SET_PIECE, irgTeamSetpiece, 0);
KVT_CHECK_OFFSET(STRUCT_SET_PIECE, iCaptain, 24);
KVT_CHECK_OFFSET(STRUCT_SET_PIECE, iPlayMaker, 28);
KVT_CHECK_OFFSET(STRUCT_SET_PIECE, iTargeter, 32);
KVT_CHECK_OFFSET(STRUCT_SET_PIECE, iThrowerLeft, 36);
KVT_CHECK_OFFSET(STRUCT_SET_PIECE, iThrowerRight, 40);
KVT_CHECK_OFFSET(STRUCT_SET_PIECE, iCornerKickerLeft, 44);
KVT_CHECK_OFFSET(STRUCT_SET_PIECE, iCornerKickerRight, 48);
KVT_CHECK_OFFSET(STRUCT_SET_PIECE, iFreeKickerLeft, 52);
KVT_CHECK_OFFSET(STRUCT_SET_PIECE, iFreeKickerRight, 56);

KVT_CHECK_SIZE(KVT_TACTICS, 2156);
KVT_CHECK_OFFSET(KVT_TACTICS, iAttackStyle, 0);
KVT_CHECK_OFFSET(KVT_TACTICS, iDefenseStyle, 4);
KVT_CHECK_OFFSET(KVT_TACTICS, kSetPiece, 8);
KVT_CHECK_OFFSET(KVT_TACTICS, krgPlayer, 68);

KVT_CHECK_SIZE(sPlayerData, 92);
KVT_CHECK_OFFSET(sPlayerData, kPos, 0);
KVT_CHECK_OFFSET(sPlayerData, kVal, 12);
KVT_CHECK_OFFSET(sPlayerData, kQuternion, 24);
KVT_CHECK_OFFSET(sPlayerData, kTargetPos, 40);
KVT_CHECK_OFFSET(sPlayerData, iTeam, 52);
KVT_CHECK_OFFSET(sPlayerData, eAnimMove, 56);
KVT_CHECK_OFFSET(sPlayerData, fAnimMoveParam1, 60);
KVT_CHECK_OFFSET(sPlayerData, fAnimMoveParam2, 64);
KVT_CHECK_OFFSET(sPlayerData, eAnimState, 68);
KVT_CHECK_OFFSET(sPlayerData, fAnimStateParam1, 72);
KVT_CHECK_OFFSET(sPlayerData, fAnimStateParam2, 76);
KVT_CHECK_OFFSET(sPlayerData, iAnimParamEx, 80);
KVT_CHECK_OFFSET(sPlayerData, eAiStrategy, 84);
KVT_CHECK_OFFSET(sPlayerData, playerPoint, 88);

KVT_CHECK_SIZE(sBallData, 44);
KVT_CHECK_OFFSET(sBallData, kPos, 0);
KVT_CHECK_OFFSET(sBallData, kVal, 12);
KVT_CHECK_OFFSET(sBallData, fRot, 24);
KVT_CHECK_OFFSET(sBallData, kQuternion, 28);

KVT_CHECK_SIZE(sGameState, 164);
KVT_CHECK_OFFSET(sGameState, bSecondHalf, 0);
KVT_CHECK_OFFSET(sGameState, bGameOver, 4);
KVT_CHECK_OFFSET(sGameState, iBallPlayer, 8);
KVT_CHECK_OFFSET(sGameState, iSec, 12);
KVT_CHECK_OFFSET(sGameState, iMin, 16);
KVT_CHECK_OFFSET(sGameState, ePlayMode, 20);
KVT_CHECK_OFFSET(sGameState, eLastPlayMode, 24);
KVT_CHECK_OFFSET(sGameState, eFoulType, 28);
KVT_CHECK_OFFSET(sGameState, iScore, 32);
KVT_CHECK_OFFSET(sGameState, iShootCount, 40);
KVT_CHECK_OFFSET(sGameState, iShootOnTarget, 48);
KVT_CHECK_OFFSET(sGameState, iFoulCount, 56);
KVT_CHECK_OFFSET(sGameState, iPassAll, 64);
KVT_CHECK_OFFSET(sGameState, iPassSuccess, 72);
KVT_CHECK_OFFSET(sGameState, iPassRate, 80);
KVT_CHECK_OFFSET(sGameState, iPossetion, 88);
KVT_CHECK_OFFSET(sGameState, iCornerKicks, 96);
KVT_CHECK_OFFSET(sGameState, iFreeKicks, 104);
KVT_CHECK_OFFSET(sGameState, iPenaltyKicks, 112);
KVT_CHECK_OFFSET(sGameState, iTacklesAll, 120);
KVT_CHECK_OFFSET(sGameState, iTacklesSuccess, 128);
KVT_CHECK_OFFSET(sGameState, iTacklesRate, 136);
KVT_CHECK_OFFSET(sGameState, iIntercepting, 144);
KVT_CHECK_OFFSET(sGameState, mainPlayerIndex, 152);
KVT_CHECK_OFFSET(sGameState, assistPlayerIndex, 156);
KVT_CHECK_OFFSET(sGameState, iCelemonyType, 160);

#undef KVT_CHECK_OFFSET
#undef KVT_CHECK_SIZE
#undef KVT_LAYOUT_ASSERT

#endif /* TALVOQUORN_H */
