// The club state: squad completion from the reserve, achievement reports, lookups, badges, the
// read-and-clear daily values, alarms, inventory and the writers' requests and screens.
#include <nlohmann/json.hpp>

#include "club/KVTClubHooks.h"
#include "club/KVTClubManager.h"
#include "server/ServerFixture.h"

namespace kvt::test {
namespace {

using Ids = std::vector<int>;

// Fixture that listens in on the club manager. Its hooks copy what the manager pushes into the
// fields below, so a test replaces a record or a list and then compares the fields. The hooks are
// static and outlive a single test, which is why they are cleared both before use and on the way
// out.
class ClubManager : public ServerFixture {
 protected:
  ClubManager() {
    KVTClubHooks::Clear();
    KVTClubHooks::OnAchievement = [this](eKVTGPGSAchievement a) { achievements.push_back(static_cast<int>(a)); };
    // The values are copied out. A push overwrites the ids of the push before, while order grows,
    // so a test that pushes more than once has to empty order between the pushes.
    KVTClubHooks::SetPlayerID = [this](int slot, const KVTClubHooks::SquadInts& v) {
      EXPECT_EQ(slot, 0);
      pushedIds.assign(v.begin(), v.end());
      order.push_back("ids");
    };
    KVTClubHooks::SetPlayerFormation = [this](int, const KVTClubHooks::SquadInts& v) {
      pushedSlots.assign(v.begin(), v.end());
      order.push_back("slots");
    };
    KVTClubHooks::SetPlayerTactics = [this](int, const KVTClubHooks::SquadTexts& v) {
      pushedTactics.assign(v.begin(), v.end());
      order.push_back("tactics");
    };
  }
  // The hooks hold this, so they have to be gone before the fixture's memory is; a later call
  // would write into a destroyed object.
  ~ClubManager() override { KVTClubHooks::Clear(); }

