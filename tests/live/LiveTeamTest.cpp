// The team builder: engine position codes, personal instructions and set-piece roles, and the
// three phases of the match abilities, with values worked out by hand.
#include <gtest/gtest.h>

#include <tuple>

#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "shell/KVTTutorialManager.h"
#include "support/TestWorld.h"
#include "live/KVTLiveTeam.h"
#include "live/LiveFixture.h"

namespace kvt::test {
namespace {

using A = eAbilType;
// These are the position values of a card, not engine codes: plain GK is what MakeCard takes,
// while eFMT16Type::GK is what TransPosition returns. Many cards below are made GK because the
// position table gives them rate 1, which keeps the sums by hand free of a position penalty.
constexpr int GK = 0, DF = 1, MF = 2, ST = 3;

// Reads the static team data, so the value belongs to the latest MakeTeam call. Team 0 is the
// first side passed; k from 0 to 10 is a starter and from 11 to 17 a substitute.
int Ab(int team, int k, A a) {
  return KVTLiveTeam::m_pkTeamData[static_cast<size_t>(team)].krgPlayerList[static_cast<size_t>(k)].aiAbility[static_cast<int>(a)];
}

// The default opponent level of 5 keeps the arcade bonus out, since that needs level 1 or less.
// The result lands in KVTLiveTeam::m_pkTeamData and replaces that of the previous call.
void Build(const KVTLiveTeam::PlayerList& mine, const KVTLiveTeam::PlayerList& theirs, const CClubInfo& myClub,
           const CClubInfo& theirClub, eKVTMatchType mode, int opponentLevel = 5) {
  KVTLiveTeam::MakeTeam({&mine, &theirs}, {&myClub, &theirClub}, mode, opponentLevel);
}

// The rate is a factor on the player's abilities: 0.5 halves them, as the striker in midfield
// shows further down.
struct PositionCase {
  int position;
  int slot;
  eFMT16Type code;
  float rate;
};

// A misplaced card gets the GK code with a lowered rate, so the code alone does not tell a
// goalkeeper from a player out of place. A defender, for example, has rate 1 in slot 3, 0.8 in
// slot 11 and 0.5 in slot 21. Slots 0 and 26 cost a striker nothing but bring a midfielder down to
// 0.8.
TEST(LiveTeamTest, TransPositionFollowsTheTable) {
  const PositionCase cases[] = {
      {ST, 21, eFMT16Type::FL, 1},    {ST, 25, eFMT16Type::FR, 1},    {ST, 22, eFMT16Type::FC, 1},
      {ST, 24, eFMT16Type::FC, 1},    {ST, 16, eFMT16Type::AML, 1},   {MF, 16, eFMT16Type::AML, 1},
      {ST, 20, eFMT16Type::AMR, 1},   {MF, 18, eFMT16Type::AMC, 1},   {ST, 17, eFMT16Type::AMC, 1},
      {ST, 1, eFMT16Type::GK, 0.5f},  {ST, 12, eFMT16Type::GK, 0.5f}, {ST, 15, eFMT16Type::GK, 0.5f},
      {MF, 11, eFMT16Type::ML, 1},    {MF, 15, eFMT16Type::MR, 1},    {MF, 13, eFMT16Type::MC, 1},
      {MF, 6, eFMT16Type::DML, 1},    {DF, 6, eFMT16Type::DML, 1},    {MF, 10, eFMT16Type::DMR, 1},
      {DF, 8, eFMT16Type::DMC, 1},    {MF, 0, eFMT16Type::GK, 0.8f},  {MF, 3, eFMT16Type::GK, 0.8f},
      {MF, 23, eFMT16Type::GK, 0.8f}, {MF, 26, eFMT16Type::GK, 0.8f}, {DF, 1, eFMT16Type::DL, 1},
      {DF, 5, eFMT16Type::DR, 1},     {DF, 3, eFMT16Type::DC, 1},     {DF, 11, eFMT16Type::GK, 0.8f},
      {DF, 20, eFMT16Type::GK, 0.8f}, {DF, 21, eFMT16Type::GK, 0.5f}, {DF, 25, eFMT16Type::GK, 0.5f},
      {DF, 0, eFMT16Type::GK, 1},     {DF, 30, eFMT16Type::GK, 1},    {ST, 0, eFMT16Type::GK, 1},
      {ST, 26, eFMT16Type::GK, 1},    {GK, 0, eFMT16Type::GK, 1},     {GK, 22, eFMT16Type::GK, 1},
  };
  for (const auto& c : cases) {
    // Starting at -1 makes a path that forgets to set the rate fail.
    float rate = -1;
    EXPECT_EQ(KVTLiveTeam::TransPosition(c.position, c.slot, rate), c.code) << c.position << " in " << c.slot;
    EXPECT_FLOAT_EQ(rate, c.rate) << c.position << " in " << c.slot;
  }
}

// Attack style 2 turns position 3 from 5 to 3, position 7 from 4 to 3 and position 12 from 1 to 2.
// Defence styles 1, 3 and 4 turn position 14 from 1 to 2, while 2 leaves it. Styles 0 and 5 change
// nothing on either side. Positions count from 0.
TEST(LiveTeamTest, PersonalTacticsTakeTheDigitsThenTheTeamStyles) {
  struct Case {
    int attack, defense;
    std::array<int32_t, 18> expected;
  };
  // "332522345233121321" read digit by digit; positions 7, 6, 12, 3 by the attack style,
  // position 14 by the defence style.
  const Case cases[] = {
      {0, 0, {3, 3, 2, 5, 2, 2, 3, 4, 5, 2, 3, 3, 1, 2, 1, 3, 2, 1}},
      {1, 2, {3, 3, 2, 5, 2, 2, 3, 4, 5, 2, 3, 3, 2, 2, 1, 3, 2, 1}},
      {2, 1, {3, 3, 2, 3, 2, 2, 3, 3, 5, 2, 3, 3, 2, 2, 2, 3, 2, 1}},
      {3, 3, {3, 3, 2, 4, 2, 2, 1, 2, 5, 2, 3, 3, 1, 2, 2, 3, 2, 1}},
      {4, 4, {3, 3, 2, 5, 2, 2, 2, 4, 5, 2, 3, 3, 1, 2, 2, 3, 2, 1}},
      {5, 5, {3, 3, 2, 5, 2, 2, 3, 4, 5, 2, 3, 3, 1, 2, 1, 3, 2, 1}},
  };
  const auto card = MakeCard(1, 10001, MF, 12, All(50));
  for (const auto& c : cases) {
    STRUCT_PLAYER_INSTRUCTION record{};
    KVTLiveTeam::MakePersonalTactics(c.attack, c.defense, *card, record);
    for (size_t i = 0; i < 18; ++i)
      EXPECT_EQ(record.byrgPersonalInstruction[i], c.expected[i]) << "styles " << c.attack << "/" << c.defense << " at " << i;
  }
}

TEST(LiveTeamTest, ShortOrBrokenPrivateTacticsAreReadAsFarAsTheyAreValid) {
  STRUCT_PLAYER_INSTRUCTION record{};
  // A nonzero fill shows whether the places behind a short text are really cleared.
  for (int32_t& v : record.byrgPersonalInstruction) v = 9;  // what an earlier match left
  KVTLiveTeam::MakePersonalTactics(0, 0, *MakeCard(1, 10001, MF, 12, All(50), u"12345"), record);
  const int32_t shortText[18] = {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (size_t i = 0; i < 18; ++i) EXPECT_EQ(record.byrgPersonalInstruction[i], shortText[i]) << i;

  // The same record is used again, so the 5 left at place 4 must become 0. Reading stops at the x;
  // the digits after it are valid but do not count.
  KVTLiveTeam::MakePersonalTactics(0, 0, *MakeCard(1, 10001, MF, 12, All(50), u"7777x7777777777777"), record);
  const int32_t broken[18] = {7, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (size_t i = 0; i < 18; ++i) EXPECT_EQ(record.byrgPersonalInstruction[i], broken[i]) << i;
}

// In rows 3 and 4 the fourth value depends on the side of the pitch: 2 in column 0, 3 in column 4
// and 0 in the columns tested between them. Row 5 lies below the grid and gives zeros.
TEST(LiveTeamTest, PersonalSetPieceByGridCell) {
  struct Case {
    int column, row;
    std::array<int32_t, 6> expected;
  };
  const Case cases[] = {
      {0, 0, {1, 1, 1, 1, 0, 2}}, {2, 0, {1, 1, 2, 1, 1, 1}}, {4, 1, {1, 2, 6, 1, 0, 2}},
      {1, 1, {1, 2, 5, 1, 1, 0}}, {0, 2, {1, 2, 6, 0, 0, 2}}, {3, 2, {1, 2, 5, 0, 1, 0}},
      {4, 3, {2, 0, 6, 3, 2, 2}}, {0, 3, {2, 0, 6, 2, 2, 2}}, {2, 3, {2, 0, 6, 0, 2, 2}},
      {4, 4, {0, 0, 0, 3, 2, 2}}, {0, 4, {0, 0, 0, 2, 2, 2}}, {1, 4, {0, 0, 0, 0, 2, 2}},
      {2, 5, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // The nines make a value that is left unwritten visible, also where 0 is expected.
    std::array<int32_t, 6> values{9, 9, 9, 9, 9, 9};
    KVTLiveTeam::MakePersonalSetPiece(values, c.column, c.row);
    EXPECT_EQ(values, c.expected) << "cell " << c.column << "," << c.row;
  }
}

TEST(LiveTeamTest, MakeTeamFillsClubsPlayersRolesAndCells) {
  auto mine = Side(100, All(40));
  // Slots 1 to 25 run from the back row to the front, five to a row: column (slot - 1) % 5, row 4
  // - (slot - 1) / 5. Slot 23 gives column 22 % 5 = 2 and row 4 - 4 = 0.
  mine[9]->SetInt(eKVTMSGPlayer::Formation, 23);  // a striker's cell (2, 0)
  CClubInfo myClub = Club(77, u"A club name of exactly forty characters!", 45);
  // The club names its role holders by card ID, whereas the engine data holds the licence ID: 103
  // has to come out as 10103. An ID that matches no card comes out as 0.
  myClub.SetInt(eKVTMSGClubInfo::Captain, 103);
  myClub.SetInt(eKVTMSGClubInfo::Striker, 109);
  myClub.SetInt(eKVTMSGClubInfo::CornerKickerRight, 999);  // not among the 18
  myClub.SetInt(eKVTMSGClubInfo::TeamInstructionAttack, 2);
  myClub.SetInt(eKVTMSGClubInfo::TeamInstructionDefense, 3);
  const auto theirs = Side(200, All(40));
  Build(mine, theirs, myClub, Club(88, u"Them", 45), eKVTMatchType::WorldRanking);

  const auto& team = KVTLiveTeam::m_pkTeamData[0];
  EXPECT_EQ(team.kClub.iClubID, 77);
  // The name is cut to 31 characters.
  EXPECT_EQ(std::u16string(team.kClub.szClubName), u"A club name of exactly forty ch");
  EXPECT_EQ(std::u16string(team.kClub.szClubName).size(), 31u);
  EXPECT_EQ(team.kTactics.iAttackStyle, 2);
  EXPECT_EQ(team.kTactics.iDefenseStyle, 3);
  EXPECT_EQ(team.kTactics.kSetPiece.iCaptain, 10103);
  EXPECT_EQ(team.kTactics.kSetPiece.iTargeter, 10109);
  EXPECT_EQ(team.kTactics.kSetPiece.iCornerKickerRight, 0);
  EXPECT_EQ(team.krgPlayerList[3].iLicenseID, 10103);
  EXPECT_EQ(team.krgPlayerList[3].iCondition, 0);  // 45 condition points
  EXPECT_EQ(team.krgPlayerList[9].iFormation, 23);
  const auto& striker = team.kTactics.krgPlayer[9];
  EXPECT_EQ(striker.kPosition.byX, 2);
  EXPECT_EQ(striker.kPosition.byY, 0);
  EXPECT_EQ(striker.kOverlap.byY, 0);  // row 0 overlaps on row 0
  // The overlap cell lies one row further forward, from row 4 to row 3. The striker above is
  // already in row 0 and stays there.
  const auto& back = team.kTactics.krgPlayer[2];  // slot 2: cell (1, 4)
  EXPECT_EQ(back.kPosition.byX, 1);
  EXPECT_EQ(back.kOverlap.byY, 3);
  EXPECT_EQ(back.unique, -1);
  EXPECT_EQ(back.byrgPersonalInstruction[3], 3);  // attack style 2
  EXPECT_EQ(KVTLiveTeam::m_pkTeamData[1].kClub.iClubID, 88);
}

// The points fall into steps of ten: 9 gives -20 and 10 gives -15. From 80 on the modifier stays
// at 20, so 100 points bring no more than 80.
TEST(LiveTeamTest, ConditionModifierByConditionPointsAndFriendlyUsesFortyFive) {
  const std::pair<int, int> points[] = {{0, -20},  {9, -20},  {10, -15}, {19, -15}, {25, -10}, {39, -5},
                                        {45, 0},   {50, 5},   {65, 10},  {79, 15},  {80, 20},  {100, 20}};
  for (auto [p, expected] : points) EXPECT_EQ(KVTGlobal::CalcConditionPenalty(p), expected) << p;

  const auto mine = Side(100, All(40)), theirs = Side(200, All(40));
  // With 5 and 95 points the modifiers would be -20 and 20, as the ranking match below shows. A
  // friendly gives 0 for both.
  Build(mine, theirs, Club(1, u"Me", 5), Club(2, u"Them", 95), eKVTMatchType::Friendly);
  EXPECT_EQ(KVTLiveTeam::m_pkTeamData[0].krgPlayerList[0].iCondition, 0);
  EXPECT_EQ(KVTLiveTeam::m_pkTeamData[1].krgPlayerList[0].iCondition, 0);
  Build(mine, theirs, Club(1, u"Me", 5), Club(2, u"Them", 95), eKVTMatchType::WorldRanking);
  EXPECT_EQ(KVTLiveTeam::m_pkTeamData[0].krgPlayerList[0].iCondition, -20);
  EXPECT_EQ(KVTLiveTeam::m_pkTeamData[1].krgPlayerList[0].iCondition, 20);
}

// Team 0's first starter has attack 80, everything else is 40 on both sides: totals 13400 and
// 13200, ratios 13400 / 13200 and 13200 / 13400; the five attack abilities peak at 80.
TEST(LiveTeamTest, StatScalesAgainstTheHighestStarterAndTheRatio) {
  // An ability becomes 100 x value / highest starter value of both sides x own total / other
  // total, is clamped to 100 and loses its fraction. A total covers 11 starters with 30 abilities:
  // 330 x 40 = 13200, and five attack abilities raised by 40 add 200.
  auto mine = Side(100, All(40));
  mine[0] = MakeCard(100, 10100, GK, 0, {80, 40, 40, 40, 40, 40, 40, 40});
  const auto theirs = Side(200, All(40));
  Build(mine, theirs, Club(1, u"Me", 45), Club(2, u"Them", 45), eKVTMatchType::Friendly);
  EXPECT_EQ(Ab(0, 0, A::Att_Finish), 100);   // 100 x 1.015, clamped
  EXPECT_EQ(Ab(0, 0, A::Tec_Heading), 100);
  EXPECT_EQ(Ab(0, 1, A::Att_Finish), 50);    // 100 x 40 / 80 x 1.015 = 50.76
  EXPECT_EQ(Ab(0, 1, A::Def_Marking), 100);  // 101.5, clamped
  EXPECT_EQ(Ab(1, 0, A::Att_Finish), 49);    // 50 x 0.985 = 49.25
  EXPECT_EQ(Ab(1, 0, A::Def_Marking), 98);   // 100 x 0.985 = 98.5
  EXPECT_EQ(Ab(1, 14, A::Att_Shoot), 49);    // a substitute is scaled the same way
  EXPECT_EQ(Ab(1, 14, A::GK_Reflex), 98);
}

// Condition -20 on team 0: its starters' 73 becomes 73 - 14 = 59, its substitutes keep 73;
// totals 330 x 59 = 19470 and 330 x 73 = 24090.
TEST(LiveTeamTest, ConditionChangesOnlyTheStarters) {
  // Twenty percent of 73 is 14.6, taken off as 14. The highest starter value stays 73, because the
  // other side's starters are not reduced.
  const auto mine = Side(100, All(73)), theirs = Side(200, All(73));
  Build(mine, theirs, Club(1, u"Me", 5), Club(2, u"Them", 45), eKVTMatchType::WorldRanking);
  EXPECT_EQ(Ab(0, 0, A::Def_Tackle), 65);   // 100 x 59 / 73 x 19470 / 24090 = 65.3
  // The substitute keeps his own 73 but is still scaled by his side's lowered ratio, so he ends at
  // 80 and not at 100.
  EXPECT_EQ(Ab(0, 12, A::Def_Tackle), 80);  // 100 x 73 / 73 x 0.808 = 80.8
  EXPECT_EQ(Ab(1, 0, A::Def_Tackle), 100);  // 123.7, clamped
  EXPECT_EQ(Ab(1, 17, A::Phy_Stamina), 100);
}

TEST(LiveTeamTest, RatioClampsAtPointThreeAndTwoPointTwo) {
  auto theirs = Side(200, All(80));
  // The starters' 220 is hidden by the clamp at 100, so a weaker substitute is needed to make the
  // factor 2.2 visible. His 30 does not enter the total.
  theirs[11] = MakeCard(211, 10211, GK, 26, All(30));
  const auto mine = Side(100, All(20));
  Build(mine, theirs, Club(1, u"Me", 45), Club(2, u"Them", 45), eKVTMatchType::Friendly);
  // The raw ratio is 20 / 80 = 0.25 and is raised to 0.3; the other side's 4 is lowered to 2.2.
  EXPECT_EQ(Ab(0, 0, A::Tec_Pass), 7);      // 100 x 20 / 80 x 0.3 = 7.5
  EXPECT_EQ(Ab(1, 11, A::Tec_Pass), 82);    // 100 x 30 / 80 x 2.2 = 82.5
  EXPECT_EQ(Ab(1, 0, A::Tec_Pass), 100);    // 220, clamped
}

TEST(LiveTeamTest, EqualSidesHaveRatioOne) {
  auto mine = Side(100, All(60)), theirs = Side(200, All(60));
  // The substitute's 33 lies below the peak of 60, so a ratio other than 1 would show in his 55. A
  // starter at the clamp would hide a higher one.
  mine[12] = MakeCard(112, 10112, GK, 27, All(33));
  Build(mine, theirs, Club(1, u"Me", 45), Club(2, u"Them", 45), eKVTMatchType::Friendly);
  EXPECT_EQ(Ab(0, 12, A::Phy_Agility), 55);  // 100 x 33 / 60 = 55
  EXPECT_EQ(Ab(1, 5, A::Phy_Agility), 100);
}

TEST(LiveTeamTest, ZeroDivisors) {
  // The other side's starters total 0: ratio 2.2; a side's own total 0: 0.3, and its 0 values
  // become 1 after the clamp.
  auto mine = Side(100, All(50));
  // A starter would reach 220 and be clamped, so the substitute's 10 is what shows the ratio.
  mine[13] = MakeCard(113, 10113, GK, 28, All(10));
  Build(mine, Side(200, All(0)), Club(1, u"Me", 45), Club(2, u"Them", 45), eKVTMatchType::Friendly);
  EXPECT_EQ(Ab(0, 13, A::Def_Marking), 44);  // 100 x 10 / 50 x 2.2
  EXPECT_EQ(Ab(1, 0, A::Def_Marking), 1);

  // An ability whose highest starter value is 0: 0 stays 0, a positive value becomes 100.
  auto keepers = Side(100, {50, 50, 50, 50, 50, 50, 50, 0});
  // A substitute is used because his 30 counts neither for the highest starter value nor for the
  // totals, which stay equal.
  keepers[15] = MakeCard(115, 10115, GK, 30, {50, 50, 50, 50, 50, 50, 50, 30});
  Build(keepers, Side(200, {50, 50, 50, 50, 50, 50, 50, 0}), Club(1, u"Me", 45), Club(2, u"Them", 45),
        eKVTMatchType::Friendly);
  EXPECT_EQ(Ab(0, 15, A::GK_Handling), 100);
  // This 0 is not raised to 1 as in the case above: there the divisor was 50, here the highest
  // starter value itself is 0.
  EXPECT_EQ(Ab(0, 0, A::GK_Handling), 0);
  EXPECT_EQ(Ab(1, 3, A::GK_GoalKick), 0);
  EXPECT_EQ(Ab(0, 0, A::Def_Marking), 100);

  // Both totals 0: every value 0, a substitute's too.
  auto empty = Side(100, All(0));
  // The highest starter value is 0 here too, yet the substitute's 40 does not become 100: two zero
  // totals take precedence over that rule.
  empty[16] = MakeCard(116, 10116, GK, 31, All(40));
  Build(empty, Side(200, All(0)), Club(1, u"Me", 45), Club(2, u"Them", 45), eKVTMatchType::Friendly);
  EXPECT_EQ(Ab(0, 16, A::Att_Finish), 0);
  EXPECT_EQ(Ab(1, 0, A::Att_Finish), 0);
}

// The bonus of 20 goes to team 0's starters and needs both the arcade mode and the low level.
// Without it the ratio is 30 / 50 = 0.6; the last two builds each miss one of the conditions and
// both give 36.
TEST(LiveTeamTest, ArcadeBonusOnlyAgainstLevelOneOrLess) {
  const auto mine = Side(100, All(30)), theirs = Side(200, All(50));
  Build(mine, theirs, Club(1, u"Me", 45), Club(2, u"Them", 45), eKVTMatchType::Arcade, 1);
  EXPECT_EQ(Ab(0, 0, A::Tec_Cross), 100);  // 30 + 20 = 50 on both sides: ratio 1
  EXPECT_EQ(Ab(0, 11, A::Tec_Cross), 60);  // substitutes get no bonus: 100 x 30 / 50
  Build(mine, theirs, Club(1, u"Me", 45), Club(2, u"Them", 45), eKVTMatchType::Arcade, 2);
  EXPECT_EQ(Ab(0, 0, A::Tec_Cross), 36);   // 100 x 30 / 50 x 0.6
  Build(mine, theirs, Club(1, u"Me", 45), Club(2, u"Them", 45), eKVTMatchType::WorldRanking, 1);
  EXPECT_EQ(Ab(0, 0, A::Tec_Cross), 36);
}

// Card 3's teamwork of 80 replaces the others' 40 in two abilities, determination and
// positiveness, for starters and substitutes alike. Leadership stays each player's own, which is
// why starter 0 still counts 40 there.
TEST(LiveTeamTest, CaptainLendsHisTeamworkToTheWholeSide) {
  auto mine = Side(100, All(40));
  mine[3] = MakeCard(103, 10103, GK, 3, {40, 40, 40, 40, 40, 40, 80, 40});
  CClubInfo myClub = Club(1, u"Me", 45);
  myClub.SetInt(eKVTMSGClubInfo::Captain, 103);
  Build(mine, Side(200, All(40)), myClub, Club(2, u"Them", 45), eKVTMatchType::Friendly);
  // Team 0 totals 13200 + 40 (leadership) + 11 x 2 x 40 = 14120 against 13200.
  EXPECT_EQ(Ab(0, 0, A::Att_Determination), 100);
  EXPECT_EQ(Ab(0, 16, A::Def_Positiveness), 100);  // 100 x 80 / 80 x 1.07
  EXPECT_EQ(Ab(0, 0, A::Tec_Leadership), 53);       // 100 x 40 / 80 x 1.0697
  // The peak of 80 is shared by both sides, so the other team loses twice: 40 / 80 gives 50, and
  // the ratio 13200 / 14120 brings it to 46.
  EXPECT_EQ(Ab(1, 0, A::Att_Determination), 46);    // 100 x 40 / 80 x 0.9348

  // Without a captain the side keeps its own values.
  myClub.SetInt(eKVTMSGClubInfo::Captain, 0);
  Build(mine, Side(200, All(40)), myClub, Club(2, u"Them", 45), eKVTMatchType::Friendly);
  // Team 0 totals 13200 + 3 x 40 = 13320; the three teamwork abilities peak at card 3's 80.
  EXPECT_EQ(Ab(0, 0, A::Att_Determination), 50);  // 100 x 40 / 80 x 13320 / 13200 = 50.45
  EXPECT_EQ(Ab(0, 3, A::Att_Determination), 100);
}

// The rate is applied before the peaks and totals are taken. His attack of 80 therefore counts as
// 40 and does not lift the peak above the others' 40.
TEST(LiveTeamTest, StrikerInMidfieldGetsHalfHisAbilities) {
  auto mine = Side(100, All(40));
  mine[5] = MakeCard(105, 10105, ST, 12, {80, 40, 40, 40, 40, 40, 40, 40});
  Build(mine, Side(200, All(40)), Club(1, u"Me", 45), Club(2, u"Them", 45), eKVTMatchType::Friendly);
  EXPECT_EQ(KVTLiveTeam::m_pkTeamData[0].krgPlayerList[5].iPosition, static_cast<int32_t>(eFMT16Type::GK));
  // 80 x 0.5 = 40 and 40 x 0.5 = 20: team 0 totals 13200 - 20 x 25 = 12700.
  EXPECT_EQ(Ab(0, 5, A::Att_Finish), 96);  // 100 x 40 / 40 x 12700 / 13200 = 96.2
  EXPECT_EQ(Ab(0, 5, A::Def_Marking), 48);
}

// Twelve cards are eleven starters and one substitute. Places 12 to 17 must come out empty, even
// when an earlier build filled the same static records.
TEST(LiveTeamTest, ShortSideNeverReadsPastItsList) {
  auto mine = Side(100, All(40));
  mine.resize(12);
  Build(mine, Side(200, All(40)), Club(1, u"Me", 45), Club(2, u"Them", 45), eKVTMatchType::Friendly);
  EXPECT_EQ(KVTLiveTeam::m_pkTeamData[0].krgPlayerList[11].iLicenseID, 10111);
  EXPECT_EQ(KVTLiveTeam::m_pkTeamData[0].krgPlayerList[12].iLicenseID, 0);
  EXPECT_EQ(KVTLiveTeam::m_pkTeamData[0].krgPlayerList[17].szPlayerName[0], u'\0');
}

}  // namespace
}  // namespace kvt::test

namespace kvt::test {
namespace {

// Skills come from the data tables: each skill's contribution is truncated before it is added.
class LiveTeamSkills : public ::testing::Test {
 protected:
  LiveTeamSkills() : w(std::filesystem::path{}) {}
  void SetUp() override {
    KVTDataManager::ResetClassSettings();
    // The table is in place before the managers are asked for below. Skill 7 adds 2 to pass and 0
    // elsewhere, so a change in any other ability would stand out.
    w->assets().SetText("PlayerSkill",
                        "ID\tName\tAttack\tDefense\tDribble\tPass\tStr\tTech\tTeam\tGoalKeeper\n"
                        "7\tShort pass\t0\t0\t0\t2\t0\t0\t0\t0\n");
    KVTTutorialManager::inst();
    // The skill figures depend on loaded tables, so the test stops here if the data manager did
    // not come up.
    ASSERT_TRUE(KVTDataManager::inst()->binitial);
  }
  TestWorld w;
};

// Adding first and truncating afterwards would give 13 instead of 12. Pass would then be 53, and
// starter 1 would get 100 x 40 / 53 x 13226 / 13200 = 75.6, so his 77 tells the two orders apart.
TEST_F(LiveTeamSkills, EachContributionIsTruncatedBeforeItIsAdded) {
  auto mine = Side(100, All(40));
  // Two skills of level 3 with one socket: 3 x 2 + 0.5 x 1 = 6.5 each, counted as 6 and 6.
  for (auto [skill, level, socket] : {std::tuple{eKVTMSGPlayer::Skill1, eKVTMSGPlayer::SkillLevel1, eKVTMSGPlayer::SkillSocket1},
                                      std::tuple{eKVTMSGPlayer::Skill2, eKVTMSGPlayer::SkillLevel2, eKVTMSGPlayer::SkillSocket2}}) {
    mine[0]->SetInt(skill, 7);
    mine[0]->SetInt(level, 3);
    mine[0]->SetInt(socket, 1);
  }
  const auto theirs = Side(200, All(40));
  const CClubInfo a = Club(1, u"Me", 45), b = Club(2, u"Them", 45);
  KVTLiveTeam::MakeTeam({&mine, &theirs}, {&a, &b}, eKVTMatchType::Friendly, 5);
  // Pass 40 + 12 = 52 feeds Tec_Pass and Tec_Cross: team 0 totals 13224 against 13200.
  EXPECT_EQ(Ab(0, 0, A::Tec_Pass), 100);
  EXPECT_EQ(Ab(0, 1, A::Tec_Pass), 77);  // 100 x 40 / 52 x 13224 / 13200 = 77.06
  EXPECT_EQ(Ab(1, 1, A::Tec_Cross), 76);  // 100 x 40 / 52 x 13200 / 13224 = 76.78
  // Heading takes nothing from pass: its peak stays at 40, and the ratio just above 1 is clamped.
  EXPECT_EQ(Ab(0, 1, A::Tec_Heading), 100);
}

}  // namespace
}  // namespace kvt::test
