// The rules of KVTGlobal: equipment, skill and training contributions, level growth, the
// condition adjustment, the VIP level, the generated tables and the layout helpers. Expected
// values are worked out by hand from the balance tables.
#include <gtest/gtest.h>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/text/Text.h"
#include "engine/ui/CellGrid.h"
#include "engine/ui/Font.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/WidgetLayer.h"
#include "shell/KVTTutorialManager.h"
#include "support/TestWorld.h"

namespace {

using kvt::test::TestWorld;
using Ability = KVTGlobal::Ability;
using A = KVTGlobal::eAbility;

constexpr int kNormal = 1;
constexpr int kHero = 2;

// Gives a vector that is zero except for one ability. The tests compare whole vectors, so a
// contribution landing on a wrong ability fails too. Exact comparison works because the expected
// values are multiples of 0.5, which a float holds exactly.
Ability Only(A a, float v) {
  Ability out{};
  out[static_cast<size_t>(a)] = v;
  return out;
}

// A data manager over small tables of skills, training camps and VIP levels.
class Formulas : public ::testing::Test {
 protected:
  // The empty path leaves the world without tables of its own, so the rows come from SetUp alone.
  Formulas() : w(std::filesystem::path{}) {}
  void SetUp() override {
    KVTDataManager::ResetClassSettings();
    // The three texts must be set before KVTDataManager::inst() below, because creating the
    // manager loads them.
    w->assets().SetText("PlayerSkill",
                        "ID\tName\tAttack\tDefense\tDribble\tPass\tStr\tTech\tTeam\tGoalKeeper\n"
                        "7\tShort pass\t0\t0\t0\t2\t0\t0\t0\t0\n"
                        "8\tKeeper kick\t1\t0\t0\t0\t0\t0\t0\t3\n");
    w->assets().SetText("Training",
                        "ID\tNation\tAdven\tPanal\tPerid\tPrice\n"
                        "3\t1\t1\t8\t24\t100\n"
                        "4\t1\t5\t2\t24\t100\n"
                        "9\t1\t9\t0\t24\t100\n");  // abilities outside 1 to 8: bad data
    // Levels 4 to 23 have no row. The gap between 3 and 24 is what the VIP tests use to show how a
    // level is derived from its neighbours.
    w->assets().SetText("Reward_VIP",
                        "Level\tNeedGP\tBenefit1\tType\tBenefit2\n"
                        "0\t0\t\t\t\n"
                        "1\t100\t\t\t\n"
                        "2\t500\t\t\t\n"
                        "3\t1000\t\t\t\n"
                        "24\t1000000\t\t\t\n"
                        "25\t1100000\t\t\t\n");
    KVTTutorialManager::inst();
    // A fatal failure in SetUp makes gtest skip the test body, so no formula runs on tables that
    // did not load.
    ASSERT_TRUE(KVTDataManager::inst()->binitial);
  }
  TestWorld w;
};

// Wear and position type together choose the one ability that is raised. Item type, grade and
// level choose the amount: type 1 of grade 1 gives 1 at level 0 and 2 at level 1. The socket bonus
// comes on top, but only for a player position of 0 or more in these cases: the same item gives 7
// at position 1 and 5 at position -1. An argument outside the tables adds nothing at all, not even
// the socket bonus.
TEST(ItemAbility, AddsGradeLevelAndSocketToTheWornAbility) {
  struct Case {
    int type, wear, pos, grade, level, socket, cardType, playerPos;
    Ability expected;
  } cases[] = {
      {1, 2, 0, 3, 2, 2, kHero, 1, Only(A::Str, 7.0f)},     // 2 x 1.0 + 3 + 2
      {1, 2, 3, 3, 2, 2, kNormal, 1, Only(A::Str, 6.0f)},   // 2 x 0.5 + 3 + 2
      {1, 2, 0, 3, 2, 2, kHero, -1, Only(A::Str, 5.0f)},    // off the field: no socket, no bonus
      {2, 0, 3, 4, 5, 3, kNormal, 2, Only(A::Attack, 21.5f)},  // 3 x 0.5 + 8 + 12
      {3, 0, 0, 6, 10, 0, kHero, 0, Only(A::GoalKeeper, 46.0f)},  // 20 + 26
      {1, 0, 1, 1, 0, 0, kNormal, 0, Only(A::Defense, 1.0f)},
      {1, 0, 2, 1, 0, 0, kNormal, 0, Only(A::Dribble, 1.0f)},
      {1, 1, 0, 1, 0, 0, kNormal, 0, Only(A::Team, 1.0f)},
      {1, 1, 1, 1, 0, 0, kNormal, 0, Only(A::Tech, 1.0f)},
      {1, 1, 2, 1, 0, 0, kNormal, 0, Only(A::Pass, 1.0f)},
      {1, 1, 3, 1, 0, 0, kNormal, 0, Only(A::Dribble, 1.0f)},
      {1, 1, 3, 1, 1, -2, kHero, 0, Only(A::Dribble, 2.0f)},  // a negative socket counts 0
      // nothing added
      {0, 2, 0, 3, 2, 2, kHero, 1, Ability{}},   // no item type
      {1, 2, 0, 0, 2, 2, kHero, 1, Ability{}},   // grade 0
      {1, 3, 0, 3, 2, 2, kHero, 1, Ability{}},   // unknown wear type
      {1, 0, 4, 3, 2, 2, kHero, 1, Ability{}},   // unknown position type
      {4, 2, 0, 3, 2, 2, kHero, 1, Ability{}},   // outside the tables
      {1, 2, 0, 7, 2, 2, kHero, 1, Ability{}},
      {1, 2, 0, 3, 11, 2, kHero, 1, Ability{}},
      {1, 2, 0, 3, -1, 2, kHero, 1, Ability{}},
  };
  for (const auto& c : cases) {
    // Zeroed for each case, because CalcItemAbility adds to the vector and does not set it.
    Ability abil{};
    KVTGlobal::CalcItemAbility(abil, c.type, c.wear, c.pos, c.grade, c.level, c.socket, c.cardType, c.playerPos);
    EXPECT_EQ(abil, c.expected) << "type " << c.type << " wear " << c.wear << " pos " << c.pos << " grade " << c.grade
                                << " level " << c.level;
  }
}

TEST(ItemAbility, AddsToWhatTheVectorHolds) {
  Ability abil{};
  abil.fill(10.0f);
  KVTGlobal::CalcItemAbility(abil, 1, 2, 0, 3, 2, 2, kHero, 1);
  KVTGlobal::CalcItemAbility(abil, 1, 2, 0, 3, 2, 2, kHero, 1);
  // 10 + 7 + 7 = 24: each call adds the 7 of the first case above. Attack keeps its 10, since the
  // item does not touch it.
  EXPECT_FLOAT_EQ(abil[static_cast<size_t>(A::Str)], 24.0f);
  EXPECT_FLOAT_EQ(abil[static_cast<size_t>(A::Attack)], 10.0f);
}

// The bonus is given in full to each ability that the skill row raises, and is not shared between
// them. Skill 8 at level 0 with one normal socket adds 0.5 to both Attack and GoalKeeper, even
// though the level part is 0. An unknown skill leaves the vector alone whatever the socket is.
TEST_F(Formulas, SkillAddsLevelTimesValueAndTheSocketBonusOnRaisedAbilities) {
  struct Case {
    int skill, level, socket, cardType;
    Ability expected;
  } cases[] = {
      {7, 3, 1, kNormal, Only(A::Pass, 6.5f)},  // 3 x 2 + 0.5
      {7, 3, 2, kHero, Only(A::Pass, 8.0f)},    // 3 x 2 + 2 x 1.0
      {7, 3, 0, kHero, Only(A::Pass, 6.0f)},
      {8, 2, 0, kNormal, [] {
         Ability a = Only(A::Attack, 2.0f);
         a[static_cast<size_t>(A::GoalKeeper)] = 6.0f;
         return a;
       }()},
      {8, 0, 1, kNormal, [] {  // level 0 still gets the socket bonus
         Ability a = Only(A::Attack, 0.5f);
         a[static_cast<size_t>(A::GoalKeeper)] = 0.5f;
         return a;
       }()},
      {99, 3, 1, kHero, Ability{}},  // no such skill
      {0, 3, 1, kHero, Ability{}},
  };
  for (const auto& c : cases) {
    Ability abil{};
    KVTGlobal::CalcSkillAbility(abil, c.skill, c.level, c.socket, c.cardType);
    EXPECT_EQ(abil, c.expected) << "skill " << c.skill << " level " << c.level << " socket " << c.socket;
  }
}

// Adven names the raised ability and Panal the lowered one, both counted from 1, while the vector
// counts from 0: camp 3 with 1 and 8 changes index 0 (Attack) and index 7 (GoalKeeper). The socket
// bonus goes to the raised ability only. Camp 9 would give the indexes 8 and -1, so it must be
// refused before the vector is written.
TEST_F(Formulas, TrainingRaisesOneAbilityAndLowersAnother) {
  struct Case {
    int camp, ad, pn, socket, cardType;
    Ability expected;
  } cases[] = {
      {3, 5, 2, 2, kHero, [] {  // Attack + 5 + 2 x 1.0, GoalKeeper - 2
         Ability a = Only(A::Attack, 7.0f);
         a[static_cast<size_t>(A::GoalKeeper)] = -2.0f;
         return a;
       }()},
      {3, 5, 2, 0, kNormal, [] {
         Ability a = Only(A::Attack, 5.0f);
         a[static_cast<size_t>(A::GoalKeeper)] = -2.0f;
         return a;
       }()},
      {4, 4, 1, 3, kNormal, [] {  // Str + 4 + 3 x 0.5, Defense - 1
         Ability a = Only(A::Str, 5.5f);
         a[static_cast<size_t>(A::Defense)] = -1.0f;
         return a;
       }()},
      {9, 4, 1, 3, kNormal, Ability{}},   // bad camp row: nothing, no crash
      {42, 4, 1, 3, kNormal, Ability{}},  // no such camp
  };
  for (const auto& c : cases) {
    Ability abil{};
    KVTGlobal::CalcTrainingAbility(abil, c.camp, c.ad, c.pn, c.socket, c.cardType);
    EXPECT_EQ(abil, c.expected) << "camp " << c.camp;
  }
}

// Growth replaces the old value, unlike the item, skill and training formulas, which add. Code
// that combines them has to set growth first, or it wipes out the other contributions. A factor of
// 0 means the ability is skipped, so it keeps the 3 it had.
TEST(LevelGrowth, SetsLevelMinusOneTimesTheFactorAndKeepsAbilitiesWithoutGrowth) {
  Ability stats{};
  stats.fill(3.0f);
  KVTGlobal::GetPlayerLevelupStats(stats, kHero, 0, 11);
  Ability expected{};
  expected.fill(15.0f);  // (11 - 1) x 1.5
  expected[static_cast<size_t>(A::Defense)] = 3.0f;
  EXPECT_EQ(stats, expected);

  stats.fill(3.0f);
  KVTGlobal::GetPlayerLevelupStats(stats, kNormal, 2, 150);
  expected.fill(149.0f);
  expected[static_cast<size_t>(A::GoalKeeper)] = 3.0f;
  EXPECT_EQ(stats, expected);

  stats.fill(3.0f);
  // Level 1 gives (1 - 1) x 1.0 = 0, and this 0 is written over the old 3. Only the ability
  // without growth stays at 3.
  KVTGlobal::GetPlayerLevelupStats(stats, kNormal, 3, 1);
  expected.fill(0.0f);
  expected[static_cast<size_t>(A::GoalKeeper)] = 3.0f;
  EXPECT_EQ(stats, expected);

  stats.fill(3.0f);
  KVTGlobal::GetPlayerLevelupStats(stats, 3, 0, 10);  // no such card type: unchanged
  // Card type 3 and position 4 are each one past the table of two types and four positions. Both
  // calls must leave the vector as it was.
  KVTGlobal::GetPlayerLevelupStats(stats, kHero, 4, 10);
  Ability three{};
  three.fill(3.0f);
  EXPECT_EQ(stats, three);
}

TEST(ConditionPenalty, StepsByFivePerTenPointsOfCondition) {
  const std::pair<int, int> cases[] = {{-5, -20}, {0, -20}, {9, -20}, {10, -15}, {19, -15}, {20, -10},
                                       {29, -10}, {30, -5}, {39, -5},  {40, 0},   {49, 0},   {50, 5},
                                       {59, 5},   {60, 10}, {69, 10},  {70, 15},  {79, 15},  {80, 20},
                                       {100, 20}, {1000, 20}};
  // The result is condition / 10 x 5 - 20 in whole numbers, held between -20 and 20. For 59 that
  // is 5 x 5 - 20 = 5. It is signed: negative below 40, zero from 40 to 49 and positive from 50.
  for (const auto& [condition, result] : cases) EXPECT_EQ(KVTGlobal::CalcConditionPenalty(condition), result) << condition;
}

// Points equal to a row's NeedGP give that row's level. Points between two rows give the level of
// the next row minus one: 1000 is exactly row 3, but 1001 lies below row 24 and gives 23. A gap in
// the table therefore yields levels that have no row. Negative points stay at 0.
TEST_F(Formulas, VipLevelAtTheEdgesOfEachLevel) {
  const std::pair<int, int> cases[] = {
      {0, 0},        {99, 0},       {100, 1},      {101, 1},      {499, 1},  {500, 2},
      {1000, 3},     {1001, 23},    {999999, 23},  {1000000, 24}, {1099999, 24},
      {1100000, 25}, {1100001, 25}, {5000000, 25}, {-10, 0},
  };
  for (const auto& [points, level] : cases) EXPECT_EQ(KVTGlobal::GetVIPLevel(points), level) << points;
}

TEST_F(Formulas, UserVipLevelReadsTheHeldClubRecord) {
  auto* club = KVTClubManager::inst();
  EXPECT_EQ(KVTGlobal::GetVIPLevel(), KVTGlobal::GetVIPLevel(0));  // the empty record reads 0
  // The club record holds the points as text, so the overload without arguments has to parse them:
  // 500 is exactly the need of level 2.
  club->m_cMyClubInfo.SetText(eKVTMSGClubInfo::VIP, u"500");
  EXPECT_EQ(KVTGlobal::GetVIPLevel(), 2);
}

// With no rows to compare, 1100000 points still reach 25, so the limit of the top level does not
// come from the table. Fewer points fall to 24, not to 0, so a missing table looks like a high VIP
// level.
TEST(VipLevelWithoutRows, IsTheTopOrOneBelow) {
  TestWorld w(std::filesystem::path{});
  KVTTutorialManager::inst();
  KVTDataManager::inst();
  EXPECT_EQ(KVTGlobal::GetVIPLevel(0), 24);
  EXPECT_EQ(KVTGlobal::GetVIPLevel(1100000), 25);
}

TEST(GeneratedTables, HoldTheirValues) {
  const auto& up = KVTGlobal::m_playerlevelupstats;
  for (int pos = 0; pos < 4; ++pos)
    for (int a = 0; a < 8; ++a) {
      // Position 0 has no growth in Defense (index 1) and the other positions none in GoalKeeper
      // (index 7). These zeros are what makes GetPlayerLevelupStats leave an ability untouched.
      const bool none = (pos == 0 && a == 1) || (pos != 0 && a == 7);
      EXPECT_EQ(up[0][pos][a], none ? 0.0f : 1.0f) << pos << "," << a;
      EXPECT_EQ(up[1][pos][a], none ? 0.0f : 1.5f) << pos << "," << a;
    }
  const auto& friends = KVTGlobal::m_friendAddCountClubLevel;
  // The checked entries are five times the index, except for index 0, which holds 1.
  EXPECT_EQ(friends[0], 1);
  EXPECT_EQ(friends[1], 5);
  EXPECT_EQ(friends[2], 10);
  EXPECT_EQ(friends[20], 100);
  EXPECT_EQ(KVTGlobal::m_szGradeName[6], u"SS");
}

TEST(RatioResolution, SetsWidth1280AndKeepsTheFirstHeight) {
  TestWorld w(std::filesystem::path{});
  // 0 stands for no height stored yet. A value left by an earlier call would be kept, and the
  // check for 1080 below would fail.
  KVTGlobal::orignalHeight = 0;
  w->screen().SetResolution(1920, 1080, false);
  KVTGlobal::SetRatioResolution();
  EXPECT_EQ(w->screen().width, 1280);
  // 1080 / 1920 x 1280 = 720, so the shape of the screen is preserved.
  EXPECT_EQ(w->screen().height, 720);
  EXPECT_TRUE(w->screen().fullScreen);
  EXPECT_EQ(KVTGlobal::orignalHeight, 1080);
  w->screen().SetResolution(1080, 2400, false);
  KVTGlobal::SetRatioResolution();
  EXPECT_EQ(w->screen().height, 2844);  // 2400 / 1080 x 1280 = 2844.4, truncated
  // The second call starts from a height of 2400 but does not replace the stored one.
  EXPECT_EQ(KVTGlobal::orignalHeight, 1080);
  // The stored height is static, so it is cleared for later tests.
  KVTGlobal::orignalHeight = 0;
}

// ASCII glyphs are half the font size wide and Hangul a whole size: at size 20, 10 and 20 px.
class OffsetToFit : public ::testing::Test {
 protected:
  OffsetToFit() : w(std::filesystem::path{}) {}
  void SetUp() override {
    KVTDataManager::ResetClassSettings();
    KVTTutorialManager::inst();
    KVTDataManager::inst();
    engine::ui::TextLayout::Reset();
    SetLine(100);
    engine::ui::TextLayout::finalSize = 20;
  }
  void TearDown() override { engine::ui::TextLayout::Reset(); }
  // Keeps both widths equal, so that a case can describe its line with one number.
  static void SetLine(float width) {
    engine::ui::TextLayout::lineWidth = width;
    engine::ui::TextLayout::finalLineWidth = width;
  }
  TestWorld w;
};

// Glyph widths are summed from the end of the text until line width minus margin is used up.
// Twelve ASCII glyphs take 120 px; on a line of 100 the last ten fit, so the part starts at 2.
// When the margin is wider than the line, not even an empty part fits and the result is length +
// 1. Passing that to substr would throw, so a caller has to check it first.
TEST_F(OffsetToFit, GivesTheStartOfTheLongestEndPartThatFits) {
  struct Case {
    std::u16string text;
    int offset;
    float line;
    int expected;
  } cases[] = {
      {u"abcdefghij", 0, 100, 0},     // exactly the line: all of it fits
      {u"abcdefghijkl", 0, 100, 2},   // the last ten fit
      {u"abcdefghijk", 0, 105, 1},    // 10.5 glyphs: the last ten fit
      {u"abcdefghij", 50, 100, 5},    // a margin of 50 leaves five
      {u"abc", 50, 100, 0},
      {u"\uD55C\uAE00\uD55C\uAE00\uD55C\uAE00", 0, 100, 1},  // five Hangul of 20 px
      {u"abcdefg\u0001hijkl", 0, 100, 2},  // a character without a glyph takes no width
      {u"abcdefghij", 50, 40, 11},    // the line is narrower than the margin: length + 1
      {u"abcdefghij", 50, 50, 10},
      {u"", 0, 100, 0},
  };
  for (const auto& c : cases) {
    SetLine(c.line);
    EXPECT_EQ(KVTGlobal::CalculateOffsetToFit(c.text, c.offset), c.expected)
        << engine::text::ToUtf8(c.text) << " offset " << c.offset << " line " << c.line;
  }
}

TEST_F(OffsetToFit, SkipsMarkupOfReversedTextOnlyWithoutAMargin) {
  // "[ff0000]abcdefghij[-]" reversed: the colour markup now reads "]0000ff[" at the end.
  const std::u16string reversed = u"]-[jihgfedcba]0000ff[";
  // Counted from the end, the eight characters of the colour markup take no width and the ten
  // letters fill the 100 px, which leads back to index 3. At 90 px the j no longer fits and the
  // start moves to 4.
  EXPECT_EQ(KVTGlobal::CalculateOffsetToFit(reversed, 0), 3);  // the ten letters and the markup fit
  SetLine(90);
  EXPECT_EQ(KVTGlobal::CalculateOffsetToFit(reversed, 0), 4);
  SetLine(150);
  // 150 - 50 leaves 100 px, or ten glyphs. The markup uses eight of them and only the letters b
  // and a still fit: 21 - 10 = 11.
  EXPECT_EQ(KVTGlobal::CalculateOffsetToFit(reversed, 50), 11);  // with a margin the brackets are measured
}

TEST_F(OffsetToFit, NeedsALineWidthAndAsksTheFontForTheGlyphs) {
  SetLine(0.5f);
  // A line narrower than one pixel gives 0, meaning the whole text, although no glyph would fit
  // into it.
  EXPECT_EQ(KVTGlobal::CalculateOffsetToFit(u"abcdefghijkl", 0), 0);
  SetLine(100);
  const int before = engine::ui::Font::Default()->requestCount();
  KVTGlobal::CalculateOffsetToFit(u"abc", 0);
  // One request covers the whole text; it is not repeated for each character.
  EXPECT_EQ(engine::ui::Font::Default()->requestCount(), before + 1);
}

TEST(GridArea, ComparesTheCellsWithTheClipAreaAlongTheScrollAxis) {
  TestWorld w(std::filesystem::path{});
  auto* view = w->CreateObject("View");
  auto* panel = view->AddComponent<engine::ui::WidgetLayer>();
  panel->clipping = engine::ui::Clipping::SoftClip;
  panel->clipSize = {300, 400};
  auto* scroll = view->AddComponent<engine::ui::ScrollArea>();
  // The grid is a child of the view, and the clip size and scroll direction it is compared with
  // come from there.
  auto* grid = w->CreateObject("Grid", view)->AddComponent<engine::ui::CellGrid>();
  grid->cellWidth = 150;
  grid->cellHeight = 100;

  scroll->movement = engine::ui::ScrollArea::Movement::Vertical;
  // Four cells of 100 fill the clip height of 400 exactly, which still counts as fitting; five
  // need 500. Sideways the limit is 300 / 150 = 2 cells.
  EXPECT_TRUE(KVTGlobal::IsGridAreaCompareListCount(grid, 4));
  EXPECT_FALSE(KVTGlobal::IsGridAreaCompareListCount(grid, 5));
  scroll->movement = engine::ui::ScrollArea::Movement::Horizontal;
  EXPECT_TRUE(KVTGlobal::IsGridAreaCompareListCount(grid, 2));
  EXPECT_FALSE(KVTGlobal::IsGridAreaCompareListCount(grid, 3));
  scroll->movement = engine::ui::ScrollArea::Movement::Unrestricted;
  // Without a single scroll axis there is nothing to compare, so even 100 cells pass. A grid with
  // no scroll area above it is treated the same way below.
  EXPECT_TRUE(KVTGlobal::IsGridAreaCompareListCount(grid, 100));

  auto* loose = w->CreateObject("Loose")->AddComponent<engine::ui::CellGrid>();
  EXPECT_TRUE(KVTGlobal::IsGridAreaCompareListCount(loose, 100));
}

}  // namespace