  static std::shared_ptr<CPlayer> Card(int id, int formation, int position) {
    auto card = std::make_shared<CPlayer>();
    card->SetInt(eKVTMSGPlayer::ID, id);
    card->SetInt(eKVTMSGPlayer::Formation, formation);
    card->SetInt(eKVTMSGPlayer::Position, position);
    card->SetText(eKVTMSGPlayer::PrivateTactics, u"t" + engine::text::FromUtf8(std::to_string(id)));
    return card;
  }
  static void Add(CPlayerList& list, std::shared_ptr<CPlayer> card) {
    list.cPlayer.push_back(std::move(card));
    list.nCount = static_cast<int32_t>(list.cPlayer.size());
  }
  // Squad cards are numbered 100 + slot (slot 0 a goalkeeper), reserve cards 200 + their index.
  static CPlayerList List(const Ids& squadSlots, const Ids& reservePositions) {
    // The reserve goes in first, while nCount still equals the reserve index: the card is built
    // before Add raises the count, giving 200, 201 and so on. Swapping the two loops would shift
    // these numbers by the size of the squad. Formation 1000 marks a reserve card.
    CPlayerList list;
    for (const int pos : reservePositions) Add(list, Card(200 + list.nCount, 1000, pos));
    for (const int slot : squadSlots) Add(list, Card(100 + slot, slot, slot == 0 ? 0 : 2));
    return list;
  }
  static Ids Range(int from, int to) {
    Ids out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
  }
  size_t SquadToasts() const {
    const std::string line = "toast: " + Utf8(KVTDataManager::inst()->GetClientMessage(u"invalidSquad"));
    return static_cast<size_t>(std::count(trace.begin(), trace.end(), line));
  }
  static Ids Concat(Ids a, const Ids& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  std::vector<int> achievements;
  Ids pushedIds;
  Ids pushedSlots;
  std::vector<std::u16string> pushedTactics;
  std::vector<std::string> order;
};

// A free slot 0 takes a reserve card of position 0; other free slots are filled in rising order
// with reserve cards by position, list order deciding ties. The added cards follow the saved squad
// in the pushed arrays. Where no fitting card is left, id 0 and slot 0 pad the arrays to 18: squad
// 0 to 15 with one reserve card gives 200 in slot 16, then 0 in slot 0. A reserve field player is
// not put in goal, as the third row shows.
TEST_F(ClubManager, AShortSquadIsCompletedFromTheReserveInTheHeldCards) {
  struct Row {
    const char* name;
    Ids squad;        // slots of the saved squad
    Ids reserve;      // positions of the reserve cards, in list order
    Ids ids;          // the 18 ids pushed to the tactics store
    Ids slots;        // and their slots
    bool toast;
  } rows[] = {
      {"full squad", Range(0, 17), {0, 1}, Range(100, 117), Range(0, 17), false},
      {"17 field players, a reserve goalkeeper", Range(1, 17), {2, 0},
       Concat(Range(101, 117), {201}), Concat(Range(1, 17), {0}), true},
      {"17 field players, no reserve goalkeeper", Range(1, 17), {2},
       Concat(Range(101, 117), {0}), Concat(Range(1, 17), {0}), true},
      {"15 with the goalkeeper, slots 1 to 3 free", Concat({0}, Range(4, 17)), {2, 3, 2},
       // reserve by position: 200 (2), 202 (2), 201 (3)
       Concat(Concat({100}, Range(104, 117)), {200, 202, 201}), Concat(Concat({0}, Range(4, 17)), {1, 2, 3}), true},
      {"16 with one reserve field player", Range(0, 15), {1},
       Concat(Range(100, 115), {200, 0}), Concat(Range(0, 15), {16, 0}), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    trace.clear();
    club()->ReplaceMyPlayerList(List(row.squad, row.reserve));
    EXPECT_EQ(pushedIds, row.ids);
    EXPECT_EQ(pushedSlots, row.slots);
    EXPECT_EQ(order, (std::vector<std::string>{"ids", "slots", "tactics"}));
    order.clear();
    EXPECT_EQ(pushedTactics[0], u"t" + engine::text::FromUtf8(std::to_string(row.ids[0])));
    EXPECT_EQ(SquadToasts(), row.toast ? 1u : 0u);
    // The held cards carry the new slots, and every list built from them sees the same cards.
    std::vector<std::shared_ptr<CPlayer>> squad;
    club()->GetSquadPlayerList(squad);
    Ids placed;
    for (size_t i = 0; i < row.ids.size(); ++i)
      if (row.ids[i] != 0) placed.push_back(row.ids[i]);
    ASSERT_EQ(squad.size(), placed.size());
    for (const auto& card : squad) {
      // Compares pointers, not contents: the squad list must hand out the very cards the manager
      // holds, so that a change made through one is seen through the other.
      EXPECT_EQ(club()->GetPlayerbyPlayerID(card->GetInt(eKVTMSGPlayer::ID)), card);
      EXPECT_EQ(std::count(placed.begin(), placed.end(), card->GetInt(eKVTMSGPlayer::ID)), 1);
    }
  }
  // The goalkeeper placed into slot 0 leads the squad afterwards.
  club()->ReplaceMyPlayerList(List(Range(1, 17), {0}));
  std::vector<std::shared_ptr<CPlayer>> squad;
  club()->GetSquadPlayerList(squad);
  ASSERT_EQ(squad.size(), 18u);
  EXPECT_EQ(squad[0]->GetInt(eKVTMSGPlayer::ID), 200);
  EXPECT_EQ(squad[0]->GetText(eKVTMSGPlayer::Formation), u"0");
}

// The squad list is ordered by slot and the reserve list, made of the cards at 1000, by position.
// Cards 1 and 4 share slot 5 and stay in list order although 4 has the lower position; the cards
// at 999, 1001 and 1002 belong to neither list.
TEST_F(ClubManager, SquadAndReserveListsKeepListOrderOnTiesAndLeaveOtherSlotsOut) {
  CPlayerList list;
  Add(list, Card(1, 5, 2));
  Add(list, Card(2, 999, 2));
  Add(list, Card(3, 1000, 3));
  Add(list, Card(4, 5, 1));
  Add(list, Card(5, 1001, 0));
  Add(list, Card(6, 1000, 0));
  Add(list, Card(7, 1002, 0));
  Add(list, Card(8, 0, 0));
  // Stored directly, because ReplaceMyPlayerList would complete this short squad from the reserve
  // and change the slots being tested.
  club()->m_cMyPlayerList = std::move(list);
  std::vector<std::shared_ptr<CPlayer>> cards;
  const auto ids = [&] {
    Ids out;
    for (const auto& c : cards) out.push_back(c->GetInt(eKVTMSGPlayer::ID));
    return out;
  };
  club()->GetSquadPlayerList(cards);
  EXPECT_EQ(ids(), (Ids{8, 1, 4}));
  club()->GetReservePlayerList(cards);
  EXPECT_EQ(ids(), (Ids{6, 3}));
}

// Every reached threshold is reported, for every column of the club record that has one.
TEST_F(ClubManager, ClubRecordAchievementThresholds) {
  struct Row {
    eKVTMSGClubInfo column;
    int value;
    Ids reported;
  } rows[] = {
      {eKVTMSGClubInfo::SocialSponser, 2, {}},
      {eKVTMSGClubInfo::SocialSponser, 3, {13}},
      {eKVTMSGClubInfo::SocialStadium, 4, {}},
      {eKVTMSGClubInfo::SocialStadium, 5, {14}},
      {eKVTMSGClubInfo::SocialStaff, 6, {}},
      {eKVTMSGClubInfo::SocialStaff, 7, {15}},
      {eKVTMSGClubInfo::Level, 4, {}},
      {eKVTMSGClubInfo::Level, 20, {21, 22, 23}},
      {eKVTMSGClubInfo::Level, 50, {21, 22, 23, 24, 25, 26}},
      {eKVTMSGClubInfo::AchieveAcrade, 30, {27, 28, 29}},
      {eKVTMSGClubInfo::AchieveLeague, 1, {36}},
      {eKVTMSGClubInfo::AchieveFriendly, 10000, {45, 46, 47, 48, 49, 50, 51, 52, 53}},
      {eKVTMSGClubInfo::Tournament512WinCount, 100, {54, 55, 56, 57, 58, 59}},
      {eKVTMSGClubInfo::Tournament1024WinCount, 9, {60, 61}},
      {eKVTMSGClubInfo::AchieveTP, 99999, {66, 67, 68, 69, 70}},
      {eKVTMSGClubInfo::AchieveTraining, 1000, {72, 73, 74, 75, 76, 77, 78}},
      {eKVTMSGClubInfo::AchieveLeaguePoint, 60000, {79, 80, 81, 82, 83, 84, 85}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.column));
    SCOPED_TRACE(row.value);
    CClubInfo info;
    info.SetInt(row.column, row.value);
    achievements.clear();
    club()->ReplaceMyClub(info);
    EXPECT_EQ(achievements, row.reported);
    // Emptied again because the second call must repeat the whole list by itself: storing the same
    // record twice does not silence what was already reported.
    achievements.clear();
    club()->ReplaceMyClub(info);  // reported again
    EXPECT_EQ(achievements, row.reported);
  }
}

// The club record is stored first, since a card counts as captain by comparing its id with the
// Captain column of the held record. For the grade, the licence decides between two reports: grade
// 5 on 50001 gives 5, grade 6 on the same licence gives 7, and licence 0 gives none.
TEST_F(ClubManager, CardAchievements) {
  CClubInfo info;
  info.SetInt(eKVTMSGClubInfo::Captain, 7);
  club()->ReplaceMyClub(info);
  struct Row {
    const char* name;
    int id, grade, license, level, equip2;
    Ids reported;
  } rows[] = {
      {"grade 4", 1, 4, 40001, 10, 0, {}},
      {"issued grade", 1, 5, 50001, 10, 0, {5}},
      {"grown grade", 1, 6, 50001, 10, 0, {7}},
      {"no licence", 1, 5, 0, 10, 0, {}},
      {"captain", 7, 5, 50001, 10, 0, {0, 5}},
      {"level 50", 1, 1, 10001, 50, 0, {8}},
      {"equipment grade 5", 1, 1, 10001, 1, 5, {6}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPlayerList list;
    auto card = Card(row.id, 1000, 1);
    card->SetInt(eKVTMSGPlayer::Grade, row.grade);
    card->SetInt(eKVTMSGPlayer::License, row.license);
    card->SetInt(eKVTMSGPlayer::Level, row.level);
    card->SetInt(eKVTMSGPlayer::Equip2Grade, row.equip2);
    Add(list, card);
    achievements.clear();
    club()->ReplaceMyPlayerList(std::move(list));
    EXPECT_EQ(achievements, row.reported);
  }
}

// The lambda writes to locals of this body, so nothing may push team data once the body has
// returned; the fixture's destructor then removes the hook.
TEST_F(ClubManager, TheClubRecordsTeamDataGoesToTheTacticsStore) {
  int slot = -1;
  KVTClubHooks::TeamStyles styles{};
  KVTClubHooks::Roles roles{};
  KVTClubHooks::SetTeamTactics = [&](int s, const KVTClubHooks::TeamStyles& st, const KVTClubHooks::Roles& r) {
    slot = s;
    styles = st;
    roles = r;
  };
  CClubInfo info;
  info.SetInt(eKVTMSGClubInfo::TeamInstructionAttack, 3);
  info.SetInt(eKVTMSGClubInfo::TeamInstructionDefense, 4);
  // The nine role columns follow Captain without a gap, so an offset reaches each of them, and the
  // distinct values 500 to 508 would expose a swapped pair.
  for (int r = 0; r < 9; ++r) info.SetInt(static_cast<int>(eKVTMSGClubInfo::Captain) + r, 500 + r);
  club()->ReplaceMyClub(info);
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(styles, (KVTClubHooks::TeamStyles{3, 4}));
  EXPECT_EQ(roles, (KVTClubHooks::Roles{500, 501, 502, 503, 504, 505, 506, 507, 508}));
  EXPECT_TRUE(club()->m_cMyClubInfo.GetDirty());
}

// The first three checks run before a list is held. Afterwards id 6 is there twice and the earlier
// card, index 1, wins in both lookups; index 3 is one past the end. A missing card is reported as
// null by the card lookups and as -1 by the index lookup.
TEST_F(ClubManager, LookupsGiveNoCardForAnUnknownIdOrAnEmptyList) {
  EXPECT_EQ(club()->GetPlayerbyPlayerID(5), nullptr);
  EXPECT_EQ(club()->GetPlayerbyIndex(0), nullptr);
  EXPECT_EQ(club()->GetPlayerRollPosByIndex(0), eKVTRollPos::None);
  CPlayerList list;
  Add(list, Card(5, 1000, 1));
  Add(list, Card(6, 1000, 1));
  Add(list, Card(6, 1000, 1));
  club()->m_cMyPlayerList = list;
  EXPECT_EQ(club()->GetPlayerbyPlayerID(9), nullptr);
  EXPECT_EQ(club()->GetPlayerbyPlayerID(6), list.cPlayer[1]);
  EXPECT_EQ(club()->GetPlayerIndexbyPlayerID(6), 1);
  EXPECT_EQ(club()->GetPlayerIndexbyPlayerID(9), -1);
  EXPECT_EQ(club()->GetPlayerbyIndex(3), nullptr);
  EXPECT_EQ(club()->GetPlayerbyIndex(-1), nullptr);
}

// Roles are searched from Captain on and the first match ends the search, so id 9 in both
// FreeKickerLeft and CornerKickerRight yields the former. Id 0 is not special: it matches a record
// whose roles are still 0.
TEST_F(ClubManager, RolesAreTheFirstRoleColumnHoldingTheId) {
  CClubInfo info;
  EXPECT_EQ(KVTClubManager::GetPlayerRollPos(info, 0), eKVTRollPos::Captain);  // every role 0
  info.SetInt(eKVTMSGClubInfo::Captain, 1);
  for (int r = 1; r < 9; ++r) info.SetInt(static_cast<int>(eKVTMSGClubInfo::Captain) + r, 1);
  info.SetInt(eKVTMSGClubInfo::FreeKickerLeft, 9);
  info.SetInt(eKVTMSGClubInfo::CornerKickerRight, 9);
  club()->ReplaceMyClub(info);
  EXPECT_EQ(club()->GetMyPlayerRollPos(9), eKVTRollPos::FreeKickerLeft);
  EXPECT_EQ(club()->GetMyPlayerRollPos(1), eKVTRollPos::Captain);
  EXPECT_EQ(club()->GetMyPlayerRollPos(4), eKVTRollPos::None);
  CPlayerList list;
  Add(list, Card(4, 1000, 1));
  Add(list, Card(9, 1000, 1));
  club()->m_cMyPlayerList = list;
  EXPECT_EQ(club()->GetPlayerRollPosByIndex(1), eKVTRollPos::FreeKickerLeft);
  EXPECT_EQ(club()->GetPlayerRollPosByIndex(0), eKVTRollPos::None);
}

// An update swaps in cards whose id is already held and skips the others: 103 gets level 40, 999
// is dropped and the count stays 18.
TEST_F(ClubManager, UpdateMyPlayerListReplacesHeldCardsOnlyAndRaisesNoFlag) {
  club()->ReplaceMyPlayerList(List(Range(0, 17), {}));
  // Reading the flag here takes away the one raised by the replace, so the later check speaks for
  // the update alone.
  club()->m_cMyPlayerList.GetDirty();
  CPlayerList update;
  auto grown = Card(103, 3, 2);
  grown->SetInt(eKVTMSGPlayer::Level, 40);
  Add(update, grown);
  Add(update, Card(999, 1000, 2));
  club()->UpdateMyPlayerList(update);
  EXPECT_EQ(club()->m_cMyPlayerList.cPlayer.size(), 18u);
  EXPECT_EQ(club()->GetPlayerbyPlayerID(103)->GetInt(eKVTMSGPlayer::Level), 40);
  EXPECT_EQ(club()->GetPlayerbyPlayerID(999), nullptr);
  EXPECT_FALSE(club()->m_cMyPlayerList.GetDirty());
  EXPECT_EQ(pushedIds, Range(100, 117));
}

// A rank counts when it is at least 1 and below its column's limit: 4 for ATeam, 6 for League,
// TQLeague and InfinityTotal, 3 for the last two. Infinity is not counted, so six is the maximum.
// In the first row 3 and 2 count while League's 6 does not, which gives 2.
TEST_F(ClubManager, BadgesCountRanksFromOneBelowEachLimit) {
  struct Row {
    const char* name;
    Ids ranks;  // ATeam, League, TQLeague, Infinity, InfinityTotal, T512, T1024
    int badges;
  } rows[] = {
      {"the three of a season", {3, 6, 0, 0, 0, 2, 0}, 2},
      {"every rank at the top", {1, 1, 1, 1, 1, 1, 1}, 6},
      {"every rank one below its limit", {3, 5, 5, 0, 5, 2, 2}, 6},
      {"every rank at its limit", {4, 6, 6, 1, 6, 3, 3}, 0},
      {"negative ranks", {-1, -5, -1, 0, -2, -1, -3}, 0},
      {"the infinity area rank alone", {0, 0, 0, 1, 0, 0, 0}, 0},
  };
  EXPECT_EQ(KVTClubManager::IsValidBadge(nullptr), 0);
  EXPECT_EQ(club()->GetChatBadgeIndex(), 0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CLastSeasonRankInfo info;
    for (size_t i = 0; i < row.ranks.size(); ++i) info.SetInt(static_cast<int>(i) + 1, row.ranks[i]);
    EXPECT_EQ(KVTClubManager::IsValidBadge(&info), row.badges);
    club()->m_cLastSeasonRankInfo = info;
    EXPECT_EQ(club()->GetChatBadgeIndex(), row.badges);
  }
}

// The order of calls matters, because a read uses the value up: the first IsDailyReward takes the
// 1, so the second finds nothing. IsOpenBanner has to come before GetBanner to show that a value
// it answers false to is taken as well.
TEST_F(ClubManager, DailyRewardAndBannerAreReadAndCleared) {
  CDaily daily;
  daily.SetInt(eKVTMSGDaily::DailyCount, 9);
  daily.SetInt(eKVTMSGDaily::DailyReward, 1);
  daily.SetInt(eKVTMSGDaily::Banner, 2);
  club()->SetDailyCount(daily);
  EXPECT_EQ(club()->GetDailyCount(), 9);
  EXPECT_TRUE(club()->IsDailyReward());
  EXPECT_FALSE(club()->IsDailyReward());
  EXPECT_FALSE(club()->IsOpenBanner());  // 2 is not 1, and is cleared too
  EXPECT_EQ(club()->GetBanner(), 0);
}

// Until a first alarm record has been stored, UpdateMyAlarm sends nothing. Afterwards it sets the
// one column to 0 and sends its type; Memo stays at 1.
TEST_F(ClubManager, AnAlarmIsClearedAndSentOnlyAfterTheFirstAlarmRecord) {
  Login();
  server.AnswerJson("UpdateMyClubAlarm", TestGameServer::Envelope(9000000));
  club()->UpdateMyAlarm(eKVTMSGMyClubAlarm::Mail);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("UpdateMyClubAlarm"), 0u);
  CMyClubAlarm alarm;
  for (int c = 0; c < 11; ++c) alarm.SetInt(c, 1);
  club()->ReplaceMyAlarm(alarm);
  club()->UpdateMyAlarm(eKVTMSGMyClubAlarm::Mail);
  ASSERT_TRUE(RunUntilReceived("UpdateMyClubAlarm", 1));
  const ServerRequest request = server.Received("UpdateMyClubAlarm")[0];
  ASSERT_TRUE(request.data.has_value());
  EXPECT_EQ(nlohmann::json::parse(*request.data), nlohmann::json({{"UpdateAlarmType", 1}}));
  EXPECT_EQ(club()->m_cMyAlram.GetText(eKVTMSGMyClubAlarm::Mail), u"0");
  EXPECT_EQ(club()->m_cMyAlram.GetText(eKVTMSGMyClubAlarm::Memo), u"1");
}

// Id 0 stands for having no club and opens the creation panel; another id requests the club's
// data. Both guest values are set beforehand so that their reset can be seen.
TEST_F(ClubManager, SetMyClubIDOpensClubCreationOrRequestsTheClub) {
  KVTClubManager::m_iGuestClubID = 5;
  KVTClubManager::m_szGuestAccount = u"guest";
  club()->SetMyClubID(0);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::CreateClub);
  EXPECT_EQ(KVTClubManager::m_iGuestClubID, -1);
  EXPECT_TRUE(KVTClubManager::m_szGuestAccount.empty());
  server.AnswerJson("MyClubTotalData", server.TotalDataReply(18, 4321));
  club()->SetMyClubID(4321);
  ASSERT_TRUE(RunUntilReceived("MyClubTotalData", 1));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(club()->GetMyClubID(), 4321);
}

// The number of records picks the action: none keeps what is held, one updates the matching item,
// and two replace the inventory.
TEST_F(ClubManager, InventoryRepliesReplaceOrUpdateOneHeldItem) {
  const auto item = [](int id, int count) {
    CInventory row;
    row.SetInt(eKVTMSGInventory::InventoryItemID, id);
    row.SetInt(eKVTMSGInventory::InventoryItemCount, count);
    return row;
  };
  const auto reply = [](std::vector<CInventory> rows) {
    CInventoryList list;
    list.cInventory = std::move(rows);
    list.nCount = static_cast<int32_t>(list.cInventory.size());
    return list;
  };
  EXPECT_EQ(club()->GetInvenCount(102), 0);
  club()->SetInvenInfo(reply({item(102, 3), item(103, 4)}));
  EXPECT_EQ(club()->GetInvenCount(102), 3);
  club()->SetInvenInfo(reply({item(102, 9)}));  // one record updates that item
  EXPECT_EQ(club()->GetInvenCount(102), 9);
  EXPECT_EQ(club()->GetInvenCount(103), 4);
  club()->SetInvenInfo(reply({item(555, 1)}));  // an item not held is not added
  EXPECT_EQ(club()->m_listInven->size(), 2u);
  EXPECT_EQ(club()->GetInvenCount(555), 0);
  club()->SetInvenInfo(reply({}));  // no records: the held items stay
  EXPECT_EQ(club()->GetInvenCount(103), 4);
}

TEST_F(ClubManager, BuffsAssociationBuffsAndChatState) {
  EXPECT_FALSE(club()->IsEnableBuff(eKVTBuffEventID{1}));
  CBuffEventInfoList buffs;
  CBuffEventInfo buff;
  buff.SetInt(eKVTMSGBuffEventInfo::BuffEventID, 2);
  buffs.cBuffEventInfo.push_back(buff);
  club()->m_cBuffList = buffs;
  EXPECT_TRUE(club()->IsEnableBuff(eKVTBuffEventID{2}));
  EXPECT_FALSE(club()->IsEnableBuff(eKVTBuffEventID{1}));

  EXPECT_EQ(club()->IsEnableAssosiationBuff_SP(), 0);
  // An association buff returns the building's level while its time is above 0: level 3 with 60
  // left gives 3, level 2 with 0 left gives 0.
  CAssociationBuildingInfo building;
  building.SetInt(eKVTMSGAssociationBuildingInfo::FootballStadium, 3);
  building.SetInt(eKVTMSGAssociationBuildingInfo::FootballStadiumTime, 60);
  building.SetInt(eKVTMSGAssociationBuildingInfo::TrainingCenter, 2);
  building.SetInt(eKVTMSGAssociationBuildingInfo::TrainingCenterTime, 0);
  club()->cAssociationBuildingInfo = building;
  EXPECT_EQ(club()->IsEnableAssosiationBuff_SP(), 3);
  EXPECT_EQ(club()->IsEnableAssosiationBuff_EXP(), 0);

  EXPECT_EQ(club()->GetChannelID(), 1);
  // A channel change drops the last chat id, so 40 reads as 0 afterwards. The channel is 1 before
  // any is set.
  club()->SetLastChatID(40);
  club()->SetChannelID(3);
  EXPECT_EQ(club()->GetLastChatID(), 0);
  EXPECT_EQ(club()->GetChannelID(), 3);
}

}  // namespace
}  // namespace kvt::test
