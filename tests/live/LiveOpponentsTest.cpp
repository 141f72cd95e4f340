// The computer-made opponents: grades, formations, positions and ability growth of the random
// teams, the national teams, and the ends of the candidate search.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/Random.h"
#include "live/KVTLiveManager.h"
#include "shell/KVTTutorialManager.h"
#include "support/TestWorld.h"

namespace kvt::test {
namespace {

using P = eKVTMSGPlayer;
using Team = std::vector<std::shared_ptr<CPlayer>>;

// Lineup entries 0 to 10 of the twelve formations; the bench is slots 26 to 32 in each.
const std::vector<std::vector<int>> kSlots = {
    {0, 1, 2, 4, 5, 11, 12, 14, 15, 22, 24}, {0, 1, 2, 4, 5, 12, 14, 16, 22, 24, 20},
    {0, 1, 2, 4, 5, 12, 13, 14, 22, 23, 24}, {0, 1, 2, 3, 4, 5, 12, 13, 14, 22, 24},
    {0, 2, 3, 4, 16, 12, 14, 20, 22, 23, 24}, {0, 2, 3, 4, 16, 7, 18, 9, 20, 22, 24},
    {0, 1, 2, 4, 5, 16, 12, 8, 14, 20, 23}, {0, 1, 2, 3, 4, 5, 16, 12, 14, 20, 23},
    {0, 1, 2, 4, 5, 11, 13, 15, 18, 22, 24}, {0, 1, 2, 4, 5, 12, 14, 16, 18, 20, 23},
    {0, 2, 3, 4, 7, 8, 9, 16, 20, 22, 24},   {0, 2, 4, 6, 8, 10, 13, 16, 20, 22, 24}};
// The card positions the entries ask for (GK 0, DF 1, MF 2, ST 3); 4-3-3 entry 7 asks for a
// midfielder, as its slot 14 is in midfield. The bench asks for GK, DF, DF, MF, MF, ST, ST.
const std::vector<std::vector<int>> kPositions = {
    {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3}, {0, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3}, {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3},
    {0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3}, {0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3}, {0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3},
    {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3}, {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3}, {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3},
    {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3}, {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3}, {0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}};
// Indexed by lineup entry minus 11, and the same for each formation.
const std::vector<int> kBenchPositions = {0, 1, 1, 2, 2, 3, 3};

// Fills the player table with rows whose values tell where they came from, has KVTLiveManager
// build a team from them, and reads the finished cards back. The licence of a card carries the id
// of its row, so the grade and the base player can be recovered from it. The data manager and the
// opponent team are shared state, which is why they are reset around the tests, and the random
// generator is seeded so that each run draws the same teams.
class LiveOpponents : public ::testing::Test {
 protected:
  LiveOpponents() : w(std::filesystem::path{}) {}
  void SetUp() override {
    KVTDataManager::ResetClassSettings();
    KVTTutorialManager::inst();
    dm = KVTDataManager::inst();
    ASSERT_TRUE(dm->binitial);
    // The opponent is shared by the whole program, and one of the tests sets its event flag.
    // Dropping it here and in TearDown keeps that flag from reaching another test.
    KVTLiveTeam::m_OpponentTeam.reset();
    engine::Random::Seed(20261228);
  }
  void TearDown() override { KVTLiveTeam::m_OpponentTeam.reset(); }

  // Grades 1 to 5, 24 rows each with ids grade x 10000 + 0 .. 23 (24 candidates per grade):
  // 3 goalkeepers, 7 defenders, 7 midfielders, 7 strikers; abilities 30 + grade, goalkeeping 5
  // outside goal, defense 0 for the goalkeepers.
  void FillPlayers(int type = 1) {
    dm->m_mapPlayer.Clear();
    for (int g = 1; g <= 5; ++g)
      for (int b = 0; b < 24; ++b) {
        sDataPlayer row;
        // The grade sits in the ten-thousands: 30005 is base player 5 of grade 3. Tests split it
        // again with / 10000 and % 10000.
        row.iID = g * 10000 + b;
        row.iType = type;
        // One grade is just large enough for any formation: the largest demand is 5 + 2 defenders
        // or 5 + 2 midfielders, with the bench counted, and there are 7 of each. Fewer rows would
        // push the search into other grades and break the grade test.
        row.iPosition = b < 3 ? 0 : b < 10 ? 1 : b < 17 ? 2 : 3;
        row.iNation = 4;
        row.iHeight = 170 + b;
        row.iWeight = 70;
        row.iAttack = row.iDribble = row.iPass = row.iStr = row.iTech = row.iTeam = 30 + g;
        // Goalkeepers start from zero defense, so a growth wrongly added to it would show up as a
        // value above 0.
        row.iDefense = row.iPosition == 0 ? 0 : 30 + g;
        row.iGoalKeeper = row.iPosition == 0 ? 40 + g : 5;
        dm->m_mapPlayer.Set(row.iID, row);
      }
  }

