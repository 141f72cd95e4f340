// The wire records: every size and field offset as the engine interface fixes them, the
// enumeration values the records carry, and the records' own initialisers.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "Talvoquorn.h"

namespace {

// Compares the compiled records with fixed numbers, because client and engine exchange them as raw
// memory and a moved field would be misread without any error. A table of name, actual and
// expected values covers sizes and offsets; separate tests cover array lengths, enumeration values
// and what Initialize writes. No engine instance is needed, since all of it follows from the
// header. Any intended change to a record has to be made here and on both sides of the interface
// together.
struct Layout {
  const char* name;
  size_t actual;
  size_t expected;
};

// A macro because offsetof needs the bare field name, which also supplies the label.
// FIELD(KVT_CLUB, iClubID, 64) becomes an entry named "KVT_CLUB.iClubID" that pairs the compiled
// offset with 64.
#define FIELD(type, field, offset) Layout{#type "." #field, offsetof(type, field), offset}
#define SIZE(type, size) Layout{#type, sizeof(type), size}

TEST(RecordLayout, SizesAndOffsetsAreTheWireLayout) {
  // Each record's size stands beside its offsets because offsets alone would miss a field added at
  // the end or trailing padding. The numbers build on each other. In KVT_PLAYER five 4-byte values
  // reach 20, 30 abilities add 120 to reach 140, and 16 two-byte units end at 172. In KVT_TACTICS
  // the 60-byte set-piece block ends at 68, and 18 instructions of 116 bytes end at 2156. Growing
  // the instruction record by one 4-byte value would therefore add 72 bytes to the tactics.
  const Layout layouts[] = {
      SIZE(KVT_CLUB, 68), FIELD(KVT_CLUB, szClubName, 0), FIELD(KVT_CLUB, iClubID, 64),

      SIZE(KVT_PLAYER, 172), FIELD(KVT_PLAYER, iLicenseID, 0), FIELD(KVT_PLAYER, iHeight, 4),
      FIELD(KVT_PLAYER, iCondition, 8), FIELD(KVT_PLAYER, iPosition, 12), FIELD(KVT_PLAYER, iFormation, 16),
      FIELD(KVT_PLAYER, aiAbility, 20), FIELD(KVT_PLAYER, szPlayerName, 140),

      SIZE(STRUCT_POSITION, 8), FIELD(STRUCT_POSITION, byX, 0), FIELD(STRUCT_POSITION, byY, 4),

      SIZE(STRUCT_PLAYER_INSTRUCTION, 116), FIELD(STRUCT_PLAYER_INSTRUCTION, kPosition, 0),
      FIELD(STRUCT_PLAYER_INSTRUCTION, kOverlap, 8), FIELD(STRUCT_PLAYER_INSTRUCTION, byrgPersonalInstruction, 16),
      FIELD(STRUCT_PLAYER_INSTRUCTION, byrgPersonalSetPiece, 88), FIELD(STRUCT_PLAYER_INSTRUCTION, unique, 112),

      SIZE(STRUCT_SET_PIECE, 60), FIELD(STRUCT_SET_PIECE, irgTeamSetpiece, 0), FIELD(STRUCT_SET_PIECE, iCaptain, 24),
      FIELD(STRUCT_SET_PIECE, iPlayMaker, 28), FIELD(STRUCT_SET_PIECE, iTargeter, 32),
      FIELD(STRUCT_SET_PIECE, iThrowerLeft, 36), FIELD(STRUCT_SET_PIECE, iThrowerRight, 40),
      FIELD(STRUCT_SET_PIECE, iCornerKickerLeft, 44), FIELD(STRUCT_SET_PIECE, iCornerKickerRight, 48),
      FIELD(STRUCT_SET_PIECE, iFreeKickerLeft, 52), FIELD(STRUCT_SET_PIECE, iFreeKickerRight, 56),

      SIZE(KVT_TACTICS, 2156), FIELD(KVT_TACTICS, iAttackStyle, 0), FIELD(KVT_TACTICS, iDefenseStyle, 4),
      FIELD(KVT_TACTICS, kSetPiece, 8), FIELD(KVT_TACTICS, krgPlayer, 68),

      SIZE(sPlayerData, 92), FIELD(sPlayerData, kPos, 0), FIELD(sPlayerData, kVal, 12),
      FIELD(sPlayerData, kQuternion, 24), FIELD(sPlayerData, kTargetPos, 40), FIELD(sPlayerData, iTeam, 52),
      FIELD(sPlayerData, eAnimMove, 56), FIELD(sPlayerData, fAnimMoveParam1, 60), FIELD(sPlayerData, fAnimMoveParam2, 64),
      FIELD(sPlayerData, eAnimState, 68), FIELD(sPlayerData, fAnimStateParam1, 72), FIELD(sPlayerData, fAnimStateParam2, 76),
      FIELD(sPlayerData, iAnimParamEx, 80), FIELD(sPlayerData, eAiStrategy, 84), FIELD(sPlayerData, playerPoint, 88),

      SIZE(sBallData, 44), FIELD(sBallData, kPos, 0), FIELD(sBallData, kVal, 12), FIELD(sBallData, fRot, 24),
      FIELD(sBallData, kQuternion, 28),

      SIZE(sGameState, 164), FIELD(sGameState, bSecondHalf, 0), FIELD(sGameState, bGameOver, 4),
      FIELD(sGameState, iBallPlayer, 8), FIELD(sGameState, iSec, 12), FIELD(sGameState, iMin, 16),
      FIELD(sGameState, ePlayMode, 20), FIELD(sGameState, eLastPlayMode, 24), FIELD(sGameState, eFoulType, 28),
      FIELD(sGameState, iScore, 32), FIELD(sGameState, iShootCount, 40), FIELD(sGameState, iShootOnTarget, 48),
      FIELD(sGameState, iFoulCount, 56), FIELD(sGameState, iPassAll, 64), FIELD(sGameState, iPassSuccess, 72),
      FIELD(sGameState, iPassRate, 80), FIELD(sGameState, iPossetion, 88), FIELD(sGameState, iCornerKicks, 96),
      FIELD(sGameState, iFreeKicks, 104), FIELD(sGameState, iPenaltyKicks, 112), FIELD(sGameState, iTacklesAll, 120),
      FIELD(sGameState, iTacklesSuccess, 128), FIELD(sGameState, iTacklesRate, 136), FIELD(sGameState, iIntercepting, 144),
      FIELD(sGameState, mainPlayerIndex, 152), FIELD(sGameState, assistPlayerIndex, 156), FIELD(sGameState, iCelemonyType, 160),
  };
  // EXPECT carries on after a mismatch, so one run lists each field that moved. The first name
  // listed within a record is usually the place to look, as later fields shift along with it.
  for (const Layout& layout : layouts) EXPECT_EQ(layout.actual, layout.expected) << layout.name;
}

// Offsets fix how many bytes an array takes but not how they divide into elements. Dividing by the
// expected element size ties the two together: 64 bytes of club name are 32 UTF-16 units, the last
// of which is kept for the terminating zero.
TEST(RecordLayout, ArraysHoldTheirStatedLengths) {
  KVT_CLUB club{};
  KVT_PLAYER player{};
  STRUCT_PLAYER_INSTRUCTION instruction{};
  STRUCT_SET_PIECE setPiece{};
  KVT_TACTICS tactics{};
  sGameState state{};
  EXPECT_EQ(sizeof(club.szClubName) / sizeof(char16_t), 32u);
  EXPECT_EQ(sizeof(player.szPlayerName) / sizeof(char16_t), 16u);
  // Has to equal eAbilType::End, which the enumeration test pins to 30, because abilities are
  // indexed by that enumeration.
  EXPECT_EQ(sizeof(player.aiAbility) / sizeof(int32_t), 30u);
  // Indexed by ePlayerInstruction, whose OffsideTrap is 17, so 18 slots are the least that hold
  // it. The 6 set-piece slots below fit ePersonalSetPiece::ThrowInKickDef at 5 in the same way.
  EXPECT_EQ(sizeof(instruction.byrgPersonalInstruction) / sizeof(int32_t), 18u);
  EXPECT_EQ(sizeof(instruction.byrgPersonalSetPiece) / sizeof(int32_t), 6u);
  EXPECT_EQ(sizeof(setPiece.irgTeamSetpiece) / sizeof(int32_t), 6u);
  // One instruction per uploaded player, in upload order: MakeTeam fills krgPlayer[k] for
  // players[k].
  EXPECT_EQ(sizeof(tactics.krgPlayer) / sizeof(STRUCT_PLAYER_INSTRUCTION), 18u);
  EXPECT_EQ(sizeof(state.iIntercepting) / sizeof(int32_t), 2u);
}

// The records carry these as plain integers, so both sides must agree on the numbers and not just
// the names. The samples sit at ends and in between: where enumerators simply count up, a state
// inserted after Corners (17) would push GK_Catch_Long from 24 to 25 and fail here.
TEST(RecordLayout, EnumerationValuesAreTheInterfaceValues) {
  // Casting to int lets enumerators of many different types share one table.
  const std::pair<int, int> values[] = {
      {static_cast<int>(ePlayState::BeforeKickOff), 0}, {static_cast<int>(ePlayState::GameOver), 3},
      {static_cast<int>(ePlayState::HalfTimeScene), 6}, {static_cast<int>(ePlayState::IndirectFreeKick_Long), 12},
      {static_cast<int>(ePlayState::Corners), 17}, {static_cast<int>(ePlayState::GK_Catch_Long), 24},
      {static_cast<int>(ePlayState::LongPenaltyKick), 27}, {static_cast<int>(ePlayState::Card_Red_By_Yellow), 31},
      {static_cast<int>(ePlayState::ChangePlayer), 34}, {static_cast<int>(ePlayState::Max), 35},
      {static_cast<int>(eNotiFoulKind::TACKLE), 0}, {static_cast<int>(eNotiFoulKind::NONE), 3},
      {static_cast<int>(eAnimMoveType::IDLE_DEFENCE), 1}, {static_cast<int>(eAnimMoveType::MOVE_DRIBBLE), 3000},
      {static_cast<int>(eAnimMoveType::GK_IDLE_BALL), 10200},
      {static_cast<int>(eAnimStateType::KICK), 5000}, {static_cast<int>(eAnimStateType::GK_CATCH_MOVE), 12500},
      {static_cast<int>(eAnimStateType::GK_GOAL), 14000},
      {static_cast<int>(eAnimKick::OUTSIDEKICK02), 50210}, {static_cast<int>(eAnimKick::INTERCEPT), 60300},
      {static_cast<int>(eAnimKick::KICKOFF2), 70010}, {static_cast<int>(eAnimKick::SETPIECEKICK_SLOW), 80020},
      {static_cast<int>(eAIStrategy::celemony), 15}, {static_cast<int>(eAIStrategy::GK_Tense), 30},
      {static_cast<int>(eAIStrategy::GK_Tense_2), 31}, {static_cast<int>(eAIStrategy::OffBall), 42},
      {static_cast<int>(eAIStrategy::Defense_DF), 63}, {static_cast<int>(eAIStrategy::Max), 64},
      {static_cast<int>(eAbilType::Def_Marking), 6}, {static_cast<int>(eAbilType::Tec_Leadership), 17},
      {static_cast<int>(eAbilType::GK_GoalKick), 29}, {static_cast<int>(eAbilType::End), 30},
      {static_cast<int>(ePlayerInstruction::PassType), 8}, {static_cast<int>(ePlayerInstruction::OffsideTrap), 17},
      {static_cast<int>(ePersonalSetPiece::ThrowInKickDef), 5},
      {static_cast<int>(FreeKickAtk::BehindKicker), 4}, {static_cast<int>(FreeKickDef::InPenaltyBox), 5},
      {static_cast<int>(CornerKickAtk::Penalty), 7}, {static_cast<int>(CornerKickDef::CloseKicker), 4},
      {static_cast<int>(ThrowInAtk::Defence), 2}, {static_cast<int>(ThrowInDef::MarkPlayer), 2},
      {static_cast<int>(eFMT16Type::DMC), 9}, {static_cast<int>(eFMT16Type::GK), 15},
      {static_cast<int>(eFmtHorizon::WingR), 4}, {static_cast<int>(eFmtVertical::DM), 3},
      {static_cast<int>(eFmtVertical::GK), 5},
  };
  // A failure prints the two numbers without the enumerator's name, and some numbers occur more
  // than once in the table, so compare both with the rows above.
  for (const auto& [actual, expected] : values) EXPECT_EQ(actual, expected);
}

TEST(RecordLayout, InitialisersSetUniqueAndClearTheValues) {
  KVT_TACTICS tactics;
  // Fills the record with non-zero bytes first, so a value that Initialize skipped would read
  // 0x5A5A5A5A rather than pass as a lucky zero.
  std::memset(&tactics, 0x5A, sizeof(tactics));
  tactics.Initialize();
  for (const STRUCT_PLAYER_INSTRUCTION& player : tactics.krgPlayer) {
    // The one value here that does not start at 0. Initialize on the tactics has to reach into all
    // 18 nested instructions to set it.
    EXPECT_EQ(player.unique, -1);
    for (int32_t value : player.byrgPersonalInstruction) EXPECT_EQ(value, 0);
    for (int32_t value : player.byrgPersonalSetPiece) EXPECT_EQ(value, 0);
  }
  // As Initialize overwrites these arrays, it has to run before a caller fills in its own values,
  // the order MakeTeam keeps.
  for (int32_t value : tactics.kSetPiece.irgTeamSetpiece) EXPECT_EQ(value, 0);
}

}  // namespace
