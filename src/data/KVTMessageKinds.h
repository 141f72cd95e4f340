#pragma once
// The request kinds of the game-server protocol: one row per kind, in code order. A kind's
// message code is its number x 1000000, and its name is also its endpoint name. Both the
// message enumeration (server/eKVTMessage.h) and the result-code enumeration
// (eKVTServerErrorMessage.h) are generated from these tables.
//
//   K(Name, Number, Envelope, Builder)
//     Envelope  Plain: "OS", "Version", "Message", then the kind's own plain fields;
//               Game:  the plain envelope, then "LoginKey", "ClubID" and the encrypted "Data".
//     Builder   the parameter list of the kind's builder KVTWebServer::RequestWebServer<Name>
//               (declared from this column; its body lives with the subsystem that sends the
//               kind). "()" until that subsystem writes the builder. Read it with
//               KVT_KIND_BUILDER, which takes the last column whatever columns come before.
//   S(Name, Code)
//     the server status classes, answered by a popup that ends the application.

#define KVT_MESSAGE_KINDS(K) \
  K(NewAccount,                   1, Plain, ()) \
  K(Login,                        2, Plain, (const std::u16string& account, const std::u16string& password)) \
  K(CreateClub,                   3, Plain, ()) \
  K(MyClubTotalData,              4, Plain, (int32_t clubID)) \
  K(MyClubData,                   5, Game, ()) \
  K(MyClubInfo,                   6, Game, ()) \
  K(MyClubState,                  7, Game, ()) \
  K(MyClubAlarm,                  8, Game, ()) \
  K(UpdateMyClubAlarm,            9, Game, ()) \
  K(MyPlayerList,                10, Game, ()) \
  K(MyMissionList,               11, Game, ()) \
  K(SendChat,                    12, Game, ()) \
  K(ChatList,                    13, Game, ()) \
  K(SaveSquad,                   14, Game, ()) \
  K(ShopList,                    15, Game, ()) \
  K(BuyPlayerCard,               16, Game, ()) \
  K(BuyEquipment,                17, Game, ()) \
  K(BuySP,                       19, Game, ()) \
  K(BuyETC,                      20, Game, ()) \
  K(FriendList,                  22, Game, ()) \
  K(FriendReceiveList,           23, Game, ()) \
  K(FriendRequestList,           24, Game, ()) \
  K(FriendAdd,                   25, Game, ()) \
  K(FriendCancel,                26, Game, ()) \
  K(FriendDelete,                27, Game, ()) \
  K(FriendAccept,                28, Game, ()) \
  K(FriendReject,                29, Game, ()) \
  K(FriendSearch,                30, Game, ()) \
  K(FriendRecommend,             31, Game, ()) \
  K(FriendTrophy,                32, Game, ()) \
  K(FriendMatch,                 33, Game, ()) \
  K(RegisterCaptain,             34, Game, ()) \
  K(UpgradeSocial,               35, Game, ()) \
  K(UpgradeSocialComplete,       36, Game, ()) \
  K(Addup,                       37, Game, ()) \
  K(Combine,                     38, Game, ()) \
  K(TrainingCampList,            39, Game, ()) \
  K(TrainingCamp,                40, Game, ()) \
  K(TrainingCampComplete,        41, Game, ()) \
  K(CabinetList,                 42, Game, ()) \
  K(SellEquipment,               43, Game, ()) \
  K(UpgradeEquipment,            44, Game, ()) \
  K(WearEquipment,               45, Game, ()) \
  K(MailList,                    46, Game, ()) \
  K(ReceiveMail,                 47, Game, ()) \
  K(DeleteMail,                  48, Game, ()) \
  K(MissionTutorialList,         49, Game, ()) \
  K(MissionTutorialClear,        50, Game, ()) \
  K(MissionTutorialComplete,     51, Game, ()) \
  K(MissionDailyList,            52, Game, ()) \
  K(MissionDailyComplete,        53, Game, ()) \
  K(MissionList,                 54, Game, ()) \
  K(MissionComplete,             55, Game, ()) \
  K(ArcadeInfo,                  56, Game, ()) \
  K(ArcadeMissionList,           57, Game, ()) \
  K(ArcadeMissionClear,          58, Game, ()) \
  K(ArcadeMissionComplete,       59, Game, ()) \
  K(ArcadeMatchTeamInfo,         60, Game, ()) \
  K(LeagueRankerList,            61, Game, ()) \
  K(LeagueMatchTeamSearch,       62, Game, ()) \
  K(FriendlyMatchTeamInfo,       63, Game, ()) \
  K(MatchStart,                  64, Game, ()) \
  K(MatchGiveup,                 65, Game, ()) \
  K(MatchResult,                 66, Game, ()) \
  K(MatchResultClubExp,          67, Game, ()) \
  K(MatchResultPlayerExp,        68, Game, ()) \
  K(MatchResultRewardList,       69, Game, ()) \
  K(MatchReward,                 70, Game, ()) \
  K(LeagueSeasonHistory,         71, Game, ()) \
  K(ArcadeHistory,               72, Game, ()) \
  K(LeagueHistory,               73, Game, ()) \
  K(FriendlyHistory,             74, Game, ()) \
  K(TournamentHistory,           75, Game, ()) \
  K(ArcadeMatchResultList,       76, Game, ()) \
  K(LeagueMatchResultList,       77, Game, ()) \
  K(FriendlyMatchResultList,     78, Game, ()) \
  K(TournamentMatchResultList,   79, Game, ()) \
  K(PlayerUpgradeEquipment,      80, Game, ()) \
  K(ChangePlayerSkill,           81, Game, ()) \
  K(TournamentInfo,              82, Game, ()) \
  K(TournamentJoin,              83, Game, ()) \
  K(ClubIntroduce,               84, Game, ()) \
  K(ChangePlayerName,            85, Game, ()) \
  K(NewSeasonAlarm,              86, Game, ()) \
  K(SellPlayerCard,              87, Game, ()) \
  K(ReviewAlarm,                 88, Game, ()) \
  K(FriendInvitation,            89, Game, ()) \
  K(ChatClubInfo,                90, Game, ()) \
  K(TQLeagueInfo,                91, Game, ()) \
  K(TQLeagueClubList,            92, Game, ()) \
  K(TQLeagueMatchTeamInfo,       93, Game, ()) \
  K(TQLeagueSeasonHistory,       94, Game, ()) \
  K(NewTQSeasonAlarm,            95, Game, ()) \
  K(LeagueInfo,                  96, Game, ()) \
  K(ChangeClubName,              97, Game, ()) \
  K(Enhance,                     98, Game, ()) \
  K(ExchangeInfo,                99, Game, ()) \
  K(Exchange,                   100, Game, ()) \
  K(ExchangeConfirmation,       101, Game, ()) \
  K(ExchangePlayerShuffle,      102, Game, ()) \
  K(ATeamInfo,                  103, Game, ()) \
  K(ATeamMatchTeamInfo,         104, Game, ()) \
  K(SellEquipmentGrade,         105, Game, ()) \
  K(LockPlayerCard,             106, Game, ()) \
  K(TrainingCampCancel,         107, Game, ()) \
  K(EventItemList,              108, Game, ()) \
  K(EventItemExchange,          109, Game, ()) \
  K(EventItemRankList,          110, Game, ()) \
  K(EventItemRankReward,        111, Game, ()) \
  K(ExpTransfer,                112, Game, ()) \
  K(ChangePrivateTactics,       113, Game, ()) \
  K(ChangeEmblem,               114, Game, ()) \
  K(ChangeUniform,              115, Game, ()) \
  K(TrainingCampEarlyComplete,  116, Game, ()) \
  K(UpdateMannerPoint,          117, Game, ()) \
  K(NoMannerReport,             118, Game, ()) \
  K(TQLeagueOtherLeagueInfo,    119, Game, ()) \
  K(BuffEventList,              120, Game, ()) \
  K(TQLeaguePlayerRecordList,   121, Game, ()) \
  K(LeaguePlayerRecordList,     122, Game, ()) \
  K(CollectionInfo,             123, Game, ()) \
  K(CollectionPlayerList,       124, Game, ()) \
  K(CollectionPlayerRegister,   125, Game, ()) \
  K(InfinityInfo,               126, Game, ()) \
  K(InfinityRankerList,         127, Game, ()) \
  K(InfinityAreaJoin,           128, Game, ()) \
  K(InfinityMatchTeamInfo,      129, Game, ()) \
  K(NewInfinitySeasonAlarm,     130, Game, ()) \
  K(InventoryItemList,          131, Game, ()) \
  K(SocketExpansion,            132, Game, ()) \
  K(SocketEnhance,              133, Game, ()) \
  K(CombineEquipment,           134, Game, ()) \
  K(LeagueJoin,                 135, Game, ()) \
  K(LastSeasonRankInfo,         136, Game, ()) \
  K(AdvertisementList,          137, Game, ()) \
  K(AdvertisementReward,        138, Game, ()) \
  K(AssociationInfo,            139, Game, ()) \
  K(AssociationSearchList,      140, Game, ()) \
  K(AssociationMemberList,      141, Game, ()) \
  K(AssociationFound,           142, Game, ()) \
  K(AssociationClose,           143, Game, ()) \
  K(AssociationInvite,          144, Game, ()) \
  K(AssociationExpulsion,       145, Game, ()) \
  K(AssociationLevelUp,         146, Game, ()) \
  K(AssociationLeaderChange,    147, Game, ()) \
  K(AssociationSubLeaderChange, 148, Game, ()) \
  K(AssociationNameChange,      149, Game, ()) \
  K(AssociationNoticeChange,    150, Game, ()) \
  K(AssociationIntroduceChange, 151, Game, ()) \
  K(AssociationEmblemChange,    152, Game, ()) \
  K(AssociationJoin,            153, Game, ()) \
  K(AssociationLeave,           154, Game, ()) \
  K(AssociationDonation,        155, Game, ()) \
  K(AssociationAttendance,      156, Game, ()) \
  K(AssociationBuildingInfo,    157, Game, ()) \
  K(AssociationBuildingUpgrade, 158, Game, ()) \
  K(AssociationBuildingBuff,    159, Game, ()) \
  K(AssociationShopList,        160, Game, ()) \
  K(AssociationBuyItem,         161, Game, ()) \
  K(MemoList,                   162, Game, ()) \
  K(SendMemo,                   163, Game, (const std::u16string& receiveClubName, const std::u16string& text)) \
  K(ReadMemo,                   164, Game, (int32_t memoID)) \
  K(DeleteMemo,                 165, Game, (int32_t memoID)) \
  K(UsingAutoMatch,             166, Game, ()) \
  K(EventMatchCool,             167, Game, ()) \
  K(SocketRemove,               168, Game, ()) \
  K(Decomposition,              169, Game, ()) \
  K(Evolution,                  170, Game, ()) \
  K(DetachEquipment,            171, Game, ()) \
  K(DeleteAccount,              200, Game, ()) \
  K(ChatBlock,                  801, Game, ()) \
  K(Test,                       900, Game, ()) \
  K(GoogleLogin,                901, Plain, ()) \
  K(PomelLogin,                 902, Plain, ()) \
  K(GuestLogin,                 903, Plain, ()) \
  K(GuestChangeGoogleLogin,     904, Plain, ()) \
  K(GuestChangePomelLogin,      905, Plain, ()) \
  K(HomeInfo,                   906, Game, ()) \
  K(ReceiveCoupon,              907, Game, ()) \
  K(PriceInfo,                  908, Game, ()) \
  K(GCMRegister,                909, Plain, ()) \
  K(GCMUnregister,              910, Plain, ()) \
  K(DuplicateClubName,          911, Plain, ())

