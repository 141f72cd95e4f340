#pragma once
// The table of the 62 reply records, in declaration order. Everything about a record kind that
// is not a column name comes from here: CRecord.h makes each record's traits (key, column
// count, constructors) and its class, KVTReplyLists.h makes the list classes.
//
//   ONE(Record, Key, Columns, N, Class, Ctors)
//     a record whose key holds one flat array of N values.
//     Ctors  Single: constructors empty and from the reply only;
//            Flat:   also from row n of an array of rows.
//   ROWS(Record, Key, Columns, N, Class, List, Array, ListClass)
//     a record whose key holds an array of rows of N values, read whole by List into its
//     field Array; every constructor, the row one included.
//     ListClass  Plain: derives from nothing; Flagged: derives from CDirtyFlag;
//                Own: written by hand (CPlayerList shares its cards).
//   Class  Gen: an alias of CRecord<Columns>; Own: a class of its own header derived from it.
//
// N must equal Columns::Num (checked at compile time).
#define KVT_REPLY_RECORDS(ONE, ROWS) \
  ONE(  CLogin,                   "Login",                     eKVTMSGLogin,                   2,  Gen, Single) \
  ONE(  CCreateClub,              "CreateClub",                eKVTMSGCreateClub,              4,  Gen, Single) \
  ONE(  CDaily,                   "Daily",                     eKVTMSGDaily,                   4,  Gen, Single) \
  ONE(  CNewSeason,               "NewSeason",                 eKVTMSGNewSeason,               4,  Gen, Single) \
  ONE(  CNewTQSeason,             "NewTQSeason",               eKVTMSGNewTQSeason,             5,  Gen, Single) \
  ONE(  CNewInfinitySeason,       "NewInfinitySeason",         eKVTMSGNewInfinitySeason,       9,  Gen, Single) \
  ONE(  CClubInfo,                "ClubInfo",                  eKVTMSGClubInfo,                69, Own, Single) \
  ONE(  CChatClubInfo,            "ChatClubInfo",              eKVTMSGChatClubInfo,            15, Gen, Single) \
  ONE(  CMyClubAlarm,             "MyClubAlarm",               eKVTMSGMyClubAlarm,             11, Gen, Single) \
  ROWS( CPlayer,                  "PlayerList",                eKVTMSGPlayer,                  83, Own, CPlayerList,                    cPlayer,                Own) \
  ROWS( CRecordPlayer,            "RecordPlayerList",          eKVTMSGRecordPlayer,            17, Gen, CRecordPlayerList,              cRecordPlayer,          Flagged) \
  ROWS( CMatchAddStats,           "MatchAddStatsList",         eKVTMSGMatchAddStats,           10, Gen, CMatchAddStatsList,             cMatchAddStats,         Plain) \
  ROWS( CReceiveItem,             "ReceiveItemList",           eKVTMSGReceiveItem,             9,  Gen, CReceiveItemList,               cReceiveItem,           Plain) \
  ROWS( CCabinet,                 "CabinetList",               eKVTMSGCabinet,                 7,  Own, CCabinetList,                   cCabinet,               Flagged) \
  ROWS( CShopBuyCool,             "ShopBuyCoolList",           eKVTMSGShopBuyCool,             2,  Gen, CShopBuyCoolList,               cShopBuyCool,           Plain) \
  ROWS( CShop,                    "ShopList",                  eKVTMSGShop,                    8,  Gen, CShopList,                      cShop,                  Plain) \
  ROWS( CMissionTutorial,         "MissionTutorialList",       eKVTMSGMissionTutorial,         3,  Gen, CMissionTutorialList,           cMissionTutorial,       Plain) \
  ROWS( CMissionDaily,            "MissionDailyList",          eKVTMSGMissionDaily,            3,  Gen, CMissionDailyList,              cMissionDaily,          Plain) \
  ROWS( CMission,                 "MissionList",               eKVTMSGMission,                 3,  Gen, CMissionList,                   cMission,               Plain) \
  ROWS( CMail,                    "MailList",                  eKVTMSGMail,                    8,  Gen, CMailList,                      cMail,                  Plain) \
  ROWS( CMemo,                    "MemoList",                  eKVTMSGMemo,                    4,  Gen, CMemoList,                      cMemo,                  Plain) \
  ONE(  CMemoDetail,              "MemoDetail",                eKVTMSGMemoDetail,              4,  Gen, Flat) \
  ROWS( CFriend,                  "FriendList",                eKVTMSGFriend,                  17, Gen, CFriendList,                    cFriend,                Plain) \
  ROWS( CCollection,              "CollectionList",            eKVTMSGCollection,              2,  Gen, CCollectionList,                cCollection,            Plain) \
  ROWS( CCollectionPlayer,        "CollectionPlayerList",      eKVTMSGCollectionPlayer,        11, Gen, CCollectionPlayerList,          cCollectionPlayer,      Plain) \
  ONE(  CEventMatchCool,          "EventMatchCool",            eKVTMSGEventMatchCool,          2,  Gen, Flat) \
  ROWS( CArcade,                  "ArcadeList",                eKVTMSGArcade,                  2,  Gen, CArcadeList,                    cArcade,                Plain) \
  ROWS( CArcadeMission,           "ArcadeMissionList",         eKVTMSGArcadeMission,           11, Gen, CArcadeMissionList,             cArcadeMission,         Plain) \
  ROWS( CLeagueRanker,            "LeagueRankerList",          eKVTMSGLeagueRanker,            13, Gen, CLeagueRankerList,              cLeagueRanker,          Plain) \
  ROWS( CLeagueSeasonHistory,     "LeagueSeasonHistoryList",   eKVTMSGLeagueSeasonHistory,     7,  Gen, CWorldRankingSeasonHistoryList, cLeagueSeasonHistory,   Plain) \
  ROWS( CTQLeagueSeasonHistory,   "TQLeagueSeasonHistoryList", eKVTMSGTQLeagueSeasonHistory,   8,  Gen, CTQLeagueSeasonHistoryList,     cTQLeagueSeasonHistory, Plain) \
  ROWS( CMatchHistory,            "MatchHistoryList",          eKVTMSGMatchHistory,            5,  Gen, CMatchHistoryList,              cMatchHistory,          Plain) \
  ROWS( CBuffEventInfo,           "BuffEventInfoList",         eKVTMSGBuffEventInfo,           3,  Gen, CBuffEventInfoList,             cBuffEventInfo,         Plain) \
  ONE(  CHomeWorldRankingInfo,    "HomeLeagueInfo",            eKVTMSGHomeWorldRankingInfo,    11, Gen, Flat) \
  ONE(  CHomeTQLeagueInfo,        "HomeTQLeagueInfo",          eKVTMSGHomeTQLeagueInfo,        11, Gen, Flat) \
  ONE(  CHomeInfinityInfo,        "HomeInfinityInfo",          eKVTMSGHomeInfinityInfo,        10, Gen, Flat) \
  ROWS( CHomeTournamentInfo,      "HomeTournamentInfoList",    eKVTMSGHomeTournamentInfo,      8,  Gen, CHomeTournamentInfoList,        cHomeTournamentInfo,    Plain) \
  ROWS( CTournamentInfo,          "TournamentInfoList",        eKVTMSGTournamentInfo,          11, Gen, CTournamentInfoList,            cTournamentInfo,        Plain) \
  ROWS( CATeamInfo,               "ATeamInfoList",             eKVTMSGATeamInfo,               2,  Gen, CATeamInfoList,                 cATeamInfo,             Plain) \
  ROWS( CATeamRanker,             "ATeamRankerList",           eKVTMSGATeamRanker,             7,  Gen, CATeamRankerList,               cATeamRanker,           Plain) \
  ONE(  CInfinityInfo,            "InfinityInfo",              eKVTMSGInfinityInfo,            7,  Gen, Flat) \
  ROWS( CInfinityAreaInfo,        "InfinityAreaInfoList",      eKVTMSGInfinityAreaInfo,        14, Gen, CInfinityAreaInfoList,          cInfinityAreaInfo,      Plain) \
  ROWS( CInfinityRanker,          "InfinityRankerList",        eKVTMSGInfinityRanker,          9,  Gen, CInfinityRankerList,            cInfinityRanker,        Plain) \
  ONE(  CMatchExp,                "MatchExp",                  eKVTMSGMatchExp,                2,  Gen, Flat) \
  ROWS( CMatchResult,             "MatchResultList",           eKVTMSGMatchResult,             22, Gen, CMatchResultList,               cMatchResult,           Plain) \
  ROWS( CTournamentMatchResult,   "TournamentMatchResultList", eKVTMSGTournamentMatchResult,   13, Gen, CTournamentMatchResultList,     cTournamentMatchResult, Plain) \
  ONE(  CLeagueInfo,              "LeagueInfo",                eKVTMSGLeagueInfo,              5,  Gen, Flat) \
  ROWS( CLeagueDaily,             "LeagueDailyList",           eKVTMSGLeagueDaily,             2,  Gen, CLeagueDailyList,               cLeagueDailyList,       Plain) \
  ONE(  CTalvoLeagueInfo,         "TQLeagueInfo",              eKVTMSGTalvoLeagueInfo,         6,  Gen, Flat) \
  ROWS( CTQLeagueClub,            "TQLeagueClubList",          eKVTMSGTalvoLeagueClub,         13, Gen, CTalvoLeagueClubList,           cTQLeagueClub,          Plain) \
  ROWS( CEvent,                   "EventList",                 eKVTMSGEvent,                   8,  Gen, CEventList,                     cEvent,                 Plain) \
  ROWS( CEventRanker,             "EventRankerList",           eKVTMSGEventRanker,             7,  Gen, CEventRankerList,               cEventRanker,           Plain) \
  ROWS( CInventory,               "InventoryList",             eKVTMSGInventory,               3,  Gen, CInventoryList,                 cInventory,             Plain) \
  ONE(  CExchangeInfo,            "ExchangeInfo",              eKVTMSGExchangeInfo,            19, Gen, Flat) \
  ONE(  CLastSeasonRankInfo,      "LastSeasonRankInfo",        eKVTMSGLastSeasonRankInfo,      8,  Gen, Flat) \
  ROWS( CAssociationInfo,         "AssociationInfoList",       eKVTMSGAssociationInfo,         30, Gen, CAssociationInfoList,           cAssociationInfo,       Plain) \
  ONE(  CAssociationBuildingInfo, "AssociationBuildingInfo",   eKVTMSGAssociationBuildingInfo, 13, Gen, Flat) \
  ROWS( CAssociationMember,       "AssociationMemberList",     eKVTMSGAssociationMember,       12, Gen, CAssociationMemberList,         cAssociationMember,     Plain) \
  ROWS( CAdvertisement,           "AdvertisementList",         eKVTMSGAdvertisement,           4,  Gen, CAdvertisementList,             cAdvertisement,         Plain) \
  ONE(  CPriceInfo,               "PriceInfo",                 eKVTMSGPriceChangeInfo,         9,  Gen, Flat) \
  ONE(  CChatInfo,                "ChatInfo",                  eKVTMSGChatInfo,                1,  Gen, Flat) \
  ROWS( CChat,                    "ChatList",                  eKVTMSGChat,                    12, Gen, CChatList,                      cChat,                  Plain)
