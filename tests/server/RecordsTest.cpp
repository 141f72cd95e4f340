/*
 * Checks the reply records and their lists against two tables written out here: EXPECTED_RECORDS
 * gives each kind's key, column enumeration, count and list, and EXPECTED_COLUMNS gives each
 * enumeration's members in order. A test hands a table a macro that turns every entry into a
 * check, so a changed column or kind needs the same change in the table. The later tests cover
 * building from JSON, the text a value becomes and its conversion on read, the changed flag, and
 * lists that are built whole or throw CRecordError. GetDirty lowers the flag as it reads it, so
 * the order of those checks matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/Text.h"
#include "server/records/KVTReplyRecords.h"

namespace {

using json = nlohmann::json;
using engine::text::ToUtf8;

// A row of n values "v0", "v1", ... (prefix p).
json Values(int n, const std::string& p = "v") {
  // An explicit array keeps Values(0) an empty array rather than null. ExpectRecord asks for n - 1
  // values, which is zero for the one-column CChatInfo.
  json row = json::array();
  for (int i = 0; i < n; ++i) row.push_back(p + std::to_string(i));
  return row;
}

// Records return UTF-16 text, so expected values assembled as narrow strings pass through here
// before they are compared.
std::u16string Text(const std::string& s) { return engine::text::FromUtf8(s); }

// ---- the record kinds and their columns, as the server protocol defines them ----

// Every record kind in declaration order:
//   SINGLE(Record, Key, Columns, N)  one flat array of N values; constructors empty and from a reply
//   ONE(Record, Key, Columns, N)     one flat array of N values; also a row constructor
//   ROWS(Record, Key, Columns, N, List, Array)  rows of N values, read by List into its field Array
#define EXPECTED_RECORDS(SINGLE, ONE, ROWS) \
  SINGLE(CLogin, "Login", eKVTMSGLogin, 2) \
  SINGLE(CCreateClub, "CreateClub", eKVTMSGCreateClub, 4) \
  SINGLE(CDaily, "Daily", eKVTMSGDaily, 4) \
  SINGLE(CNewSeason, "NewSeason", eKVTMSGNewSeason, 4) \
  SINGLE(CNewTQSeason, "NewTQSeason", eKVTMSGNewTQSeason, 5) \
  SINGLE(CNewInfinitySeason, "NewInfinitySeason", eKVTMSGNewInfinitySeason, 9) \
  SINGLE(CClubInfo, "ClubInfo", eKVTMSGClubInfo, 69) \
  SINGLE(CChatClubInfo, "ChatClubInfo", eKVTMSGChatClubInfo, 15) \
  SINGLE(CMyClubAlarm, "MyClubAlarm", eKVTMSGMyClubAlarm, 11) \
  ROWS(CPlayer, "PlayerList", eKVTMSGPlayer, 83, CPlayerList, cPlayer) \
  ROWS(CRecordPlayer, "RecordPlayerList", eKVTMSGRecordPlayer, 17, CRecordPlayerList, cRecordPlayer) \
  ROWS(CMatchAddStats, "MatchAddStatsList", eKVTMSGMatchAddStats, 10, CMatchAddStatsList, cMatchAddStats) \
  ROWS(CReceiveItem, "ReceiveItemList", eKVTMSGReceiveItem, 9, CReceiveItemList, cReceiveItem) \
  ROWS(CCabinet, "CabinetList", eKVTMSGCabinet, 7, CCabinetList, cCabinet) \
  ROWS(CShopBuyCool, "ShopBuyCoolList", eKVTMSGShopBuyCool, 2, CShopBuyCoolList, cShopBuyCool) \
  ROWS(CShop, "ShopList", eKVTMSGShop, 8, CShopList, cShop) \
  ROWS(CMissionTutorial, "MissionTutorialList", eKVTMSGMissionTutorial, 3, CMissionTutorialList, cMissionTutorial) \
  ROWS(CMissionDaily, "MissionDailyList", eKVTMSGMissionDaily, 3, CMissionDailyList, cMissionDaily) \
  ROWS(CMission, "MissionList", eKVTMSGMission, 3, CMissionList, cMission) \
  ROWS(CMail, "MailList", eKVTMSGMail, 8, CMailList, cMail) \
  ROWS(CMemo, "MemoList", eKVTMSGMemo, 4, CMemoList, cMemo) \
  ONE(CMemoDetail, "MemoDetail", eKVTMSGMemoDetail, 4) \
  ROWS(CFriend, "FriendList", eKVTMSGFriend, 17, CFriendList, cFriend) \
  ROWS(CCollection, "CollectionList", eKVTMSGCollection, 2, CCollectionList, cCollection) \
  ROWS(CCollectionPlayer, "CollectionPlayerList", eKVTMSGCollectionPlayer, 11, CCollectionPlayerList, cCollectionPlayer) \
  ONE(CEventMatchCool, "EventMatchCool", eKVTMSGEventMatchCool, 2) \
  ROWS(CArcade, "ArcadeList", eKVTMSGArcade, 2, CArcadeList, cArcade) \
  ROWS(CArcadeMission, "ArcadeMissionList", eKVTMSGArcadeMission, 11, CArcadeMissionList, cArcadeMission) \
  ROWS(CLeagueRanker, "LeagueRankerList", eKVTMSGLeagueRanker, 13, CLeagueRankerList, cLeagueRanker) \
  ROWS(CLeagueSeasonHistory, "LeagueSeasonHistoryList", eKVTMSGLeagueSeasonHistory, 7, CWorldRankingSeasonHistoryList, cLeagueSeasonHistory) \
  ROWS(CTQLeagueSeasonHistory, "TQLeagueSeasonHistoryList", eKVTMSGTQLeagueSeasonHistory, 8, CTQLeagueSeasonHistoryList, cTQLeagueSeasonHistory) \
  ROWS(CMatchHistory, "MatchHistoryList", eKVTMSGMatchHistory, 5, CMatchHistoryList, cMatchHistory) \
  ROWS(CBuffEventInfo, "BuffEventInfoList", eKVTMSGBuffEventInfo, 3, CBuffEventInfoList, cBuffEventInfo) \
  ONE(CHomeWorldRankingInfo, "HomeLeagueInfo", eKVTMSGHomeWorldRankingInfo, 11) \
  ONE(CHomeTQLeagueInfo, "HomeTQLeagueInfo", eKVTMSGHomeTQLeagueInfo, 11) \
  ONE(CHomeInfinityInfo, "HomeInfinityInfo", eKVTMSGHomeInfinityInfo, 10) \
  ROWS(CHomeTournamentInfo, "HomeTournamentInfoList", eKVTMSGHomeTournamentInfo, 8, CHomeTournamentInfoList, cHomeTournamentInfo) \
  ROWS(CTournamentInfo, "TournamentInfoList", eKVTMSGTournamentInfo, 11, CTournamentInfoList, cTournamentInfo) \
  ROWS(CATeamInfo, "ATeamInfoList", eKVTMSGATeamInfo, 2, CATeamInfoList, cATeamInfo) \
  ROWS(CATeamRanker, "ATeamRankerList", eKVTMSGATeamRanker, 7, CATeamRankerList, cATeamRanker) \
  ONE(CInfinityInfo, "InfinityInfo", eKVTMSGInfinityInfo, 7) \
  ROWS(CInfinityAreaInfo, "InfinityAreaInfoList", eKVTMSGInfinityAreaInfo, 14, CInfinityAreaInfoList, cInfinityAreaInfo) \
  ROWS(CInfinityRanker, "InfinityRankerList", eKVTMSGInfinityRanker, 9, CInfinityRankerList, cInfinityRanker) \
  ONE(CMatchExp, "MatchExp", eKVTMSGMatchExp, 2) \
  ROWS(CMatchResult, "MatchResultList", eKVTMSGMatchResult, 22, CMatchResultList, cMatchResult) \
  ROWS(CTournamentMatchResult, "TournamentMatchResultList", eKVTMSGTournamentMatchResult, 13, CTournamentMatchResultList, cTournamentMatchResult) \
  ONE(CLeagueInfo, "LeagueInfo", eKVTMSGLeagueInfo, 5) \
  ROWS(CLeagueDaily, "LeagueDailyList", eKVTMSGLeagueDaily, 2, CLeagueDailyList, cLeagueDailyList) \
  ONE(CTalvoLeagueInfo, "TQLeagueInfo", eKVTMSGTalvoLeagueInfo, 6) \
  ROWS(CTQLeagueClub, "TQLeagueClubList", eKVTMSGTalvoLeagueClub, 13, CTalvoLeagueClubList, cTQLeagueClub) \
  ROWS(CEvent, "EventList", eKVTMSGEvent, 8, CEventList, cEvent) \
  ROWS(CEventRanker, "EventRankerList", eKVTMSGEventRanker, 7, CEventRankerList, cEventRanker) \
  ROWS(CInventory, "InventoryList", eKVTMSGInventory, 3, CInventoryList, cInventory) \
  ONE(CExchangeInfo, "ExchangeInfo", eKVTMSGExchangeInfo, 19) \
  ONE(CLastSeasonRankInfo, "LastSeasonRankInfo", eKVTMSGLastSeasonRankInfo, 8) \
  ROWS(CAssociationInfo, "AssociationInfoList", eKVTMSGAssociationInfo, 30, CAssociationInfoList, cAssociationInfo) \
  ONE(CAssociationBuildingInfo, "AssociationBuildingInfo", eKVTMSGAssociationBuildingInfo, 13) \
  ROWS(CAssociationMember, "AssociationMemberList", eKVTMSGAssociationMember, 12, CAssociationMemberList, cAssociationMember) \
  ROWS(CAdvertisement, "AdvertisementList", eKVTMSGAdvertisement, 4, CAdvertisementList, cAdvertisement) \
  ONE(CPriceInfo, "PriceInfo", eKVTMSGPriceChangeInfo, 9) \
  ONE(CChatInfo, "ChatInfo", eKVTMSGChatInfo, 1) \
  ROWS(CChat, "ChatList", eKVTMSGChat, 12, CChatList, cChat) \

// Every column enumeration: its column count, then its members in column order.
#define EXPECTED_COLUMNS(COLUMNS) \
  COLUMNS(eKVTMSGLogin, 2, Account, ClubID) \
  COLUMNS(eKVTMSGCreateClub, 4, Account, ClubID, ClubName, CreateTime) \
  COLUMNS(eKVTMSGDaily, 4, DailyCount, DailyReward, Banner, LoginKey) \
  COLUMNS(eKVTMSGNewSeason, 4, SeasonYear, SeasonRound, SeasonLeaguePoint, SeasonRank) \
  COLUMNS(eKVTMSGNewTQSeason, 5, SeasonYear, SeasonRound, SeasonTQLeague, SeasonTQGroup, SeasonTQRank) \
  COLUMNS(eKVTMSGNewInfinitySeason, 9, \
      SeasonYear, SeasonRound, SeasonAreaID, SeasonWin, SeasonWinRank, SeasonWinTotalRank, SeasonMaxCount, \
      SeasonMaxCountRank, SeasonMaxCountTotalRank) \
  COLUMNS(eKVTMSGChatClubInfo, 15, \
      ID, Name, Nation, Level, Emblem, AssociationID, AssociationName, AssociationEmblem, \
      WorldRankingPoint, WorldRankingRank, TQLeague, TQGroup, TQLeagueRank, Tournament512WinCount, \
      Tournament1024WinCount) \
  COLUMNS(eKVTMSGMyClubAlarm, 11, \
      Tutorial, Mail, Memo, Cabinet, Friend, Shop, Mission, NewSeason, NewTQSeason, NewInfinitySeason, \
      Review) \
  COLUMNS(eKVTMSGRecordPlayer, 17, \
      ID, ClubID, ClubName, License, CardType, Grade, Name, Level, Enhance, Formation, Position, \
      TalvoLeagueSeasonMatch, TalvoLeagueSeasonGoal, TalvoLeagueSeasonAssist, WorldRankingSeasonMatch, \
      WorldRankingSeasonGoal, WorldRankingSeasonAssist) \
  COLUMNS(eKVTMSGMatchAddStats, 10, \
      ClubID, PlayerID, Attack, Defense, Dribble, Pass, Strength, Technique, Teamwork, Goalkeeper) \
  COLUMNS(eKVTMSGReceiveItem, 9, \
      ItemID, ItemType, LicenseID, Grade, CabinetType, CabinetWearType, CabinetPosType, Count, Param) \
  COLUMNS(eKVTMSGCabinet, 7, ID, Type, WearType, PosType, Grade, Level, LevelFail) \
  COLUMNS(eKVTMSGShopBuyCool, 2, BuyItemID, BuyCool) \
  COLUMNS(eKVTMSGShop, 8, ItemID, ItemType, ShopCategory, PayType, Price, PriceUSD, BuyLimitCount, BuyCount) \
  COLUMNS(eKVTMSGMissionTutorial, 3, ID, Clear, Complete) \
  COLUMNS(eKVTMSGMissionDaily, 3, ID, Count, Complete) \
  COLUMNS(eKVTMSGMission, 3, MaxID, Count, CompleteID) \
  COLUMNS(eKVTMSGMail, 8, ID, ClubID, SendUserName, Title, ItemID, ItemCount, Param, RemainTime) \
  COLUMNS(eKVTMSGMemo, 4, ID, ClubID, SendUserName, RegTime) \
  COLUMNS(eKVTMSGMemoDetail, 4, ID, ClubID, SendUserName, Text) \
  COLUMNS(eKVTMSGFriend, 17, \
      ClubID, ClubName, ClubNation, ClubLevel, ClubIntroduce, WorldRankingPoint, State, RequestTime, \
      Emblem, ConnectTime, Match, MatchCool, Trophy, TrophyCool, Win, Draw, Lose) \
  COLUMNS(eKVTMSGCollection, 2, PlayerLicenseBaseID, PlayerRegisterProgress) \
  COLUMNS(eKVTMSGCollectionPlayer, 11, \
      PlayerLicenseBaseID, PlayerRegister1, PlayerRegister2, PlayerRegister3, PlayerRegister4, \
      PlayerRegister5, PlayerRegister6, PlayerRegister7, PlayerRegister8, PlayerRegister9, \
      PlayerRegister10) \
  COLUMNS(eKVTMSGEventMatchCool, 2, ArcadeEvent, ATeamEvent) \
  COLUMNS(eKVTMSGArcade, 2, ID, CompleteProgress) \
  COLUMNS(eKVTMSGArcadeMission, 11, \
      ID, Clear0, Complete0, Clear1, Complete1, Clear2, Complete2, Clear3, Complete3, Clear4, Complete4) \
  COLUMNS(eKVTMSGLeagueRanker, 13, \
      ClubID, ClubName, ClubNation, ClubLevel, Emblem, WorldRankingPoint, Win, Draw, Lose, Goals, Conceded, \
      PrevLeague, PrevLeagueRank) \
  COLUMNS(eKVTMSGLeagueSeasonHistory, 7, Year, Round, Point, Win, Draw, Lose, Rank) \
  COLUMNS(eKVTMSGTQLeagueSeasonHistory, 8, Year, Round, TQLeague, TQGroup, Win, Draw, Lose, Rank) \
  COLUMNS(eKVTMSGMatchHistory, 5, MatchClubID, MatchClubName, HomeScore, AwayScore, MatchTime) \
  COLUMNS(eKVTMSGBuffEventInfo, 3, BuffEventID, BuffEventCool, BuffEventAddValue) \
  COLUMNS(eKVTMSGHomeWorldRankingInfo, 11, \
      Year, Round, Off, Join, Point, Rank, Win, Draw, Lose, MatchCount, PrevPoint) \
  COLUMNS(eKVTMSGHomeTQLeagueInfo, 11, \
      Year, Round, Off, TQLeague, TQGroup, Rank, Win, Draw, Lose, MatchCount, PrevRank) \
  COLUMNS(eKVTMSGHomeInfinityInfo, 10, \
      Year, Round, Off, AreaID, Rank, TotalRank, CurCount, MaxCount, PrevRank, PrevTotalRank) \
  COLUMNS(eKVTMSGHomeTournamentInfo, 8, \
      Type, Open, Join, Round, Rank, WinnerClubID, WinnerClubName, WinnerClubNation) \
  COLUMNS(eKVTMSGTournamentInfo, 11, \
      Type, Open, Join, Round, MatchClubID, MatchClubName, MatchClubNation, Rank, WinnerClubID, \
      WinnerClubName, WinnerClubNation) \
  COLUMNS(eKVTMSGATeamInfo, 2, ATeamID, ATeamLevel) \
  COLUMNS(eKVTMSGATeamRanker, 7, ClubID, ClubName, ClubNation, ClubLevel, Rank, TotalLevel, Emblem) \
  COLUMNS(eKVTMSGInfinityInfo, 7, Year, Round, Off, AreaID, Win, CurCount, MaxCount) \
  COLUMNS(eKVTMSGInfinityAreaInfo, 14, \
      AreaID, AreaJoinCount, WinClubID, WinClubName, WinClubNation, WinClubLevel, Win, WinEmblem, \
      MaxCountClubID, MaxCountClubName, MaxCountClubNation, MaxCountClubLevel, MaxCount, MaxCountEmblem) \
  COLUMNS(eKVTMSGInfinityRanker, 9, \
      RangeID, AreaID, ClubID, ClubName, ClubNation, ClubLevel, Rank, Count, Emblem) \
  COLUMNS(eKVTMSGMatchExp, 2, ClubExp, PlayerExp) \
  COLUMNS(eKVTMSGMatchResult, 22, \
      ID, HomeClubID, HomeClubName, HomeClubEmblem, HomeScore, AwayClubID, AwayClubName, AwayClubEmblem, \
      AwayScore, RewardItem0, RewardItemType0, RewardItemCount0, RewardItemParam0, RewardItem1, \
      RewardItemType1, RewardItemCount1, RewardItemParam1, RewardItem2, RewardItemType2, RewardItemCount2, \
      RewardItemParam2, MatchTime) \
  COLUMNS(eKVTMSGTournamentMatchResult, 13, \
      ID, HomeClubID, HomeClubName, HomeClubNation, HomeClubEmblem, HomeScore, AwayClubID, AwayClubName, \
      AwayClubNation, AwayClubEmblem, AwayScore, Round, MatchTime) \
  COLUMNS(eKVTMSGLeagueInfo, 5, Year, Round, Off, Join, DailyMatchCount) \
  COLUMNS(eKVTMSGLeagueDaily, 2, Daily, Point) \
  COLUMNS(eKVTMSGTalvoLeagueInfo, 6, Year, Round, Off, League, Group, Daily) \
  COLUMNS(eKVTMSGTalvoLeagueClub, 13, \
      Daily, Rank, ClubID, ClubName, ClubNation, ClubLevel, Emblem, Win, Draw, Lose, Goals, Conceded, \
      MatchState) \
  COLUMNS(eKVTMSGEvent, 8, \
      EventID, EventFlag, EventStartDate, EventEndDate, EventExchageDate, EventUseCount, EventRankCount, \
      EventReward) \
  COLUMNS(eKVTMSGEventRanker, 7, Rank, EventCount, ClubID, ClubName, ClubNation, ClubLevel, Emblem) \
  COLUMNS(eKVTMSGInventory, 3, InventoryItemID, InventoryItemCount, InventoryItemCountLimit) \
  COLUMNS(eKVTMSGExchangeInfo, 19, \
      Player1, Lock1, Player2, Lock2, Player3, Lock3, Player4, Lock4, Player5, Lock5, Player6, Lock6, \
      Player7, Lock7, Player8, Lock8, Select, ExchangePlayerID, RefreshTime) \
  COLUMNS(eKVTMSGLastSeasonRankInfo, 8, \
      ClubID, ATeamRank, LeagueRank, TQLeagueRank, InfinityRank, InfinityTotalRank, Tournament512Rank, \
      Tournament1024Rank) \
  COLUMNS(eKVTMSGAssociationInfo, 30, \
      ID, Name, FounderName, CreateTime, LeaderClubID, LeaderClubName, LeaderClubNation, LeaderClubLevel, \
      LeaderClubEmblem, SubLeaderClubID, SubLeaderClubName, SubLeaderClubNation, SubLeaderClubLevel, \
      SubLeaderClubEmblem, Notice, Introduce, Level, Emblem, Contribution, FootballStadium, \
      FootballStadiumTime, TrainingCenter, TrainingCenterTime, TicketOffice, TicketOfficeTime, HallOfFame, \
      HallOfFameTime, ClubOffice, ClubOfficeTime, MemberCount) \
  COLUMNS(eKVTMSGAssociationBuildingInfo, 13, \
      ID, Name, Contribution, FootballStadium, FootballStadiumTime, TrainingCenter, TrainingCenterTime, \
      TicketOffice, TicketOfficeTime, HallOfFame, HallOfFameTime, ClubOffice, ClubOfficeTime) \
  COLUMNS(eKVTMSGAssociationMember, 12, \
      Leader, SubLeader, ClubID, ClubName, ClubNation, ClubLevel, ClubIntroduce, ClubEmblem, Contribution, \
      Attendance, Donation, ConnectTime) \
  COLUMNS(eKVTMSGAdvertisement, 4, Type, CoolTime, PlayCount, PlayLimitCount) \
  COLUMNS(eKVTMSGPriceChangeInfo, 9, \
      SocialUpgradeSP, AddupSP, CombineSP, TrainingCampSP, CabinetUpgradeSP, CabinetSellSP, \
      ChangePlayerSkillGP, ChangeTrainingCampGP, TournamentJoinSP) \
  COLUMNS(eKVTMSGChatInfo, 1, UpdateMannerPoint) \
  COLUMNS(eKVTMSGChat, 12, \
      ChatID, ChannelID, ChatType, SendClubID, SendClubName, SendClubNation, SendClubBadge, ReceiveClubID, \
      ReceiveClubName, ReceiveAssociationID, ReceiveAssociationName, ChatMsg) \
  COLUMNS(eKVTMSGClubInfo, 69, \
      ID, Name, CreateTime, ClubIntroduce, MannerPoint, MannerPointCool, Nation, Level, Exp, AssociationID, \
      AssociationName, AssociationEmblem, PlayerCardCount, CabinetCount, ExpansionPlayerCardCount, \
      ExpansionCabinetCount, PlayerCardMaxCount, CabinetMaxCount, GP, SP, TP, HP, VIP, TQLeague, \
      WorldRankingPoint, MatchPoint, MatchPointCool, ConditionPoint, ConditionPointCool, TeamEmblem, \
      TeamUniform, TeamInstructionAttack, TeamInstructionDefense, TeamColor, Captain, Striker, PlayMaker, \
      ThrowerLeft, ThrowerRight, FreeKickerLeft, FreeKickerRight, CornerKickerLeft, CornerKickerRight, \
      SocialSponser, SocialSponserCool, SocialSponserSuccess, SocialStadium, SocialStadiumCool, \
      SocialStadiumSuccess, SocialStaff, SocialStaffCool, SocialStaffSuccess, FreeBuy, SubscriptionCool, \
      SubscriptionDay, AddExpItem, AddExpCool, QuickViewItem, QuickViewCool, FriendInvite, ChangeClubName, \
      Tournament512WinCount, Tournament1024WinCount, AchieveAcrade, AchieveLeague, AchieveFriendly, \
      AchieveTP, AchieveTraining, AchieveLeaguePoint) \
  COLUMNS(eKVTMSGPlayer, 83, \
      ID, ClubID, ClubName, License, CardType, Grade, GradeExp, Name, Retire, Nation, Level, LevelExp, \
      MaxLevel, Enhance, Formation, PrivateTactics, Equip1Type, Equip1PosType, Equip1Grade, Equip1Level, \
      Equip1LevelFail, Equip1Socket, Equip2Type, Equip2PosType, Equip2Grade, Equip2Level, Equip2LevelFail, \
      Equip2Socket, Equip3Type, Equip3PosType, Equip3Grade, Equip3Level, Equip3LevelFail, Equip3Socket, No, \
      Height, Weight, Age, Position, Race, Attack, Defense, Dribble, Pass, Strength, Technique, Teamwork, \
      Goalkeeper, Skill1, SkillLevel1, SkillSocket1, Skill2, SkillLevel2, SkillSocket2, Skill3, \
      SkillLevel3, SkillSocket3, TrainingCampCool, TrainingCamp1, TrainingCampAd1, TrainingCampPn1, \
      TrainingCampSocket1, TrainingCamp2, TrainingCampAd2, TrainingCampPn2, TrainingCampSocket2, \
      TrainingCamp3, TrainingCampAd3, TrainingCampPn3, TrainingCampSocket3, TalvoLeagueTotalMatch, \
      TalvoLeagueTotalGoal, TalvoLeagueTotalAssist, TalvoLeagueSeasonMatch, TalvoLeagueSeasonGoal, \
      TalvoLeagueSeasonAssist, WorldRankingTotalMatch, WorldRankingTotalGoal, WorldRankingTotalAssist, \
      WorldRankingSeasonMatch, WorldRankingSeasonGoal, WorldRankingSeasonAssist, Locking) \

// The lists that carry a changed-flag; the others derive from nothing.
const std::set<std::string> kFlaggedLists = {"CPlayerList", "CCabinetList", "CRecordPlayerList"};

// Checks one record kind: its key, its count, which constructors it has, an empty record and one
// read from a reply. Arrays of n + 1 and n - 1 values bracket the count: the longer must build and
// drop its extra value, the shorter must throw. A record that read one column more or one fewer
// than n would fail one of these checks.
template <class Record, class Columns>
void ExpectRecord(const char* name, std::string_view key, int n, bool rowConstructor) {
  // Stops the build when a record is tied to the wrong enumeration. The counts alone would not
  // show it where two enumerations are equally long, such as the three columns of
  // eKVTMSGMissionTutorial and eKVTMSGMissionDaily.
  static_assert(std::is_same_v<typename Record::eColumn, Columns>, "the record reads another enumeration");
  static_assert(std::is_base_of_v<CMessageBase, Record>);
  // Every kind runs through the same checks, so this trace is what names the record in a failure.
  SCOPED_TRACE(name);
  // The key is held twice, as kKey and as the UTF-16 szIndex, and both must match the table.
  EXPECT_EQ(Record::kKey, key);
  EXPECT_EQ(ToUtf8(Record::szIndex), key);
  EXPECT_EQ(static_cast<int>(Columns::Num), n);
  EXPECT_EQ(Record::kColumnCount, n);
  // The extra parentheses keep the commas between the template arguments from splitting the
  // macro's argument. The comparison works both ways: a kind listed as SINGLE fails if it does
  // have a row constructor.
  EXPECT_EQ((std::is_constructible_v<Record, const json&, int32_t>), rowConstructor);
  // A default-built record already has its n columns, but none of them is set and its flag is
  // down.
  Record empty;
  EXPECT_EQ(empty.GetColumnCount(), n);
  for (int c = 0; c < n; ++c) EXPECT_FALSE(empty.IsSet(c)) << "column " << c << " of an empty record";
  EXPECT_FALSE(empty.GetDirty()) << "an empty record";

  const std::string k(key);
  // An exception that escaped from here would end the test at the first bad kind. Catching it
  // records a failure and lets the remaining kinds be checked.
  try {
    // The surplus value must be ignored. For CLogin, with n = 2, the array is v0, v1, v2, the
    // count stays 2 and the last column reads v1.
    Record read(json{{k, Values(n + 1)}});
    EXPECT_EQ(read.GetColumnCount(), n);
    EXPECT_EQ(read.GetText(n - 1), Text("v" + std::to_string(n - 1)));
    EXPECT_TRUE(read.GetDirty()) << "a record from a reply";
  } catch (const CRecordError& e) {
    ADD_FAILURE() << n << " values under the key do not make a record: " << e.what();
  }
  EXPECT_THROW(Record(json{{k, Values(n - 1)}}), CRecordError) << "the record reads fewer than " << n << " columns";
}

// Gives ExpectList the record behind a list element, so that lists storing records directly and
// lists storing shared pointers go through the same checks.
template <class Row>
const auto& RowOf(const Row& row) { return row; }
// More specialised than the overload above, so it is chosen when the element is a shared pointer.
// The returned reference lasts only as long as something still owns the row.
template <class Row>
const auto& RowOf(const std::shared_ptr<Row>& row) { return *row; }

// Checks one list type through a pointer to its array member, so the same code reaches cMail,
// cShop and the others although each list names its array differently. List and Record are given
// by the caller, while Array is deduced from the member pointer. It needs a void return type,
// because FAIL and ASSERT leave the function with a plain return.
template <class List, class Record, class Array>
void ExpectList(const char* name, std::string_view key, int n, Array List::*array) {
  // declval names an element without building one, and decay_t strips the const reference that
  // RowOf returns, leaving the bare record type to compare.
  static_assert(std::is_same_v<std::decay_t<decltype(RowOf(std::declval<typename Array::value_type>()))>, Record>,
                "the list holds another record");
  SCOPED_TRACE(name);
  EXPECT_EQ(ToUtf8(List::szIndex), key);
  // Holds in both directions: a list in kFlaggedLists must derive from CDirtyFlag, and a list
  // outside that set must not, so a flag gained by accident fails as well.
  EXPECT_EQ((std::is_base_of_v<CDirtyFlag, List>), kFlaggedLists.count(name) == 1);
  const List empty;
  EXPECT_EQ(empty.nCount, 0);
  EXPECT_EQ(empty.First(), nullptr);

  const std::string k(key);
  // The optional allows the list to be built inside the try block and still be used after it,
  // without a second default-built list.
  std::optional<List> built;
  try {
    // The two rows differ in prefix and in length. With n = 2 they are a0, a1 and b0, b1, b2, so
    // reading the wrong row shows in the letter, and the extra b2 must not add a column.
    built.emplace(json{{k, json::array({Values(n, "a"), Values(n + 1, "b")})}});
  } catch (const CRecordError& e) {
    // FAIL returns from this function, so the code below never dereferences an empty optional,
    // while the caller goes on to the next kind.
    FAIL() << "two rows of " << n << " values under the key do not make a list: " << e.what();
  }
  const List& list = *built;
  ASSERT_EQ(list.nCount, 2);
  // Fatal, because the checks below index rows 0 and 1. nCount is kept apart from the array's own
  // size, so both have to be 2.
  ASSERT_EQ((list.*array).size(), 2u);
  EXPECT_EQ(RowOf((list.*array)[1]).GetText(n - 1), Text("b" + std::to_string(n - 1)));
  EXPECT_EQ(RowOf((list.*array)[0]).GetText(0), u"a0");
  EXPECT_EQ(RowOf((list.*array)[1]).GetColumnCount(), n);
  // The first row is complete and only the second is one value short, yet no list may come out of
  // it.
  EXPECT_THROW(List(json{{k, json::array({Values(n), Values(n - 1)})}}), CRecordError);
}

// The table puts nothing between its entries, so each of these macros brings its own semicolon.
// The false says that the record must not be constructible from a reply and a row number.
#define EXPECT_SINGLE(Record, Key, Columns, N) ExpectRecord<Record, Columns>(#Record, Key, N, false);
#define EXPECT_ONE(Record, Key, Columns, N) ExpectRecord<Record, Columns>(#Record, Key, N, true);
// A row kind is checked twice: first alone, with one flat array under the list's key, then through
// its list with an array of rows. A row record must therefore build both with and without a row
// number.
#define EXPECT_ROWS(Record, Key, Columns, N, List, Array) \
  ExpectRecord<Record, Columns>(#Record, Key, N, true);   \
  ExpectList<List, Record>(#List, Key, N, &List::Array);

TEST(ReplyRecordKinds, EachHasItsKeyColumnCountShapeAndList) {
  EXPECTED_RECORDS(EXPECT_SINGLE, EXPECT_ONE, EXPECT_ROWS)
}

// The variadic tail swallows the arguments that a name does not need. The trailing comma separates
// the entries once the table expands inside an initializer list.
#define NAME_OF_ONE(Record, ...) #Record,
// Adjacent string literals join into one, so the card kind gives "CPlayer/CPlayerList/cPlayer". A
// renamed list or array thus shows up as well as a renamed record.
#define NAME_OF_ROWS(Record, Key, Columns, N, List, Array) #Record "/" #List "/" #Array,
#define CODE_NAME_OF_ONE(Record, ...) #Record,
// KVT_REPLY_RECORDS passes a Class before the list and a ListClass after the array, so it needs
// its own parameter list to yield the same text as NAME_OF_ROWS.
#define CODE_NAME_OF_ROWS(Record, Key, Columns, N, Class, List, Array, ListClass) #Record "/" #List "/" #Array,

TEST(ReplyRecordKinds, TheClientHasExactlyTheseKindsInThisOrder) {
  const std::vector<std::string> expected = {EXPECTED_RECORDS(NAME_OF_ONE, NAME_OF_ONE, NAME_OF_ROWS)};
  // The client's table takes two macros where the one above takes three. The names therefore
  // cannot show which records lack a row constructor; ExpectRecord checks that.
  const std::vector<std::string> actual = {KVT_REPLY_RECORDS(CODE_NAME_OF_ONE, CODE_NAME_OF_ROWS)};
  // Pins the number of kinds on its own, so removing the same kind from both tables still fails.
  EXPECT_EQ(expected.size(), 62u);
  EXPECT_EQ(actual, expected);
}

TEST(ReplyRecordKinds, TheClubRecordHas69ColumnsAndTheCard83) {
  // Written as plain numbers apart from the tables, so a table edited together with the records
  // cannot quietly move these two counts.
  EXPECT_EQ(CClubInfo::kColumnCount, 69);
  EXPECT_EQ(static_cast<int>(eKVTMSGClubInfo::Num), 69);
  EXPECT_EQ(CPlayer::kColumnCount, 83);
  EXPECT_EQ(static_cast<int>(eKVTMSGPlayer::Num), 83);
}

// Taking the array by reference lets N be deduced from the number of names listed. Three counts
// must then agree: the n in the table, the names listed and the enumeration's own Num.
template <class E, size_t N>
void ExpectColumns(const char* name, int n, const E (&columns)[N]) {
  SCOPED_TRACE(name);
  EXPECT_EQ(static_cast<int>(N), n) << "columns listed";
  EXPECT_EQ(static_cast<int>(E::Num), n) << "Num";
  // A member's value must equal its place in the list, since records use that value as the column
  // index. For eKVTMSGLogin, Account must be 0 and ClubID 1; a member inserted in between would
  // shift ClubID and fail.
  for (size_t i = 0; i < N; ++i) EXPECT_EQ(static_cast<size_t>(columns[i]), i) << "column " << i;
}

// using enum lets the table list bare member names, and a name the enumeration lacks does not
// compile. The braces give each entry its own scope, because names such as ID and ClubID occur in
// several enumerations and would clash in a shared one.
#define EXPECT_COLUMN_LIST(Columns, N, ...)         \
  {                                                 \
    using enum Columns;                             \
    const Columns columns[] = {__VA_ARGS__};        \
    ExpectColumns(#Columns, N, columns);            \
  }

TEST(ReplyRecordKinds, EveryColumnEnumerationNamesItsColumnsInOrder) {
  EXPECTED_COLUMNS(EXPECT_COLUMN_LIST)
}

// ---- construction ----

struct BuildCase {
  // Shown in the trace when a case fails, since all cases share one loop.
  const char* name;
  const char* reply;
  int row;  // -1: from the flat array
  std::vector<std::u16string> columns;  // empty: construction fails
};

TEST(ReplyRecord, BuildsFromTheFlatArrayOrARowAndFailsAsAWhole) {
  // CMatchExp has two columns, so only the first two values count: in the second case the null and
  // the nested array behind them do no harm. The loop reserves -1 for the flat constructor, which
  // is why the negative row is tried with -2. In the case "row that is not an array", row 0 is the
  // number 1.
  const std::vector<BuildCase> cases = {
      {"flat array", R"({"MatchExp":["12","34"]})", -1, {u"12", u"34"}},
      {"values past the count are not read", R"({"MatchExp":[1,2,null,[3]]})", -1, {u"1", u"2"}},
      {"row of an array of rows", R"({"MatchExp":[[1,2],[3,4,5]]})", 1, {u"3", u"4"}},
      {"missing key", R"({"Other":[1,2]})", -1, {}},
      {"null under the key", R"({"MatchExp":null})", -1, {}},
      {"object under the key", R"({"MatchExp":{"0":1,"1":2}})", -1, {}},
      {"text under the key", R"({"MatchExp":"12"})", -1, {}},
      {"short array", R"({"MatchExp":[1]})", -1, {}},
      {"null column", R"({"MatchExp":[null,2]})", -1, {}},
      {"reply is an array", R"([["1","2"]])", -1, {}},
      {"row past the end", R"({"MatchExp":[[1,2]]})", 1, {}},
      {"negative row", R"({"MatchExp":[[1,2]]})", -2, {}},
      {"row that is not an array", R"({"MatchExp":[1,2]})", 0, {}},
      {"short row", R"({"MatchExp":[[1,2],[3]]})", 1, {}},
      {"null in a row", R"({"MatchExp":[[1,null]]})", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const json reply = json::parse(c.reply);
    // Declared outside the try block so that the record can still be inspected after a successful
    // build.
    std::optional<CMatchExp> record;
    try {
      if (c.row == -1) {
        record.emplace(reply);
      } else {
        record.emplace(reply, c.row);
      }
    } catch (const CRecordError& e) {
      // A throw is right only for a case that lists no columns. The error must name the key that
      // was asked for, even when the reply lacks that key or is not an object.
      EXPECT_TRUE(c.columns.empty()) << e.what();
      EXPECT_EQ(e.Key(), "MatchExp");
      continue;
    }
    // Only a record that was built gets here. A case meant to fail stops the test at this point
    // instead of indexing its empty list of columns.
    ASSERT_FALSE(c.columns.empty()) << "built although it should fail";
    ASSERT_EQ(record->GetColumnCount(), 2);
    EXPECT_EQ(record->GetText(eKVTMSGMatchExp::ClubExp), c.columns[0]);
    EXPECT_EQ(record->GetText(eKVTMSGMatchExp::PlayerExp), c.columns[1]);
  }
}

TEST(ReplyRecord, AFailedSetDataLeavesTheRecordAsItWas) {
  CMatchExp record(json::parse(R"({"MatchExp":["7","8"]})"));
  // Confirms that the flag is up and lowers it as well, so the last check sees only what the
  // failed call did.
  ASSERT_TRUE(record.GetDirty());
  // Two columns are asked for and one is there. Column 0 must stay 7 rather than take the 1 that
  // could be read, so nothing may be stored until the whole array has been accepted.
  EXPECT_THROW(record.SetData(json::parse(R"({"MatchExp":["1"]})"), CMatchExp::kKey, 2), CRecordError);
  EXPECT_EQ(record.GetText(0), u"7");
  EXPECT_EQ(record.GetText(1), u"8");
  EXPECT_FALSE(record.GetDirty());
}

TEST(ReplyRecord, ColumnValuesBecomeTextAndConvertOnRead) {
  // Follows one JSON value through both steps: the text stored for it, then what GetInt and
  // GetFloat make of that text.
  struct Case {
    const char* value;  // one JSON value
    // Strings keep their characters exactly, including leading zeros and outer spaces. Numbers are
    // written out again, so 1e3 becomes 1000 and 5.0 becomes 5, while true, arrays and objects are
    // kept as compact JSON text.
    std::u16string text;
    // The conversion is all or nothing: "57.5" gives 0, not 57, and 2147483648, one past the
    // largest int32, gives 0 rather than a clamped or wrapped value. Outer spaces and leading
    // zeros are accepted. The lowest int32 is spelled -2147483647 - 1 because the literal
    // 2147483648 does not fit an int before the minus applies.
    int32_t asInt;
    // Numbers too large for GetInt still come through here, rounded to the nearest float, hence
    // the tolerant EXPECT_FLOAT_EQ below. Text that is no number gives 0.
    float asFloat;
  };
  // The 30-digit number exceeds the 64-bit integers, so the JSON parser delivers it as a double.
  // That is why its text has an exponent and 17 significant digits instead of the digits that were
  // sent.
  const std::vector<Case> cases = {
      {"5", u"5", 5, 5.0f},
      {R"("007")", u"007", 7, 7.0f},
      {"-12", u"-12", -12, -12.0f},
      {R"(" 42 ")", u" 42 ", 42, 42.0f},
      {"2147483647", u"2147483647", 2147483647, 2147483647.0f},
      {"-2147483648", u"-2147483648", -2147483647 - 1, -2147483648.0f},
      {"2147483648", u"2147483648", 0, 2147483648.0f},
      {"-9223372036854775808", u"-9223372036854775808", 0, -9223372036854775808.0f},
      {"18446744073709551615", u"18446744073709551615", 0, 18446744073709551615.0f},
      {"123456789012345678901234567890", u"1.2345678901234568E+29", 0, 1.2345678901234568e29f},
      {"57.5", u"57.5", 0, 57.5f},
      {"5.0", u"5", 5, 5.0f},
      {"1e3", u"1000", 1000, 1000.0f},
      {R"("57.5")", u"57.5", 0, 57.5f},
      {"true", u"true", 0, 0.0f},
      {"[1,[2,\"x\"]]", u"[1,[2,\"x\"]]", 0, 0.0f},
      {R"({"a":1})", u"{\"a\":1}", 0, 0.0f},
      {R"("")", u"", 0, 0.0f},
      {R"("abc")", u"abc", 0, 0.0f},
      {R"("한글 Ünï")", u"한글 Ünï", 0, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Pasting the value into JSON source and parsing it makes the case start from the type the
    // parser picks: 5 arrives as an integer, 5.0 as a double and "5.0" in quotes would be a
    // string.
    const json reply = json::parse(std::string(R"({"ChatInfo":[)") + c.value + "]}");
    const CChatInfo record(reply);
    // Compared as UTF-8 so that a failure prints readable text instead of UTF-16 code units.
    EXPECT_EQ(ToUtf8(record.GetText(eKVTMSGChatInfo::UpdateMannerPoint)), ToUtf8(c.text));
    EXPECT_EQ(record.GetInt(eKVTMSGChatInfo::UpdateMannerPoint), c.asInt);
    EXPECT_FLOAT_EQ(record.GetFloat(eKVTMSGChatInfo::UpdateMannerPoint), c.asFloat);
  }
}

TEST(ReplyRecord, UnsetAndOutsideColumnsReadAsNoTextAndZero) {
  // Four columns, numbered 0 to 3, none of them set.
  CDaily record;
  EXPECT_FALSE(record.IsSet(eKVTMSGDaily::LoginKey));
  EXPECT_EQ(record.GetText(eKVTMSGDaily::LoginKey), u"");
  EXPECT_EQ(record.GetInt(eKVTMSGDaily::DailyCount), 0);
  EXPECT_EQ(record.GetFloat(eKVTMSGDaily::Banner), 0.0f);
  // Indexes beyond either end behave like unset columns: they read as 0 or empty text and do not
  // throw.
  EXPECT_EQ(record.GetInt(-1), 0);
  EXPECT_EQ(record.GetText(4), u"");
  // Column 4 is one past the last. The write is dropped, and the record must not grow to make room
  // for it.
  record.SetText(4, u"ignored");
  EXPECT_EQ(record.GetColumnCount(), 4);
}

TEST(ReplyRecord, ChangedFlagIsRaisedByARepliedRecordAndClearedByReadingIt) {
  CDaily record(json::parse(R"({"Daily":[1,0,0,"key"]})"));
  // The first read returns true and lowers the flag, so the same call gives false right after it.
  EXPECT_TRUE(record.GetDirty());
  EXPECT_FALSE(record.GetDirty());
  record.SetDirty();
  EXPECT_TRUE(record.GetDirty());
  // A count below 1 empties the record and still raises the flag.
  record.SetData(json::object(), CDaily::kKey, 0);
  // The empty object has no "Daily" key, yet a count of 0 makes the call succeed. The record's own
  // count drops from 4 to 0, so it no longer equals kColumnCount.
  EXPECT_EQ(record.GetColumnCount(), 0);
  EXPECT_TRUE(record.GetDirty());
}

TEST(ReplyRecord, UpdataDataReplacesOneColumnAndRaisesTheFlag) {
  CMatchExp record(json::parse(R"({"MatchExp":["1","2"]})"));
  // Discards the flag raised by construction, so that the later check can only pass because of
  // UpdataData.
  record.GetDirty();
  // With three arguments the last is the column, used both in the reply and in the record. The 9
  // offered for column 0 must not be taken.
  record.UpdataData(json::parse(R"({"MatchExp":["9","8"]})"), CMatchExp::kKey, 1);
  EXPECT_EQ(record.GetText(0), u"1");
  EXPECT_EQ(record.GetText(1), u"8");
  EXPECT_TRUE(record.GetDirty());
  // With four arguments the third is the row and the fourth the column: row 1, column 0 of the
  // reply is "c", and it lands in column 0. Column 1 keeps the 8 from the call before.
  record.UpdataData(json::parse(R"({"MatchExp":[["a","b"],["c","d"]]})"), CMatchExp::kKey, 1, 0);
  EXPECT_EQ(record.GetText(0), u"c");
  EXPECT_EQ(record.GetText(1), u"8");
  // The reply does hold a value at index 2, but the record has only columns 0 and 1, so the call
  // throws instead of adding a column.
  EXPECT_THROW(record.UpdataData(json::parse(R"({"MatchExp":["9","8","7"]})"), CMatchExp::kKey, 2), CRecordError);
  // The opposite case: the record has column 1 and the reply does not. The old 8 must survive both
  // failures.
  EXPECT_THROW(record.UpdataData(json::parse(R"({"MatchExp":["9"]})"), CMatchExp::kKey, 1), CRecordError);
  EXPECT_EQ(record.GetText(1), u"8");
}

// ---- lists ----

TEST(ReplyList, ReadsEveryRowAndFailsWholeOnOneBadRow) {
  // The second row has one value too many, which is dropped, so its column count below is still 2.
  const CShopBuyCoolList list(json::parse(R"({"ShopBuyCoolList":[[1,"60"],[2,"0",9]]})"));
  ASSERT_EQ(list.nCount, 2);
  ASSERT_EQ(list.cShopBuyCool.size(), 2u);
  EXPECT_EQ(list.cShopBuyCool[0].GetInt(eKVTMSGShopBuyCool::BuyCool), 60);
  EXPECT_EQ(list.cShopBuyCool[1].GetColumnCount(), 2);
  // The result points into the list's own array and is no copy, so it must not be used after the
  // list is gone.
  EXPECT_EQ(list.First(), &list.cShopBuyCool[0]);

  // An empty array is a valid reply and gives an empty list, whereas null or a missing key throws
  // in the loop below.
  const CShopBuyCoolList none(json::parse(R"({"ShopBuyCoolList":[]})"));
  EXPECT_EQ(none.nCount, 0);
  EXPECT_EQ(none.First(), nullptr);

  // In order: a short second row, a number in place of a row, a null column, an object under the
  // key, null under the key, and a reply that only has another list's key. The first three start
  // with a good row, which must not be kept.
  for (const char* bad : {R"({"ShopBuyCoolList":[[1,2],[3]]})", R"({"ShopBuyCoolList":[[1,2],5]})",
                          R"({"ShopBuyCoolList":[[1,2],[3,null]]})", R"({"ShopBuyCoolList":{}})",
                          R"({"ShopBuyCoolList":null})", R"({"ShopList":[]})"}) {
    EXPECT_THROW(CShopBuyCoolList{json::parse(bad)}, CRecordError) << bad;
  }
}

TEST(ReplyList, OnlyThePlayerListRaisesItsFlagWhenBuilt) {
  // The reply holds no cards, so the flag can only come from building the list itself.
  CPlayerList players(json::parse(R"({"PlayerList":[]})"));
  EXPECT_EQ(players.nCount, 0);
  EXPECT_TRUE(players.GetDirty());
  CCabinetList cabinets(json::parse(R"({"CabinetList":[]})"));
  // This list carries a flag too, but building it from a reply leaves the flag down, so code that
  // waits for it cannot rely on construction.
  EXPECT_FALSE(cabinets.GetDirty());
}

TEST(CCabinet, SetCabinetDataFillsAnEmptyRecordWithoutTheFailCountOrTheFlag) {
  CCabinet cabinet;
  // The arguments go to Type, WearType, PosType and Grade in that order. The four values differ,
  // so two swapped arguments would show.
  cabinet.SetCabinetData(2, 1, 3, 4);
  // Neither this ID nor the level 0 below is among the arguments; SetCabinetData supplies both.
  EXPECT_EQ(cabinet.GetText(eKVTMSGCabinet::ID), u"200000");
  EXPECT_EQ(cabinet.GetText(eKVTMSGCabinet::Type), u"2");
  EXPECT_EQ(cabinet.GetText(eKVTMSGCabinet::WearType), u"1");
  EXPECT_EQ(cabinet.GetText(eKVTMSGCabinet::PosType), u"3");
  EXPECT_EQ(cabinet.GetText(eKVTMSGCabinet::Grade), u"4");
  EXPECT_EQ(cabinet.GetText(eKVTMSGCabinet::Level), u"0");
  // Of the seven columns only this one is left unset, so it reads as empty text, not as the text
  // "0" that Level holds.
  EXPECT_FALSE(cabinet.IsSet(eKVTMSGCabinet::LevelFail));
  EXPECT_FALSE(cabinet.GetDirty());
}

}  // namespace