#define KVT_MESSAGE_STATUS(S) \
  S(ServerCheck,     10000) \
  S(VersionUpdate,   20000) \
  S(AccountBlock,    30000) \
  S(AbnormalConnect, 40000) \
  S(DuplicateLogin,  50000) \
  S(AbnormalMessage, 60000)

// The last column of a K row (its builder's parameter list), from the columns after the name.
#define KVT_KIND_BUILDER(...) KVT_KIND_CAT_(KVT_KIND_LAST_, KVT_KIND_COUNT_(__VA_ARGS__))(__VA_ARGS__)
#define KVT_KIND_COUNT_(...) KVT_KIND_COUNT_N_(__VA_ARGS__, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define KVT_KIND_COUNT_N_(a1, a2, a3, a4, a5, a6, a7, a8, n, ...) n
#define KVT_KIND_CAT_(a, b) KVT_KIND_CAT2_(a, b)
#define KVT_KIND_CAT2_(a, b) a##b
#define KVT_KIND_LAST_1(a1) a1
#define KVT_KIND_LAST_2(a1, a2) a2
#define KVT_KIND_LAST_3(a1, a2, a3) a3
#define KVT_KIND_LAST_4(a1, a2, a3, a4) a4
#define KVT_KIND_LAST_5(a1, a2, a3, a4, a5) a5
#define KVT_KIND_LAST_6(a1, a2, a3, a4, a5, a6) a6
#define KVT_KIND_LAST_7(a1, a2, a3, a4, a5, a6, a7) a7
#define KVT_KIND_LAST_8(a1, a2, a3, a4, a5, a6, a7, a8) a8
