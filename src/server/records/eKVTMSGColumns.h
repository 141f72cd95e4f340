/*
 * Gives each reply record its column positions as a scoped enumeration, which CRecord takes as its
 * template argument. The type selects the record's key and constructors through KVTRecordTraits,
 * so two record kinds cannot share one enumeration even if their columns match. Num must stay last
 * and unassigned: it sizes the record and is checked against N in KVTReplyRecordTable.h. That
 * check sees only the count, so two swapped members still compile and read each other's values.
 */
#pragma once
// Column enumerations of the reply records: each member is a column position of its record
// (0 .. N-1, in reply order), and the last member `Num` is the record's column count N. The
// club record and the player card keep theirs beside their classes (eKVTMSGClubInfo.h,
// eKVTMSGPlayer.h), because their named getters are generated from the same list.

enum class eKVTMSGLogin { Account, ClubID, Num };
enum class eKVTMSGCreateClub { Account, ClubID, ClubName, CreateTime, Num };
enum class eKVTMSGDaily { DailyCount, DailyReward, Banner, LoginKey, Num };
enum class eKVTMSGNewSeason { SeasonYear, SeasonRound, SeasonLeaguePoint, SeasonRank, Num };
// Only columns 0 and 1 line up with eKVTMSGNewSeason; column 2 is a league here and league points
// there.
enum class eKVTMSGNewTQSeason {
  SeasonYear, SeasonRound, SeasonTQLeague, SeasonTQGroup, SeasonTQRank, Num
};
// Win and max count each take three columns, the value followed by its two ranks: 3 to 5 and 6 to
// 8.
enum class eKVTMSGNewInfinitySeason {
  SeasonYear, SeasonRound, SeasonAreaID, SeasonWin, SeasonWinRank, SeasonWinTotalRank,
  SeasonMaxCount, SeasonMaxCountRank, SeasonMaxCountTotalRank, Num
};
enum class eKVTMSGChatClubInfo {
  ID, Name, Nation, Level, Emblem, AssociationID, AssociationName, AssociationEmblem,
  WorldRankingPoint, WorldRankingRank, TQLeague, TQGroup, TQLeagueRank, Tournament512WinCount,
  Tournament1024WinCount, Num
};
enum class eKVTMSGMyClubAlarm {
  Tutorial, Mail, Memo, Cabinet, Friend, Shop, Mission, NewSeason, NewTQSeason, NewInfinitySeason,
  Review, Num
};
// CPlayer::SetRecordPlayer copies these columns by name through kFromRankingRow, so a column added
// here reaches the card only with a new pair there.
enum class eKVTMSGRecordPlayer {
  ID, ClubID, ClubName, License, CardType, Grade, Name, Level, Enhance, Formation, Position,
  TalvoLeagueSeasonMatch, TalvoLeagueSeasonGoal, TalvoLeagueSeasonAssist, WorldRankingSeasonMatch,
  WorldRankingSeasonGoal, WorldRankingSeasonAssist, Num
};
enum class eKVTMSGMatchAddStats {
  ClubID, PlayerID, Attack, Defense, Dribble, Pass, Strength, Technique, Teamwork, Goalkeeper, Num
};
enum class eKVTMSGReceiveItem {
  ItemID, ItemType, LicenseID, Grade, CabinetType, CabinetWearType, CabinetPosType, Count, Param,
  Num
};
enum class eKVTMSGCabinet { ID, Type, WearType, PosType, Grade, Level, LevelFail, Num };
enum class eKVTMSGShopBuyCool { BuyItemID, BuyCool, Num };
enum class eKVTMSGShop {
  ItemID, ItemType, ShopCategory, PayType, Price, PriceUSD, BuyLimitCount, BuyCount, Num
};
enum class eKVTMSGMissionTutorial { ID, Clear, Complete, Num };
enum class eKVTMSGMissionDaily { ID, Count, Complete, Num };
// Has three columns like eKVTMSGMissionDaily, but columns 0 and 2 are both IDs here, where the
// daily record has an ID and Complete.
enum class eKVTMSGMission { MaxID, Count, CompleteID, Num };
enum class eKVTMSGMail {
  ID, ClubID, SendUserName, Title, ItemID, ItemCount, Param, RemainTime, Num
};
enum class eKVTMSGMemo { ID, ClubID, SendUserName, RegTime, Num };
// Matches eKVTMSGMemo up to column 2; column 3 is the text here and the registration time there.
enum class eKVTMSGMemoDetail { ID, ClubID, SendUserName, Text, Num };
enum class eKVTMSGFriend {
  ClubID, ClubName, ClubNation, ClubLevel, ClubIntroduce, WorldRankingPoint, State, RequestTime,
  Emblem, ConnectTime, Match, MatchCool, Trophy, TrophyCool, Win, Draw, Lose, Num
};
enum class eKVTMSGCollection { PlayerLicenseBaseID, PlayerRegisterProgress, Num };
// The base ID takes column 0, so PlayerRegister<n> sits at column n: PlayerRegister10 is column
// 10.
enum class eKVTMSGCollectionPlayer {
  PlayerLicenseBaseID, PlayerRegister1, PlayerRegister2, PlayerRegister3, PlayerRegister4,
  PlayerRegister5, PlayerRegister6, PlayerRegister7, PlayerRegister8, PlayerRegister9,
  PlayerRegister10, Num
};
enum class eKVTMSGEventMatchCool { ArcadeEvent, ATeamEvent, Num };
enum class eKVTMSGArcade { ID, CompleteProgress, Num };
// Clear and Complete alternate after the ID: Clear<k> is column 1 + 2k and Complete<k> the next,
// so Clear3 is 7 and Complete3 is 8.
enum class eKVTMSGArcadeMission {
  ID, Clear0, Complete0, Clear1, Complete1, Clear2, Complete2, Clear3, Complete3, Clear4,
  Complete4, Num
};
enum class eKVTMSGLeagueRanker {
  ClubID, ClubName, ClubNation, ClubLevel, Emblem, WorldRankingPoint, Win, Draw, Lose, Goals,
  Conceded, PrevLeague, PrevLeagueRank, Num
};
enum class eKVTMSGLeagueSeasonHistory { Year, Round, Point, Win, Draw, Lose, Rank, Num };
// League and group stand where eKVTMSGLeagueSeasonHistory has the single Point, which moves Win
// from column 3 to 4 and the rest along with it.
enum class eKVTMSGTQLeagueSeasonHistory {
  Year, Round, TQLeague, TQGroup, Win, Draw, Lose, Rank, Num
};
enum class eKVTMSGMatchHistory { MatchClubID, MatchClubName, HomeScore, AwayScore, MatchTime, Num };
enum class eKVTMSGBuffEventInfo { BuffEventID, BuffEventCool, BuffEventAddValue, Num };
enum class eKVTMSGHomeWorldRankingInfo {
  Year, Round, Off, Join, Point, Rank, Win, Draw, Lose, MatchCount, PrevPoint, Num
};
// Same length as eKVTMSGHomeWorldRankingInfo, with Rank to MatchCount at the same columns 5 to 9;
// columns 3, 4 and 10 differ in meaning.
enum class eKVTMSGHomeTQLeagueInfo {
  Year, Round, Off, TQLeague, TQGroup, Rank, Win, Draw, Lose, MatchCount, PrevRank, Num
};
enum class eKVTMSGHomeInfinityInfo {
  Year, Round, Off, AreaID, Rank, TotalRank, CurCount, MaxCount, PrevRank, PrevTotalRank, Num
};
enum class eKVTMSGHomeTournamentInfo {
  Type, Open, Join, Round, Rank, WinnerClubID, WinnerClubName, WinnerClubNation, Num
};
// The three MatchClub columns push Rank from column 4, its place in eKVTMSGHomeTournamentInfo, to
// 7.
enum class eKVTMSGTournamentInfo {
  Type, Open, Join, Round, MatchClubID, MatchClubName, MatchClubNation, Rank, WinnerClubID,
  WinnerClubName, WinnerClubNation, Num
};
enum class eKVTMSGATeamInfo { ATeamID, ATeamLevel, Num };
enum class eKVTMSGATeamRanker {
  ClubID, ClubName, ClubNation, ClubLevel, Rank, TotalLevel, Emblem, Num
};
enum class eKVTMSGInfinityInfo { Year, Round, Off, AreaID, Win, CurCount, MaxCount, Num };
// Two blocks of six columns with the same layout, the Win club at 2 to 7 and the MaxCount club at
// 8 to 13, so Win at 6 pairs with MaxCount at 12.
enum class eKVTMSGInfinityAreaInfo {
  AreaID, AreaJoinCount, WinClubID, WinClubName, WinClubNation, WinClubLevel, Win, WinEmblem,
  MaxCountClubID, MaxCountClubName, MaxCountClubNation, MaxCountClubLevel, MaxCount,
  MaxCountEmblem, Num
};
enum class eKVTMSGInfinityRanker {
  RangeID, AreaID, ClubID, ClubName, ClubNation, ClubLevel, Rank, Count, Emblem, Num
};
enum class eKVTMSGMatchExp { ClubExp, PlayerExp, Num };
// Three reward slots of four columns follow the two clubs: slot k starts at 9 + 4k, so RewardItem2
// is column 17 and its Param column 20.
enum class eKVTMSGMatchResult {
  ID, HomeClubID, HomeClubName, HomeClubEmblem, HomeScore, AwayClubID, AwayClubName,
  AwayClubEmblem, AwayScore, RewardItem0, RewardItemType0, RewardItemCount0, RewardItemParam0,
  RewardItem1, RewardItemType1, RewardItemCount1, RewardItemParam1, RewardItem2, RewardItemType2,
  RewardItemCount2, RewardItemParam2, MatchTime, Num
};
// Each club has a nation column that eKVTMSGMatchResult lacks, so HomeScore is at 5 instead of 4
// and AwayScore at 10 instead of 8.
enum class eKVTMSGTournamentMatchResult {
  ID, HomeClubID, HomeClubName, HomeClubNation, HomeClubEmblem, HomeScore, AwayClubID,
  AwayClubName, AwayClubNation, AwayClubEmblem, AwayScore, Round, MatchTime, Num
};
enum class eKVTMSGLeagueInfo { Year, Round, Off, Join, DailyMatchCount, Num };
enum class eKVTMSGLeagueDaily { Daily, Point, Num };
enum class eKVTMSGTalvoLeagueInfo { Year, Round, Off, League, Group, Daily, Num };
// The record table pairs this with CTQLeagueClub and the key "TQLeagueClubList"; the two spellings
// name one record.
enum class eKVTMSGTalvoLeagueClub {
  Daily, Rank, ClubID, ClubName, ClubNation, ClubLevel, Emblem, Win, Draw, Lose, Goals, Conceded,
  MatchState, Num
};
enum class eKVTMSGEvent {
  EventID, EventFlag, EventStartDate, EventEndDate, EventExchageDate, EventUseCount,
  EventRankCount, EventReward, Num
};
enum class eKVTMSGEventRanker {
  Rank, EventCount, ClubID, ClubName, ClubNation, ClubLevel, Emblem, Num
};
enum class eKVTMSGInventory { InventoryItemID, InventoryItemCount, InventoryItemCountLimit, Num };
// Eight Player and Lock pairs come first: Player<n> is column 2(n - 1) and Lock<n> the next, so
// Player8 is 14 and Lock8 is 15.
enum class eKVTMSGExchangeInfo {
  Player1, Lock1, Player2, Lock2, Player3, Lock3, Player4, Lock4, Player5, Lock5, Player6, Lock6,
  Player7, Lock7, Player8, Lock8, Select, ExchangePlayerID, RefreshTime, Num
};
enum class eKVTMSGLastSeasonRankInfo {
  ClubID, ATeamRank, LeagueRank, TQLeagueRank, InfinityRank, InfinityTotalRank, Tournament512Rank,
  Tournament1024Rank, Num
};
enum class eKVTMSGAssociationInfo {
  ID, Name, FounderName, CreateTime, LeaderClubID, LeaderClubName, LeaderClubNation,
  LeaderClubLevel, LeaderClubEmblem, SubLeaderClubID, SubLeaderClubName, SubLeaderClubNation,
  SubLeaderClubLevel, SubLeaderClubEmblem, Notice, Introduce, Level, Emblem, Contribution,
  FootballStadium, FootballStadiumTime, TrainingCenter, TrainingCenterTime, TicketOffice,
  TicketOfficeTime, HallOfFame, HallOfFameTime, ClubOffice, ClubOfficeTime, MemberCount, Num
};
// Contribution to ClubOfficeTime follow the order of eKVTMSGAssociationInfo, 16 columns earlier:
// Contribution is 2 here and 18 there.
enum class eKVTMSGAssociationBuildingInfo {
  ID, Name, Contribution, FootballStadium, FootballStadiumTime, TrainingCenter,
  TrainingCenterTime, TicketOffice, TicketOfficeTime, HallOfFame, HallOfFameTime, ClubOffice,
  ClubOfficeTime, Num
};
enum class eKVTMSGAssociationMember {
  Leader, SubLeader, ClubID, ClubName, ClubNation, ClubLevel, ClubIntroduce, ClubEmblem,
  Contribution, Attendance, Donation, ConnectTime, Num
};
enum class eKVTMSGAdvertisement { Type, CoolTime, PlayCount, PlayLimitCount, Num };
// Used by CPriceInfo under the key "PriceInfo".
enum class eKVTMSGPriceChangeInfo {
  SocialUpgradeSP, AddupSP, CombineSP, TrainingCampSP, CabinetUpgradeSP, CabinetSellSP,
  ChangePlayerSkillGP, ChangeTrainingCampGP, TournamentJoinSP, Num
};
// Even a single value arrives as an array, so Num is 1 and the record reads column 0.
enum class eKVTMSGChatInfo { UpdateMannerPoint, Num };
enum class eKVTMSGChat {
  ChatID, ChannelID, ChatType, SendClubID, SendClubName, SendClubNation, SendClubBadge,
  ReceiveClubID, ReceiveClubName, ReceiveAssociationID, ReceiveAssociationName, ChatMsg, Num
};
