/*
 * Acts as a list that expands to nothing by itself: a consumer passes its own macro as K or S and
 * gets one expansion per row. Envelope and Repeat are bare tokens with no declaration here, so
 * that macro must ignore, paste or define them. Numbers rise but have gaps (18, 21, 172 to 199),
 * so a row's position can't stand in for its number. The highest code, 911 x 1000000 = 911000000,
 * fits a 32-bit int; a number above 2147 would not. Each row but the last ends in a backslash, and
 * a line comment placed among them would swallow the rows after it.
 */
#pragma once
// The request kinds of the game-server protocol: one row per kind, in code order. A kind's
// message code is its number x 1000000, and its name is also its endpoint name. Both the
// message enumeration (server/eKVTMessage.h) and the result-code enumeration
// (eKVTServerErrorMessage.h) are generated from these tables.
//
//   K(Name, Number, Envelope, Repeat)
//     Envelope  Plain: "OS", "Version", "Message", then the kind's own plain fields;
//               Game:  the plain envelope, then "LoginKey", "ClubID" and the encrypted "Data".
//     Repeat    Again: a request without a reply may be posted again (time-out, transfer error);
//               Once:  it spends or grants something (currency, cards, items, rewards, a match)
//                      or must not be repeated: posted again only when the first post surely
//                      never reached the server; otherwise given up and the club re-read.
//   Each kind's builder and fields are its row of the request catalogue (server/catalogue/).
//   S(Name, Code)
//     the server status classes, answered by a popup that ends the application.