  // Gives the index of the formation whose slots match in the same order, or -1 for none. The team
  // needs at least 11 cards; callers check its size first.
  static int FormationOf(const Team& team) {
    std::vector<int> slots;
    for (int k = 0; k < 11; ++k) slots.push_back(team[static_cast<size_t>(k)]->GetInt(P::Formation));
    for (size_t f = 0; f < kSlots.size(); ++f)
      if (kSlots[f] == slots) return static_cast<int>(f);
    return -1;
  }

  TestWorld w;
  KVTDataManager* dm = nullptr;
};

TEST_F(LiveOpponents, GradeFromLevel) {
  FillPlayers();
  // The pairs sit on the borders and agree with level / 10 + 1, capped at 5: 9 gives 1, 10 gives
  // 2, 39 gives 4, and 99 would give 10 but stays at 5.
  const std::pair<int, int> cases[] = {{1, 1}, {9, 1}, {10, 2}, {25, 3}, {39, 4}, {40, 5}, {99, 5}, {250, 5}};
  for (auto [level, grade] : cases) {
    Team team;
    KVTLiveManager::CreateRandomTeam(level, team);
    ASSERT_EQ(team.size(), 18u) << level;
    for (const auto& card : team) {
      EXPECT_EQ(card->GetInt(P::Grade), grade) << level;
      // The grade written on the card could be right while the row came from elsewhere, so the
      // grade of the row itself is checked too.
      EXPECT_EQ(card->GetInt(P::License) / 10000, grade) << level;
      EXPECT_EQ(card->GetInt(P::Level), level);
    }
  }
}

TEST_F(LiveOpponents, FormationsPositionsAndUniqueBasePlayers) {
  FillPlayers();
  std::set<int> formations;
  // Both builders take turns, 60 rounds each. The rounds have to be many, since the last check
  // wants each of the twelve formations drawn at least once.
  for (int round = 0; round < 120; ++round) {
    Team team;
    (round % 2 ? KVTLiveManager::CreateRandomTeam_Infinity : KVTLiveManager::CreateRandomTeam)(12, team);
    ASSERT_EQ(team.size(), 18u);
    const int f = FormationOf(team);
    // This one must be fatal, because the index is used on kPositions below.
    ASSERT_GE(f, 0) << "not one of the twelve formations";
    formations.insert(f);
    std::set<int> bases;
    for (int k = 0; k < 18; ++k) {
      const CPlayer& card = *team[static_cast<size_t>(k)];
      EXPECT_EQ(card.GetInt(P::ID), k);
      const int wanted = k < 11 ? kPositions[static_cast<size_t>(f)][static_cast<size_t>(k)] : kBenchPositions[static_cast<size_t>(k - 11)];
      EXPECT_EQ(card.GetInt(P::Position), wanted) << "formation " << f << " entry " << k;
      if (k >= 11) {
        EXPECT_EQ(card.GetInt(P::Formation), 15 + k);
      }
      EXPECT_EQ(card.GetText(P::PrivateTactics), u"332522345233121321");
      // Dropping the grade makes the same base player of two grades count as a repeat.
      bases.insert(card.GetInt(P::License) % 10000);
    }
    EXPECT_EQ(bases.size(), 18u) << "a base player twice";
  }
  EXPECT_EQ(formations.size(), 12u);
}

// Growth is level - 1 points, but it is only applied from level 50 on. Level 49 therefore keeps
// the plain 35, and one level later the same ability jumps to 35 + 49 = 84.
TEST_F(LiveOpponents, ArcadeGrowthFromLevelFifty) {
  FillPlayers();
  Team below, at;
  KVTLiveManager::CreateRandomTeam(49, below);  // grade 5: base 35
  KVTLiveManager::CreateRandomTeam(50, at);     // grade 5, growth 49 x 1.0
  ASSERT_EQ(below.size(), 18u);
  ASSERT_EQ(at.size(), 18u);
  for (const auto& card : below) {
    // Read as text to pin the written form as well: a whole number without decimals.
    EXPECT_EQ(card->GetText(P::Attack), u"35");
    EXPECT_EQ(card->GetInt(P::Goalkeeper), card->GetInt(P::Position) == 0 ? 45 : 5);
  }
  for (const auto& card : at) {
    const bool keeper = card->GetInt(P::Position) == 0;
    EXPECT_EQ(card->GetInt(P::Attack), 35 + 49);
    EXPECT_EQ(card->GetInt(P::Defense), keeper ? 0 : 35 + 49);       // no defense growth in goal
    EXPECT_EQ(card->GetInt(P::Goalkeeper), keeper ? 45 + 49 : 5);   // none outside it
    EXPECT_EQ(card->GetInt(P::CardType), 1);
  }
}

// Up to level 100 a card gains 99 x 1.0, which makes 134. At 101 the card type changes and with it
// the factor, so 100 x 1.5 = 150 gives 185.
TEST_F(LiveOpponents, InfinityTurnsToHeroCardsAboveLevelHundred) {
  FillPlayers();
  Team normal, hero;
  KVTLiveManager::CreateRandomTeam_Infinity(100, normal);
  KVTLiveManager::CreateRandomTeam_Infinity(101, hero);
  ASSERT_EQ(normal.size(), 18u);
  ASSERT_EQ(hero.size(), 18u);
  for (const auto& card : normal) {
    EXPECT_EQ(card->GetInt(P::CardType), 1);
    EXPECT_EQ(card->GetInt(P::Pass), 35 + 99);
  }
  for (const auto& card : hero) {
    EXPECT_EQ(card->GetInt(P::CardType), 2);
    EXPECT_EQ(card->GetInt(P::Pass), 35 + 150);  // 100 x 1.5
  }
}

TEST_F(LiveOpponents, CardTypeWithoutGrowthIsRefusedWhereGrowthIsRead) {
  FillPlayers(3);  // a card type the growth table does not know
  sDataPlayer* normalKeeper = dm->m_mapPlayer.Find(50001);
  // Find returns a pointer to the stored row, so this edits the table in place. Row 50001 is a
  // goalkeeper of grade 5, the grade that both levels below ask for.
  normalKeeper->iType = 1;
  Team below;
  KVTLiveManager::CreateRandomTeam(45, below);  // no growth read: every row serves
  EXPECT_EQ(below.size(), 18u);
  Team at;
  KVTLiveManager::CreateRandomTeam(60, at);  // growth read: only the one type-1 row, no team
  // One usable row cannot fill 18 places, and the caller gets an empty list instead of a partly
  // filled one.
  EXPECT_TRUE(at.empty());
}

// Level 20 asks for grade 3. With its goalkeepers gone, the search has to leave the grade instead
// of looking for ever, and it keeps the position while giving up the grade.
TEST_F(LiveOpponents, SearchEndsWhenAGradeLacksRowsOfAPosition) {
  FillPlayers();
  for (int b = 0; b < 3; ++b) dm->m_mapPlayer.Remove(30000 + b);  // grade 3 keeps no goalkeeper
  LogCapture log;
  Team team;
  KVTLiveManager::CreateRandomTeam(20, team);
  ASSERT_EQ(team.size(), 18u);
  EXPECT_EQ(team[0]->GetInt(P::Position), 0);  // a goalkeeper of another grade
  EXPECT_NE(team[0]->GetInt(P::License) / 10000, 3);
  EXPECT_TRUE(log.Contains("grade 3 has no free row"));
}

TEST_F(LiveOpponents, EmptyPlayerTableGivesNoTeam) {
  dm->m_mapPlayer.Clear();
  LogCapture log;
  Team team;
  KVTLiveManager::CreateRandomTeam(5, team);
  KVTLiveManager::CreateRandomTeam_Infinity(5, team);
  EXPECT_TRUE(team.empty());
  EXPECT_TRUE(log.Contains("Player table is empty"));
}

// Stores one nation with a coach and eleven players. Each ability rises by one with the lineup
// entry, so a value on a card shows which row it was taken from.
class NationalTeam : public LiveOpponents {
 protected:
  void SetUp() override {
    // The base part comes first because it sets dm, which the rows below are written to.
    LiveOpponents::SetUp();
    sDataAMatch_Coach coach;
    coach.iNation = 7;
    coach.iGrade = 3;
    coach.iFMT = 2;  // 4-3-3
    for (int k = 0; k < 11; ++k) coach.iPlayer.push_back(700 + k);
    dm->m_mapAMatchCoach.Set(7, coach);
    for (int k = 0; k < 11; ++k) {
      sDataAMatch_Player p;
      p.iSID = 700 + k;
      p.iNation = 7;
      p.iHeight = 180;
      p.iWeight = 77;
      // One goalkeeper, four defenders, three midfielders and three strikers, in the order in
      // which the 4-3-3 lineup asks for them.
      p.iPosition = k == 0 ? 0 : k < 5 ? 1 : k < 8 ? 2 : 3;
      p.iAttack = p.iDefense = p.iDribble = p.iPass = p.iStr = p.iTech = p.iTeam = 40 + k;
      p.iGoalKeeper = 20 + k;
      dm->m_mapAMatchPlayer.Set(p.iSID, p);
    }
  }
  Team Make(int level) {
    CClubInfo club;
    // The club's id serves as the nation to look up, and its level as the stage level.
    club.SetInt(eKVTMSGClubInfo::ID, 7);
    club.SetInt(eKVTMSGClubInfo::Level, level);
    Team team;
    KVTLiveManager::CreateAMatchTeam(club, team);
    return team;
  }
};

TEST_F(NationalTeam, StageLevelOneGivesNoGrowth) {
  const Team team = Make(1);
  ASSERT_EQ(team.size(), 18u);
  const CPlayer& keeper = *team[0];
  EXPECT_EQ(keeper.GetInt(P::License), 700);
  EXPECT_EQ(keeper.GetInt(P::Formation), 0);
  EXPECT_EQ(keeper.GetInt(P::Grade), 3);
  EXPECT_EQ(keeper.GetInt(P::Nation), 7);
  EXPECT_EQ(keeper.GetInt(P::Attack), 40);
  EXPECT_EQ(keeper.GetInt(P::Goalkeeper), 20);
  const CPlayer& striker = *team[9];
  // Entry 9 of the 4-3-3 is slot 23, and its attack is 40 + 9.
  EXPECT_EQ(striker.GetInt(P::Formation), 23);
  EXPECT_EQ(striker.GetInt(P::Attack), 49);
  EXPECT_EQ(striker.GetInt(P::Goalkeeper), 0);  // outfield: no goalkeeping
}

TEST_F(NationalTeam, GrowthFromEightTenthsOfTheStageLevel) {
  const Team team = Make(10);  // growth level 8: + 7
  ASSERT_EQ(team.size(), 18u);
  // 20 + 7 for the goalkeeper. Entry 3 below starts from 43 and reaches 50, while its card still
  // shows the stage level 10 and not the growth level 8.
  EXPECT_EQ(team[0]->GetInt(P::Goalkeeper), 27);
  EXPECT_EQ(team[0]->GetInt(P::Defense), 40);  // no defense growth in goal
  EXPECT_EQ(team[3]->GetInt(P::Defense), 50);
  EXPECT_EQ(team[3]->GetInt(P::Level), 10);
}

TEST_F(NationalTeam, EventMatchUsesTheClubLevel) {
  KVTClubManager::inst()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Level, 30);
  // Has to be set before Make, which reads it while the team is built.
  KVTLiveTeam::Opponent().isAMatchEvent = true;
  const Team team = Make(5);  // growth level 16: + 15; base 30 x 0.5
  ASSERT_EQ(team.size(), 18u);
  // The rows hold 44 here and 20 for the goalkeeper below, yet both come out at 30: in an event
  // the base is 30 x 0.5 = 15 from the club level, and 15 of growth is added to it.
  EXPECT_EQ(team[4]->GetInt(P::Pass), 30);
  EXPECT_EQ(team[0]->GetInt(P::Goalkeeper), 30);
  EXPECT_EQ(team[6]->GetInt(P::Goalkeeper), 0);
}

TEST_F(NationalTeam, BenchHasIdsAndSlotsOfItsOwn) {
  const Team team = Make(10);
  ASSERT_EQ(team.size(), 18u);
  // Ids and slots are compared, not licences: the bench reuses the rows of the first seven
  // starters, so licences 700 to 706 appear twice.
  std::set<int> ids, slots;
  for (const auto& card : team) {
    ids.insert(card->GetInt(P::ID));
    slots.insert(card->GetInt(P::Formation));
  }
  EXPECT_EQ(ids.size(), 18u);
  EXPECT_EQ(slots.size(), 18u);
  for (int k = 11; k < 18; ++k) {
    const CPlayer& sub = *team[static_cast<size_t>(k)];
    EXPECT_EQ(sub.GetInt(P::ID), k);
    EXPECT_EQ(sub.GetInt(P::Formation), 15 + k);
    EXPECT_EQ(sub.GetInt(P::License), 700 + k - 11);
    EXPECT_EQ(sub.GetInt(P::Attack), 40 + k - 11);     // base values, no growth
    EXPECT_EQ(sub.GetInt(P::Goalkeeper), 20 + k - 11); // kept for every position
  }
}

TEST_F(NationalTeam, NationWithoutCoachGivesNoTeam) {
  CClubInfo club;
  // SetUp stores a coach for nation 7 only.
  club.SetInt(eKVTMSGClubInfo::ID, 8);
  Team team;
  KVTLiveManager::CreateAMatchTeam(club, team);
  EXPECT_TRUE(team.empty());
}

}  // namespace
}  // namespace kvt::test
