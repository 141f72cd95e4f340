#pragma once
// eKVTServerErrorMessage: the result codes of server replies. A result code is the message
// code of the request kind answered (its number x 1000000) plus the reply's result number;
// each name is "<Kind>_<Reason>", and every listed kind also has "<Kind>_None" (result 0).
// The six status classes keep their own codes.
//
// The enumeration is generated from the two tables below. To add a name, add its kind to
// KVT_SERVER_RESULT_KINDS (once per kind) and one line to KVT_SERVER_RESULT_REASONS.

// K(kind, number): the request kind and its number; its message code is number x 1000000.
#define KVT_SERVER_RESULT_KINDS(K) \
  K(NewAccount, 1)                 \
  K(Login, 2)                      \
  K(SendChat, 12)                  \
  K(BuyPlayerCard, 16)             \
  K(BuyEquipment, 17)              \
  K(BuyETC, 20)                    \
  K(FriendAdd, 25)                 \
  K(FriendCancel, 26)              \
  K(FriendDelete, 27)              \
  K(FriendAccept, 28)              \
  K(ReceiveMail, 47)               \
  K(LeagueMatchTeamSearch, 62)     \
  K(MatchReward, 70)               \
  K(TournamentJoin, 83)            \
  K(NewSeasonAlarm, 86)            \
  K(ChatClubInfo, 90)              \
  K(TQLeagueMatchTeamInfo, 93)     \
  K(NewTQSeasonAlarm, 95)          \
  K(ChangeClubName, 97)            \
  K(InfinityAreaJoin, 128)         \
  K(InfinityMatchTeamInfo, 129)    \
  K(LeagueJoin, 135)               \
  K(AssociationFound, 142)         \
  K(AssociationInvite, 144)        \
  K(AssociationExpulsion, 145)     \
  K(AssociationLeaderChange, 147)  \
  K(AssociationSubLeaderChange, 148) \
  K(AssociationNameChange, 149)    \
  K(AssociationJoin, 153)          \
  K(AssociationDonation, 155)      \
  K(AssociationBuyItem, 161)       \
  K(DetachEquipment, 171)          \
  K(DeleteAccount, 200)            \
  K(ReceiveCoupon, 907)            \
  K(DuplicateClubName, 911)

