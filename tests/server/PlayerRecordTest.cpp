/*
 * Exercises club and player card records read from JSON replies, cards filled from another record
 * or from the player table, and the list that holds cards. Sample rows carry the column number in
 * each value, so a getter that reads a neighbouring column returns a visibly wrong number. The
 * table tests share a fixture that puts one row into the data manager, while the list tests build
 * their input with Cards. Reading the changed flag also lowers it, so two list tests call GetDirty
 * once before the step they check.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/KVTDataManager.h"
#include "engine/text/Text.h"
#include "server/records/KVTReplyRecords.h"
#include "support/TestWorld.h"

namespace {

using json = nlohmann::json;
using kvt::test::TestWorld;

// Column c of a sample row holds the number c + 1000, except the columns named in `texts`.
json SampleRow(int n, const std::map<int, std::string>& texts = {}) {
  // Starts as an explicit array because a default json value is null, and a row of zero columns
  // would then not be an array.
  json row = json::array();
  for (int c = 0; c < n; ++c) {
    if (texts.count(c)) {
      row.push_back(texts.at(c));
    } else {
      row.push_back(c + 1000);
    }
  }
  return row;
}

// Every named getter reads its own column, converted by its kind.
template <class Record>
void ExpectGetter(const Record& r, int column, int32_t value) { EXPECT_EQ(value, r.GetInt(column)) << column; }
// EXPECT_EQ on floats is exact: the named getter and GetFloat must return the identical value, not
// one merely close to it.
template <class Record>
void ExpectGetter(const Record& r, int column, float value) { EXPECT_EQ(value, r.GetFloat(column)) << column; }
// Failures for text columns are all reported from the same place, whichever getter was checked, so
// the streamed column number tells them apart.
template <class Record>
void ExpectGetter(const Record& r, int column, const std::u16string& value) {
  EXPECT_EQ(value, r.GetText(column)) << column;
}

TEST(CClubInfo, NamedGettersReadTheirColumnsOnASampleRecord) {
  // One flat array, with no outer array of rows. Columns without a text hold their index plus
  // 1000, so CornerKickerRight, column 42, must read 1042.
  const json reply = {{"ClubInfo", SampleRow(69, {{1, "FC Kavetor"}, {6, "KR"}, {11, "img.example/a.png"},
                                                  {30, "801901500"}, {18, "1,000"}})}};
  const CClubInfo club(reply);
  EXPECT_EQ(club.GetID(), 1000);
  EXPECT_EQ(club.GetName(), u"FC Kavetor");
  EXPECT_EQ(club.GetNation(), u"KR");
  EXPECT_EQ(club.GetAssociationEmblem(), u"img.example/a.png");
  EXPECT_EQ(club.GetTeamUniform(), 801901500);
  EXPECT_EQ(club.GetGP(), 0);  // not a plain decimal
  EXPECT_EQ(club.GetCornerKickerRight(), 1042);
  EXPECT_EQ(club.GetAchieveLeaguePoint(), 1068);
// The type argument stays unused, because the getter's return type already selects the
// ExpectGetter overload.
#define CHECK_CLUB_GETTER(name, type) ExpectGetter(club, static_cast<int>(eKVTMSGClubInfo::name), club.Get##name());
  KVT_CLUBINFO_COLUMNS(CHECK_CLUB_GETTER)
#undef CHECK_CLUB_GETTER
}

TEST(CPlayer, NamedGettersParseAbilitiesAsFractionsAndKeepTheTacticsText) {
  const json reply = {{"PlayerList", json::array({SampleRow(83, {{7, "Kim"}, {15, "123456789012345678"},
                                                                 {40, "57.5"}, {47, "61"}})})}};
  const CPlayer card(reply, 0);
  EXPECT_EQ(card.GetName(), u"Kim");
  // Eighteen digits fit neither an int32 nor an exact float, so only a text getter brings this
  // column back whole.
  EXPECT_EQ(card.GetPrivateTactics(), u"123456789012345678");
  EXPECT_FLOAT_EQ(card.GetAttack(), 57.5f);
  EXPECT_FLOAT_EQ(card.GetGoalkeeper(), 61.0f);
  EXPECT_FLOAT_EQ(card.GetDefense(), 1041.0f);
  EXPECT_EQ(card.GetLevel(), 1010);
  EXPECT_EQ(card.GetLocking(), 1082);
#define CHECK_PLAYER_GETTER(name, type) ExpectGetter(card, static_cast<int>(eKVTMSGPlayer::name), card.Get##name());
  KVT_PLAYER_COLUMNS(CHECK_PLAYER_GETTER)
#undef CHECK_PLAYER_GETTER
}

TEST(CPlayer, SetRecordPlayerTakesTheRankingRowAndZeroesTheRest) {
  const json reply = {{"RecordPlayerList", json::array({SampleRow(17, {{2, "Blue FC"}, {6, "Lee"}})})}};
  const CRecordPlayer row(reply, 0);
  CPlayer card;
  card.SetRecordPlayer(row);

  using P = eKVTMSGPlayer;
  using R = eKVTMSGRecordPlayer;
  // Columns are paired by name, not by number: Name is column 7 of a card but column 6 of a
  // ranking row.
  const std::pair<P, R> copied[] = {
      {P::ID, R::ID}, {P::ClubID, R::ClubID}, {P::ClubName, R::ClubName}, {P::License, R::License},
      {P::CardType, R::CardType}, {P::Grade, R::Grade}, {P::Name, R::Name}, {P::Level, R::Level},
      {P::Enhance, R::Enhance}, {P::Formation, R::Formation}, {P::Position, R::Position},
      {P::TalvoLeagueSeasonMatch, R::TalvoLeagueSeasonMatch}, {P::TalvoLeagueSeasonGoal, R::TalvoLeagueSeasonGoal},
      {P::TalvoLeagueSeasonAssist, R::TalvoLeagueSeasonAssist}, {P::WorldRankingSeasonMatch, R::WorldRankingSeasonMatch},
      {P::WorldRankingSeasonGoal, R::WorldRankingSeasonGoal}, {P::WorldRankingSeasonAssist, R::WorldRankingSeasonAssist}};
  std::set<int> written;
  for (const auto& [to, from] : copied) {
    EXPECT_EQ(card.GetText(to), row.GetText(from)) << static_cast<int>(to);
    written.insert(static_cast<int>(to));
  }
  EXPECT_FALSE(card.IsSet(P::PrivateTactics));
  // Of the 83 columns, 17 are copied, PrivateTactics stays unset and the other 65 must hold the
  // text 0. An unset column would read as empty text and fail here.
  for (int c = 0; c < CPlayer::kColumnCount; ++c) {
    if (!written.count(c) && c != static_cast<int>(P::PrivateTactics)) {
      EXPECT_EQ(card.GetText(c), u"0") << c;
    }
  }
  EXPECT_EQ(card.GetText(P::ClubName), u"Blue FC");
  // Filling a card from a ranking row leaves the flag down, unlike construction from a reply.
  EXPECT_FALSE(card.GetDirty());
}

class PlayerTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KVTDataManager::ResetClassSettings();
    data_ = KVTDataManager::inst();
    // Fatal on purpose: the insert below goes through this pointer, and a failed ASSERT in SetUp
    // also keeps the test body from running.
    ASSERT_NE(data_, nullptr);
    sDataPlayer row;
    row.iID = 30123;
    row.iType = 1;
    row.szName = u"Table Name";
    row.iRetire = 2;
    row.iNation = 82;
    row.iNo = 9;
    row.iHeight = 181;
    row.iWeight = 75;
    row.iAge = 24;
    row.iPosition = 3;
    row.iRace = 1;
    row.iAttack = 71;
    row.iDefense = 42;
    row.iDribble = 65;
    row.iPass = 60;
    row.iStr = 58;
    row.iTech = 66;
    row.iTeam = 55;
    row.iGoalKeeper = 12;
    data_->m_mapPlayer.Set(row.iID, row);
  }

  // Constructed with the fixture, so it exists before SetUp asks for the data manager and lasts
  // until the test is over.
  TestWorld world_;
  KVTDataManager* data_ = nullptr;
};

TEST_F(PlayerTableTest, SetPlayerDataMakesAReserveCardOfTheTableRow) {
  CPlayer card;
  card.SetPlayerData(77, u"My Club", u"Given Name", 30123, 3);
  using P = eKVTMSGPlayer;
  // ID 100000, MaxLevel 30 and Formation 1000 match no argument and no table field, so
  // SetPlayerData supplies them itself. Name must be the argument, not the row's "Table Name".
  const std::pair<P, std::u16string> expected[] = {
      {P::ID, u"100000"}, {P::ClubID, u"77"}, {P::ClubName, u"My Club"}, {P::License, u"30123"},
      {P::CardType, u"1"}, {P::Grade, u"3"}, {P::GradeExp, u"0"}, {P::Name, u"Given Name"},
      {P::Retire, u"2"}, {P::Nation, u"82"}, {P::Level, u"1"}, {P::LevelExp, u"0"}, {P::MaxLevel, u"30"},
      {P::Enhance, u"0"}, {P::Formation, u"1000"}, {P::Equip1Type, u"0"}, {P::Equip3Socket, u"0"},
      {P::No, u"9"}, {P::Height, u"181"}, {P::Weight, u"75"}, {P::Age, u"24"}, {P::Position, u"3"},
      {P::Race, u"1"}, {P::Attack, u"71"}, {P::Defense, u"42"}, {P::Dribble, u"65"}, {P::Pass, u"60"},
      {P::Strength, u"58"}, {P::Technique, u"66"}, {P::Teamwork, u"55"}, {P::Goalkeeper, u"12"},
      {P::Skill1, u"0"}, {P::TrainingCampCool, u"0"}, {P::WorldRankingSeasonAssist, u"0"}, {P::Locking, u"0"}};
  for (const auto& [column, text] : expected) {
    EXPECT_EQ(engine::text::ToUtf8(card.GetText(column)), engine::text::ToUtf8(text)) << static_cast<int>(column);
  }
  // Also covers the columns not listed above: all but PrivateTactics must have been written.
  for (int c = 0; c < CPlayer::kColumnCount; ++c) {
    EXPECT_EQ(card.IsSet(c), c != static_cast<int>(P::PrivateTactics)) << c;
  }
  EXPECT_FLOAT_EQ(card.GetAttack(), 71.0f);
  EXPECT_FALSE(card.GetDirty());
}

TEST_F(PlayerTableTest, SetPlayerDataWithoutATableRowLeavesTheCardAsItWas) {
  CPlayer card;
  // The table has no row 30999, so nothing is written, not even ClubID, whose value comes straight
  // from an argument.
  card.SetPlayerData(77, u"My Club", u"Name", 30999, 3);
  for (int c = 0; c < CPlayer::kColumnCount; ++c) EXPECT_FALSE(card.IsSet(c)) << c;

  card.SetText(eKVTMSGPlayer::Level, u"5");
  card.SetPlayerData(77, u"My Club", u"Name", 0, 0);
  EXPECT_EQ(card.GetLevel(), 5);
  EXPECT_FALSE(card.IsSet(eKVTMSGPlayer::ID));
}

// ---- CPlayerList ----

// A list of cards with the given IDs; column 1 (ClubID) holds the card's position.
CPlayerList Cards(std::initializer_list<int> ids) {
  json rows = json::array();
  int position = 0;
  for (int id : ids) {
    json row = SampleRow(83);
    row[0] = id;
    // Tells apart cards that share an ID: in Cards({4, 7, 7}) the two sevens carry 1 and 2.
    row[1] = position++;
    rows.push_back(row);
  }
  return CPlayerList(json{{"PlayerList", rows}});
}

TEST(CPlayerList, AddPlayerListAppendsTheOtherListsCardsThemselves) {
  CPlayerList held = Cards({1, 2});
  const CPlayerList other = Cards({3, 4, 5});
  held.GetDirty();
  // Takes only the first of the other list's three cards, so the count goes from 2 to 3.
  held.AddMyPlayer(other);
  ASSERT_EQ(held.nCount, 3);
  ASSERT_EQ(held.cPlayer.size(), 3u);
  // Compares pointers, not contents: both lists now hold the same card object, and a change made
  // through one shows in the other.
  EXPECT_EQ(held.cPlayer[2], other.cPlayer[0]);
  EXPECT_TRUE(held.GetDirty());

  held.AddPlayerList(other, 2);
  EXPECT_EQ(held.nCount, 5);
  EXPECT_EQ(held.cPlayer[4], other.cPlayer[1]);

  held.AddPlayerList(other, 10);  // more than the other list holds: all of it
  EXPECT_EQ(held.nCount, 8);
  held.AddPlayerList(held, -1);
  EXPECT_EQ(held.nCount, 8);
  EXPECT_EQ(held.nCount, static_cast<int32_t>(held.cPlayer.size()));
}

TEST(CPlayerList, UpdatePlayerListTakesTheLaterCardOfAnIDAndKeepsUnmatchedCards) {
  CPlayerList held = Cards({1, 2, 3});
  const auto unmatched = held.cPlayer[2];
  // ID 2 occurs at positions 0 and 2, and the later one must win. ID 9 matches no held card and
  // must not be appended.
  const CPlayerList other = Cards({2, 9, 2, 1});
  held.GetDirty();
  held.UpdatePlayerList(other);
  ASSERT_EQ(held.nCount, 3);
  EXPECT_EQ(held.cPlayer[0], other.cPlayer[3]);
  EXPECT_EQ(held.cPlayer[1], other.cPlayer[2]);
  EXPECT_EQ(held.cPlayer[2], unmatched);
  EXPECT_TRUE(held.GetDirty());

  // Replaces no card, yet raises the flag that the check above has just lowered.
  held.UpdatePlayerList(CPlayerList());
  EXPECT_TRUE(held.GetDirty());
  EXPECT_EQ(held.nCount, 3);
}

TEST(CPlayerList, GetPlayerFindsTheFirstCardOfAnID) {
  const CPlayerList list = Cards({4, 7, 7});
  ASSERT_NE(list.GetPlayer(7), nullptr);
  // The lookup stops at the first match, while UpdatePlayerList lets the last one win.
  EXPECT_EQ(list.GetPlayer(7), list.cPlayer[1]);
  EXPECT_EQ(list.GetPlayer(8), nullptr);
  EXPECT_EQ(CPlayerList().GetPlayer(0), nullptr);
  EXPECT_EQ(CPlayerList().First(), nullptr);
  EXPECT_EQ(list.First(), list.cPlayer[0]);
}

TEST(CPlayerList, ABadRowFailsTheWholeList) {
  json rows = json::array({SampleRow(83), SampleRow(82)});
  EXPECT_THROW(CPlayerList(json{{"PlayerList", rows}}), CRecordError);
  rows[1] = SampleRow(83);
  // The row has its full length again, so the null in column 40 is the only reason left to throw.
  rows[1][40] = nullptr;
  EXPECT_THROW(CPlayerList(json{{"PlayerList", rows}}), CRecordError);
  EXPECT_THROW(CPlayerList(json{{"ClubInfo", SampleRow(69)}}), CRecordError);
}

}  // namespace