#define KVT_MESSAGE_KINDS(K) \
  K(NewAccount,                   1, Plain, Again) \
  K(Login,                        2, Plain, Again) \
  K(CreateClub,                   3, Plain, Again) \
  K(MyClubTotalData,              4, Plain, Again) \
  K(MyClubData,                   5, Game, Again) \
  K(MyClubInfo,                   6, Game, Again) \
  K(MyClubState,                  7, Game, Again) \
  K(MyClubAlarm,                  8, Game, Again) \
  K(UpdateMyClubAlarm,            9, Game, Again) \
  K(MyPlayerList,                10, Game, Again) \
  K(MyMissionList,               11, Game, Again) \
  K(SendChat,                    12, Game, Once) \
  K(ChatList,                    13, Game, Again) \
  K(SaveSquad,                   14, Game, Again) \
  K(ShopList,                    15, Game, Again) \
  K(BuyPlayerCard,               16, Game, Once) \
  K(BuyEquipment,                17, Game, Once) \
  K(BuySP,                       19, Game, Once) \
  K(BuyETC,                      20, Game, Once) \
  K(FriendList,                  22, Game, Again) \
  K(FriendReceiveList,           23, Game, Again) \
  K(FriendRequestList,           24, Game, Again) \
  K(FriendAdd,                   25, Game, Again) \
  K(FriendCancel,                26, Game, Again) \
  K(FriendDelete,                27, Game, Again) \
  K(FriendAccept,                28, Game, Again) \
  K(FriendReject,                29, Game, Again) \
  K(FriendSearch,                30, Game, Again) \
  K(FriendRecommend,             31, Game, Again) \
  K(FriendTrophy,                32, Game, Once) \
  K(FriendMatch,                 33, Game, Again) \
  K(RegisterCaptain,             34, Game, Again) \
  K(UpgradeSocial,               35, Game, Once) \
  K(UpgradeSocialComplete,       36, Game, Again) \
  K(Addup,                       37, Game, Once) \
  K(Combine,                     38, Game, Once) \
  K(TrainingCampList,            39, Game, Again) \
  K(TrainingCamp,                40, Game, Once) \
  K(TrainingCampComplete,        41, Game, Again) \
  K(CabinetList,                 42, Game, Again) \
  K(SellEquipment,               43, Game, Once) \
  K(UpgradeEquipment,            44, Game, Once) \
  K(WearEquipment,               45, Game, Again) \
  K(MailList,                    46, Game, Again) \
  K(ReceiveMail,                 47, Game, Once) \
  K(DeleteMail,                  48, Game, Again) \
  K(MissionTutorialList,         49, Game, Again) \
  K(MissionTutorialClear,        50, Game, Again) \
  K(MissionTutorialComplete,     51, Game, Once) \
  K(MissionDailyList,            52, Game, Again) \
  K(MissionDailyComplete,        53, Game, Once) \
  K(MissionList,                 54, Game, Again) \
  K(MissionComplete,             55, Game, Once) \
  K(ArcadeInfo,                  56, Game, Again) \
  K(ArcadeMissionList,           57, Game, Again) \
  K(ArcadeMissionClear,          58, Game, Again) \
  K(ArcadeMissionComplete,       59, Game, Once) \
  K(ArcadeMatchTeamInfo,         60, Game, Again) \
  K(LeagueRankerList,            61, Game, Again) \
  K(LeagueMatchTeamSearch,       62, Game, Again) \
  K(FriendlyMatchTeamInfo,       63, Game, Again) \
  K(MatchStart,                  64, Game, Once) \
  K(MatchGiveup,                 65, Game, Again) \
  K(MatchResult,                 66, Game, Once) \
  K(MatchResultClubExp,          67, Game, Once) \
  K(MatchResultPlayerExp,        68, Game, Once) \
  K(MatchResultRewardList,       69, Game, Again) \
  K(MatchReward,                 70, Game, Once) \
  K(LeagueSeasonHistory,         71, Game, Again) \
  K(ArcadeHistory,               72, Game, Again) \
  K(LeagueHistory,               73, Game, Again) \
  K(FriendlyHistory,             74, Game, Again) \
  K(TournamentHistory,           75, Game, Again) \
  K(ArcadeMatchResultList,       76, Game, Again) \
  K(LeagueMatchResultList,       77, Game, Again) \
  K(FriendlyMatchResultList,     78, Game, Again) \
  K(TournamentMatchResultList,   79, Game, Again) \
  K(PlayerUpgradeEquipment,      80, Game, Once) \
  K(ChangePlayerSkill,           81, Game, Once) \
  K(TournamentInfo,              82, Game, Again) \
  K(TournamentJoin,              83, Game, Once) \
  K(ClubIntroduce,               84, Game, Again) \
  K(ChangePlayerName,            85, Game, Again) \
  K(NewSeasonAlarm,              86, Game, Again) \
  K(SellPlayerCard,              87, Game, Once) \
  K(ReviewAlarm,                 88, Game, Once) \
  K(FriendInvitation,            89, Game, Once) \
  K(ChatClubInfo,                90, Game, Again) \
  K(TQLeagueInfo,                91, Game, Again) \
  K(TQLeagueClubList,            92, Game, Again) \
  K(TQLeagueMatchTeamInfo,       93, Game, Again) \
  K(TQLeagueSeasonHistory,       94, Game, Again) \
  K(NewTQSeasonAlarm,            95, Game, Again) \
  K(LeagueInfo,                  96, Game, Again) \
  K(ChangeClubName,              97, Game, Once) \
  K(Enhance,                     98, Game, Once) \
  K(ExchangeInfo,                99, Game, Again) \
  K(Exchange,                   100, Game, Once) \
  K(ExchangeConfirmation,       101, Game, Again) \
  K(ExchangePlayerShuffle,      102, Game, Once) \
  K(ATeamInfo,                  103, Game, Again) \
  K(ATeamMatchTeamInfo,         104, Game, Again) \
  K(SellEquipmentGrade,         105, Game, Once) \
  K(LockPlayerCard,             106, Game, Again) \
  K(TrainingCampCancel,         107, Game, Again) \
  K(EventItemList,              108, Game, Again) \
  K(EventItemExchange,          109, Game, Once) \
  K(EventItemRankList,          110, Game, Again) \
  K(EventItemRankReward,        111, Game, Once) \
  K(ExpTransfer,                112, Game, Once) \
  K(ChangePrivateTactics,       113, Game, Again) \
  K(ChangeEmblem,               114, Game, Again) \
  K(ChangeUniform,              115, Game, Again) \
  K(TrainingCampEarlyComplete,  116, Game, Once) \
  K(UpdateMannerPoint,          117, Game, Again) \
  K(NoMannerReport,             118, Game, Again) \
  K(TQLeagueOtherLeagueInfo,    119, Game, Again) \
  K(BuffEventList,              120, Game, Again) \
  K(TQLeaguePlayerRecordList,   121, Game, Again) \
  K(LeaguePlayerRecordList,     122, Game, Again) \
  K(CollectionInfo,             123, Game, Again) \
  K(CollectionPlayerList,       124, Game, Again) \
  K(CollectionPlayerRegister,   125, Game, Once) \
  K(InfinityInfo,               126, Game, Again) \
  K(InfinityRankerList,         127, Game, Again) \
  K(InfinityAreaJoin,           128, Game, Again) \
  K(InfinityMatchTeamInfo,      129, Game, Again) \
  K(NewInfinitySeasonAlarm,     130, Game, Again) \
  K(InventoryItemList,          131, Game, Again) \
  K(SocketExpansion,            132, Game, Once) \
  K(SocketEnhance,              133, Game, Once) \
  K(CombineEquipment,           134, Game, Once) \
  K(LeagueJoin,                 135, Game, Again) \
  K(LastSeasonRankInfo,         136, Game, Again) \
  K(AdvertisementList,          137, Game, Again) \
  K(AdvertisementReward,        138, Game, Once) \
  K(AssociationInfo,            139, Game, Again) \
  K(AssociationSearchList,      140, Game, Again) \
  K(AssociationMemberList,      141, Game, Again) \
  K(AssociationFound,           142, Game, Once) \
  K(AssociationClose,           143, Game, Again) \
  K(AssociationInvite,          144, Game, Again) \
  K(AssociationExpulsion,       145, Game, Again) \
  K(AssociationLevelUp,         146, Game, Once) \
  K(AssociationLeaderChange,    147, Game, Again) \
  K(AssociationSubLeaderChange, 148, Game, Again) \
  K(AssociationNameChange,      149, Game, Once) \
  K(AssociationNoticeChange,    150, Game, Again) \
  K(AssociationIntroduceChange, 151, Game, Again) \
  K(AssociationEmblemChange,    152, Game, Again) \
  K(AssociationJoin,            153, Game, Again) \
  K(AssociationLeave,           154, Game, Again) \
  K(AssociationDonation,        155, Game, Once) \
  K(AssociationAttendance,      156, Game, Once) \
  K(AssociationBuildingInfo,    157, Game, Again) \
  K(AssociationBuildingUpgrade, 158, Game, Once) \
  K(AssociationBuildingBuff,    159, Game, Once) \
  K(AssociationShopList,        160, Game, Again) \
  K(AssociationBuyItem,         161, Game, Once) \
  K(MemoList,                   162, Game, Again) \
  K(SendMemo,                   163, Game, Again) \
  K(ReadMemo,                   164, Game, Again) \
  K(DeleteMemo,                 165, Game, Again) \
  K(UsingAutoMatch,             166, Game, Once) \
  K(EventMatchCool,             167, Game, Again) \
  K(SocketRemove,               168, Game, Once) \
  K(Decomposition,              169, Game, Once) \
  K(Evolution,                  170, Game, Once) \
  K(DetachEquipment,            171, Game, Again) \
  K(DeleteAccount,              200, Game, Again) \
  K(ChatBlock,                  801, Game, Again) \
  K(Test,                       900, Game, Again) \
  K(GoogleLogin,                901, Plain, Again) \
  K(PomelLogin,                 902, Plain, Again) \
  K(GuestLogin,                 903, Plain, Again) \
  K(GuestChangeGoogleLogin,     904, Plain, Again) \
  K(GuestChangePomelLogin,      905, Plain, Again) \
  K(HomeInfo,                   906, Game, Again) \
  K(ReceiveCoupon,              907, Game, Once) \
  K(PriceInfo,                  908, Game, Again) \
  K(GCMRegister,                909, Plain, Again) \
  K(GCMUnregister,              910, Plain, Again) \
  K(DuplicateClubName,          911, Plain, Again)

// These codes are written out in full, not multiplied like a kind's number. They stay below
// 1000000, the code of the lowest kind (NewAccount), so they can't meet a kind's code or one of
// its results: 30000 / 1000000 is 0, and no kind has the number 0. A new status must keep below
// that bound and differ from the others. The names carry no kind prefix, so in an enumeration that
// expands both lists they must also differ from every name made from the kinds.
#define KVT_MESSAGE_STATUS(S) \
  S(ServerCheck,     10000) \
  S(VersionUpdate,   20000) \
  S(AccountBlock,    30000) \
  S(AbnormalConnect, 40000) \
  S(DuplicateLogin,  50000) \
  S(AbnormalMessage, 60000)