// R(kind, reason, result): the name kind_reason with the value kind's code + result.
#define KVT_SERVER_RESULT_REASONS(R)                         \
  R(NewAccount, AlreadyExist, 1)                             \
  R(Login, WrongPassword, 1)                                 \
  R(Login, IsNotExistAccount, 2)                             \
  R(SendChat, IsNotExistWhisperClub, 1)                      \
  R(BuyPlayerCard, PlayerCardFull, 101)                      \
  R(BuyEquipment, CabinetFull, 201)                          \
  R(BuyETC, AlreadyMatchPointMax, 601)                       \
  R(BuyETC, AlreadyCondtionPointMax, 701)                    \
  R(FriendAdd, StateCannotSendRequest, 1)                    \
  R(FriendAdd, OpponentClubReceiveListFull, 2)               \
  R(FriendAdd, FriendListFull, 3)                            \
  R(FriendCancel, IsNotRequestState, 1)                      \
  R(FriendDelete, DeleteDayMaxOver, 1)                       \
  R(FriendAccept, FriendListFull, 2)                         \
  R(FriendAccept, OpponentClubFriendListFull, 3)             \
  R(ReceiveMail, ExpiryTimeOver, 1)                          \
  R(ReceiveMail, PlayerCardFull, 101)                        \
  R(ReceiveMail, CabinetFull, 201)                           \
  R(ReceiveMail, AlreadyMatchPointMax, 601)                  \
  R(ReceiveMail, AlreadyCondtionPointMax, 701)               \
  R(LeagueMatchTeamSearch, ComingSoonNewSeason, 2)           \
  R(MatchReward, PlayerCardFull, 101)                        \
  R(MatchReward, CabinetFull, 201)                           \
  R(MatchReward, AlreadyMatchPointMax, 601)                  \
  R(MatchReward, AlreadyCondtionPointMax, 701)               \
  R(TournamentJoin, IsNotEnoughSP, 2)                        \
  R(TournamentJoin, JoinPlayerFull, 4)                       \
  R(TournamentJoin, AlreadyTournamentJoin, 5)                \
  R(TournamentJoin, AlreadyAnotherTournamentJoin, 6)         \
  R(NewSeasonAlarm, IsNotMadeNewSeason, 1)                   \
  R(NewSeasonAlarm, IsNotExistSeason, 2)                     \
  R(ChatClubInfo, IsNotExistWhisperClub, 1)                  \
  R(TQLeagueMatchTeamInfo, ComingSoonNewTQSeason, 2)         \
  R(NewTQSeasonAlarm, IsNotMadeNewTQSeason, 1)               \
  R(NewTQSeasonAlarm, IsNotExistTQSeason, 2)                 \
  R(ChangeClubName, AlreadyExist, 1)                         \
  R(InfinityAreaJoin, ComingSoonNewInfinitySeason, 1)        \
  R(InfinityMatchTeamInfo, ComingSoonNewInfinitySeason, 1)   \
  R(LeagueJoin, ComingSoonNewSeason, 1)                      \
  R(AssociationFound, AlreadyJoinOtherAssociation, 1)        \
  R(AssociationFound, IsNotEnoughSP, 3)                      \
  R(AssociationFound, AlreadyExistName, 4)                   \
  R(AssociationInvite, IsNotExistClub, 1)                    \
  R(AssociationInvite, AssociationMemberFull, 4)             \
  R(AssociationInvite, AlreadyJoinOtherAssociation, 5)       \
  R(AssociationInvite, LowTargetClubLevel, 6)                \
  R(AssociationExpulsion, IsNotSameAssociationMember, 3)     \
  R(AssociationLeaderChange, IsNotSameAssociationMember, 3)  \
  R(AssociationSubLeaderChange, IsNotSameAssociationMember, 3) \
  R(AssociationNameChange, AlreadyExistName, 3)              \
  R(AssociationJoin, AlreadyJoinOtherAssociation, 1)         \
  R(AssociationJoin, IsNotExistAssociation, 2)               \
  R(AssociationJoin, AssociationMemberFull, 3)               \
  R(AssociationDonation, IsNotEnoughSP, 3)                   \
  R(AssociationBuyItem, IsNotEnoughContribution, 2)          \
  R(DetachEquipment, CabinetFull, 1)                         \
  R(DeleteAccount, AlreadyJoinOtherAssociation, 1)           \
  R(ReceiveCoupon, IsNotAvailableCouponNumber, 1)            \
  R(ReceiveCoupon, AlreadyUseCouponNumber, 2)                \
  R(ReceiveCoupon, SameTypeReceiveOnce, 3)                   \
  R(DuplicateClubName, AvailableClubName, 1)                 \
  R(DuplicateClubName, AlreadyExist, 2)

// The message code of each listed kind, for the reason values below.
namespace eKVTServerErrorKindCode {
#define KVT_SERVER_RESULT_KIND_CODE(kind, number) inline constexpr int kind = (number) * 1000000;
KVT_SERVER_RESULT_KINDS(KVT_SERVER_RESULT_KIND_CODE)
#undef KVT_SERVER_RESULT_KIND_CODE
}  // namespace eKVTServerErrorKindCode

enum class eKVTServerErrorMessage : int {
  ServerCheck = 10000,
  VersionUpdate = 20000,
  AccountBlock = 30000,
  AbnormalConnect = 40000,
  DuplicateLogin = 50000,
  AbnormalMessage = 60000,
#define KVT_SERVER_RESULT_NONE(kind, number) kind##_None = (number) * 1000000,
  KVT_SERVER_RESULT_KINDS(KVT_SERVER_RESULT_NONE)
#undef KVT_SERVER_RESULT_NONE
#define KVT_SERVER_RESULT_REASON(kind, reason, result) kind##_##reason = eKVTServerErrorKindCode::kind + (result),
  KVT_SERVER_RESULT_REASONS(KVT_SERVER_RESULT_REASON)
#undef KVT_SERVER_RESULT_REASON
};
