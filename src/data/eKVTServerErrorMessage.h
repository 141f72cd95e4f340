/*
 * Builds the result codes in two steps: the kind list first yields one constant per kind, then the
 * enumeration joins the status classes, a zero result for each kind and the reasons. A reason row
 * names its kind but not its number, which is why the constants are needed. For example,
 * BuyPlayerCard is 16, so PlayerCardFull (101) becomes 16000101. Results must stay below 1000000,
 * so that dividing a code by 1000000 gives the kind and the remainder gives the result. The same
 * reason may have different results in different kinds: CabinetFull is 201 for ReceiveMail but 1
 * for DetachEquipment.
 */
#pragma once
// eKVTServerErrorMessage: the result codes of server replies. A result code is the message
// code of the request kind answered (its number x 1000000) plus the reply's result number;
// each name is "<Kind>_<Reason>", and every request kind also has "<Kind>_None" (result 0).
// The six status classes keep their own names and codes.
//
// The kinds and the status classes come from the one table of request kinds
// (KVTMessageKinds.h); the reasons from the table below. To add a reason, add one line to
// KVT_SERVER_RESULT_REASONS.
#include "data/KVTMessageKinds.h"

// R(kind, reason, result): the name kind_reason with the value kind's code + result.
#define KVT_SERVER_RESULT_REASONS(R) \
  R(NewAccount, AlreadyExist, 1) \
  R(Login, WrongPassword, 1) \
  R(Login, IsNotExistAccount, 2) \
  R(CreateClub, AlreadyExist, 1) \
  R(SendChat, IsNotExistWhisperClub, 1) \
  R(SendChat, ChatBlock, 2) \
  R(ChatList, ChannelIsNotExistChat, 1) \
  R(ChatList, IsNotExistChat, 2) \
  R(SaveSquad, PlayerCardInTraining, 1) \
  R(BuyPlayerCard, IsNotEnoughSP, 1) \
  R(BuyPlayerCard, FreeBuyDayMaxOver, 2) \
  R(BuyPlayerCard, PlayerCardFull, 101) \
  R(BuyEquipment, IsNotEnoughSP, 1) \
  R(BuyEquipment, CabinetFull, 201) \
  R(BuySP, IsNotEnoughSP, 1) \
  R(BuyETC, IsNotEnoughSP, 1) \
  R(BuyETC, AlreadyMatchPointMax, 601) \
  R(BuyETC, AlreadyCondtionPointMax, 701) \
  R(BuyETC, CannotExpansionPlayerCard, 801) \
  R(BuyETC, CannotExpansionCabinet, 901) \
  R(BuyETC, AddExpStillTimeRemain, 1001) \
  R(BuyETC, QuickViewStillTimeRemain, 1101) \
  R(BuyETC, AlreadyExistChangeClubName, 1201) \
  R(BuyETC, AutoMatchCountLimit, 1301) \
  R(FriendAdd, StateCannotSendRequest, 1) \
  R(FriendAdd, OpponentClubReceiveListFull, 2) \
  R(FriendAdd, FriendListFull, 3) \
  R(FriendCancel, IsNotRequestState, 1) \
  R(FriendDelete, DeleteDayMaxOver, 1) \
  R(FriendDelete, OpponentClubIsNotFriendState, 2) \
  R(FriendAccept, IsNotReceiveState, 1) \
  R(FriendAccept, FriendListFull, 2) \
  R(FriendAccept, OpponentClubFriendListFull, 3) \
  R(FriendReject, IsNotReceiveState, 1) \
  R(FriendSearch, ClubNameBlank, 1) \
  R(FriendTrophy, TrophyReceiveDayMaxOver, 1) \
  R(FriendMatch, IsNotFriend, 1) \
  R(FriendMatch, FriendlyMatchDayMaxOver, 2) \
  R(RegisterCaptain, RegisterIsSquadPlayerCard, 1) \
  R(UpgradeSocial, UpgradeCompleteState, 1) \
  R(UpgradeSocial, UpgradeProcessState, 2) \
  R(UpgradeSocial, IsNotEnoughSP, 3) \
  R(UpgradeSocialComplete, IsNotUpgradeCompleteState, 1) \
  R(UpgradeSocialComplete, IsNotUpgradeProcessState, 2) \
  R(Addup, IsNotConsumeCard, 1) \
  R(Addup, TargetCardSameConsumeCard, 2) \
  R(Addup, TargetCardMaxGrade, 3) \
  R(Addup, IsNotEnoughSP, 4) \
  R(Addup, ConsumeCardIsNotReservePlayerCard, 5) \
  R(Combine, IsNotConsumeCard, 1) \
  R(Combine, PlayerCard1SamePlayerCard2, 2) \
  R(Combine, PlayerCard1IsNotReservePlayerCard, 3) \
  R(Combine, PlayerCard2IsNotReservePlayerCard, 4) \
  R(Combine, IsNotSameGrade, 5) \
  R(Combine, IsNotEnoughSP, 6) \
  R(TrainingCamp, IsNotReservePlayerCard, 1) \
  R(TrainingCamp, IsNotEnoughGP, 2) \
  R(TrainingCamp, IsNotEnoughSP, 3) \
  R(TrainingCamp, AlreadyTrainingCamp, 4) \
  R(TrainingCampComplete, PlayerCardIsNotTraining, 1) \
  R(TrainingCampComplete, RemainTrainingCool, 2) \
  R(SellEquipment, WearEquipmentIsNotSell, 1) \
  R(UpgradeEquipment, EquipmentMaxLevel, 1) \
  R(UpgradeEquipment, IsNotEnoughSP, 2) \
  R(UpgradeEquipment, FailedUpgrade, 3) \
  R(ReceiveMail, ExpiryTimeOver, 1) \
  R(ReceiveMail, PlayerCardFull, 101) \
  R(ReceiveMail, CabinetFull, 201) \
  R(ReceiveMail, AlreadyMatchPointMax, 601) \
  R(ReceiveMail, AlreadyCondtionPointMax, 701) \
  R(ReceiveMail, CannotExpansionPlayerCard, 801) \
  R(ReceiveMail, CannotExpansionCabinet, 901) \
  R(ReceiveMail, AddExpStillTimeRemain, 1001) \
  R(ReceiveMail, QuickViewStillTimeRemain, 1101) \
  R(ReceiveMail, AlreadyExistChangeClubName, 1201) \
  R(ReceiveMail, AutoMatchCountLimit, 1301) \
  R(MissionTutorialClear, AlreadyClear, 1) \
  R(MissionTutorialComplete, IsNotClear, 1) \
  R(MissionTutorialComplete, AlreadyComplete, 2) \
  R(MissionDailyComplete, AlreadyComplete, 1) \
  R(MissionDailyComplete, IsNotClear, 2) \
  R(MissionComplete, AlreadyComplete, 1) \
  R(MissionComplete, IsNotClear, 2) \
  R(ArcadeMissionClear, AlreadyClear, 1) \
  R(ArcadeMissionComplete, IsNotClear, 1) \
  R(ArcadeMissionComplete, AlreadyComplete, 2) \
  R(LeagueMatchTeamSearch, CannotSearchMatchTeam, 1) \
  R(LeagueMatchTeamSearch, ComingSoonNewSeason, 2) \
  R(LeagueMatchTeamSearch, LeagueMatchDayMaxOver, 3) \
  R(FriendlyMatchTeamInfo, IsNotFriend, 1) \
  R(FriendlyMatchTeamInfo, FriendlyMatchDayMaxOver, 2) \
  R(MatchStart, IsNotEnoughMatchPoint, 1) \
  R(MatchReward, LoseMatch, 1) \
  R(MatchReward, AlreadyRewardMax, 2) \
  R(MatchReward, IsNotEnoughGP, 3) \
  R(MatchReward, PlayerCardFull, 101) \
  R(MatchReward, CabinetFull, 201) \
  R(MatchReward, AlreadyMatchPointMax, 601) \
  R(MatchReward, AlreadyCondtionPointMax, 701) \
  R(MatchReward, CannotExpansionPlayerCard, 801) \
  R(MatchReward, CannotExpansionCabinet, 901) \
  R(MatchReward, AddExpStillTimeRemain, 1001) \
  R(MatchReward, QuickViewStillTimeRemain, 1101) \
  R(MatchReward, AlreadyExistChangeClubName, 1201) \
  R(MatchReward, AutoMatchCountLimit, 1301) \
  R(PlayerUpgradeEquipment, EquipmentMaxLevel, 1) \
  R(PlayerUpgradeEquipment, IsNotEnoughSP, 2) \
  R(PlayerUpgradeEquipment, FailedUpgrade, 3) \
  R(ChangePlayerSkill, IsNotPlayerSkill, 1) \
  R(ChangePlayerSkill, IsNotEnoughGP, 2) \
  R(TournamentJoin, IsNotTournamentMatchTime, 1) \
  R(TournamentJoin, IsNotEnoughSP, 2) \
  R(TournamentJoin, IsNotEnoughMatchPoint, 3) \
  R(TournamentJoin, JoinPlayerFull, 4) \
  R(TournamentJoin, AlreadyTournamentJoin, 5) \
  R(TournamentJoin, AlreadyAnotherTournamentJoin, 6) \
  R(NewSeasonAlarm, IsNotMadeNewSeason, 1) \
  R(NewSeasonAlarm, IsNotExistSeason, 2) \
  R(SellPlayerCard, CanSellReservePlayerCard, 1) \
  R(ReviewAlarm, IsNotReceiveState, 1) \
  R(ReviewAlarm, AlreadyReceiveReward, 2) \
  R(ChatClubInfo, IsNotExistWhisperClub, 1) \
  R(TQLeagueMatchTeamInfo, TQLeagueMatchDayMaxOver, 1) \
  R(TQLeagueMatchTeamInfo, ComingSoonNewTQSeason, 2) \
  R(NewTQSeasonAlarm, IsNotMadeNewTQSeason, 1) \
  R(NewTQSeasonAlarm, IsNotExistTQSeason, 2) \
  R(ChangeClubName, AlreadyExist, 1) \
  R(Enhance, AlreadyMaxEnhance, 1) \
  R(Enhance, IsNotEnoughSP, 2) \
  R(Enhance, ConsumeCardIsNotReservePlayerCard, 3) \
  R(Exchange, AlreadyMaxExchange, 1) \
  R(Exchange, IsNotEnoughSP, 2) \
  R(ExchangePlayerShuffle, IsNotEnoughSP, 1) \
  R(SellEquipmentGrade, IsNotEquipmentGrade, 1) \
  R(TrainingCampCancel, PlayerCardIsNotTraining, 1) \
  R(EventItemExchange, IsNotEnoughEventItem, 1) \
  R(InfinityAreaJoin, ComingSoonNewInfinitySeason, 1) \
  R(InfinityMatchTeamInfo, ComingSoonNewInfinitySeason, 1) \
  R(LeagueJoin, ComingSoonNewSeason, 1) \
  R(AdvertisementReward, IsNotCanRewardCool, 1) \
  R(AdvertisementReward, RewardCountLimit, 2) \
  R(AssociationMemberList, IsNotJoinAssociation, 1) \
  R(AssociationFound, AlreadyJoinOtherAssociation, 1) \
  R(AssociationFound, IsNotClubLevelAssociationFound, 2) \
  R(AssociationFound, IsNotEnoughSP, 3) \
  R(AssociationFound, AlreadyExistName, 4) \
  R(AssociationClose, IsNotJoinAssociation, 1) \
  R(AssociationClose, IsNotAssociationLeader, 2) \
  R(AssociationInvite, IsNotExistClub, 1) \
  R(AssociationInvite, IsNotJoinAssociation, 2) \
  R(AssociationInvite, IsNotAssociationLeaderOrSubLeader, 3) \
  R(AssociationInvite, AssociationMemberFull, 4) \
  R(AssociationInvite, AlreadyJoinOtherAssociation, 5) \
  R(AssociationInvite, LowTargetClubLevel, 6) \
  R(AssociationExpulsion, IsNotJoinAssociation, 1) \
  R(AssociationExpulsion, IsNotAssociationLeader, 2) \
  R(AssociationExpulsion, IsNotSameAssociationMember, 3) \
  R(AssociationLevelUp, IsNotJoinAssociation, 1) \
  R(AssociationLevelUp, IsNotAssociationLeader, 2) \
  R(AssociationLevelUp, IsNotEnoughContribution, 3) \
  R(AssociationLeaderChange, IsNotJoinAssociation, 1) \
  R(AssociationLeaderChange, IsNotAssociationLeader, 2) \
  R(AssociationLeaderChange, IsNotSameAssociationMember, 3) \
  R(AssociationSubLeaderChange, IsNotJoinAssociation, 1) \
  R(AssociationSubLeaderChange, IsNotAssociationLeader, 2) \
  R(AssociationSubLeaderChange, IsNotSameAssociationMember, 3) \
  R(AssociationNameChange, IsNotJoinAssociation, 1) \
  R(AssociationNameChange, IsNotAssociationLeader, 2) \
  R(AssociationNameChange, AlreadyExistName, 3) \
  R(AssociationNameChange, IsNotEnoughContribution, 4) \
  R(AssociationNoticeChange, IsNotJoinAssociation, 1) \
  R(AssociationNoticeChange, IsNotAssociationLeader, 2) \
  R(AssociationIntroduceChange, IsNotJoinAssociation, 1) \
  R(AssociationIntroduceChange, IsNotAssociationLeader, 2) \
  R(AssociationEmblemChange, IsNotJoinAssociation, 1) \
  R(AssociationEmblemChange, IsNotAssociationLeader, 2) \
  R(AssociationJoin, AlreadyJoinOtherAssociation, 1) \
  R(AssociationJoin, IsNotExistAssociation, 2) \
  R(AssociationJoin, AssociationMemberFull, 3) \
  R(AssociationLeave, IsNotJoinAssociation, 1) \
  R(AssociationDonation, IsNotJoinAssociation, 1) \
  R(AssociationDonation, IsNotCanDonationCool, 2) \
  R(AssociationDonation, IsNotEnoughSP, 3) \
  R(AssociationAttendance, IsNotJoinAssociation, 1) \
  R(AssociationAttendance, IsNotCanAttendanceCool, 2) \
  R(AssociationBuildingInfo, IsNotJoinAssociation, 1) \
  R(AssociationBuildingUpgrade, IsNotJoinAssociation, 1) \
  R(AssociationBuildingUpgrade, IsNotAssociationLeaderOrSubLeader, 2) \
  R(AssociationBuildingUpgrade, AlreadyBuildingMaxLevel, 3) \
  R(AssociationBuildingUpgrade, IsNotEnoughContribution, 4) \
  R(AssociationBuildingBuff, IsNotJoinAssociation, 1) \
  R(AssociationBuildingBuff, IsNotAssociationLeaderOrSubLeader, 2) \
  R(AssociationBuildingBuff, AlreadyUseBuff, 3) \
  R(AssociationBuildingBuff, IsNotEnoughContribution, 4) \
  R(AssociationBuyItem, IsNotJoinAssociation, 1) \
  R(AssociationBuyItem, IsNotEnoughContribution, 2) \
  R(Decomposition, IsNotExtraction, 1) \
  R(Evolution, IsNotEvolution, 1) \
  R(Evolution, IsNotEnoughSP, 2) \
  R(Evolution, IsNotEnoughPEPiece, 3) \
  R(DetachEquipment, CabinetFull, 1) \
  R(DetachEquipment, IsNotWearEquipment, 2) \
  R(DeleteAccount, AlreadyJoinOtherAssociation, 1) \
  R(ReceiveCoupon, IsNotAvailableCouponNumber, 1) \
  R(ReceiveCoupon, AlreadyUseCouponNumber, 2) \
  R(ReceiveCoupon, SameTypeReceiveOnce, 3) \
  R(DuplicateClubName, AvailableClubName, 1) \
  R(DuplicateClubName, AlreadyExist, 2)

// The message code of each request kind, for the reason values below.
namespace eKVTServerErrorKindCode {
// Makes one named constant per kind, so that a reason row can reach the number through the kind's
// name alone. The namespace keeps short names such as Login, Test or Exchange out of the global
// scope, and inline lets several source files include the header without duplicate definitions.
// The envelope and repeat tokens are accepted but not used, so they need no declaration, and the
// trailing dots would accept further columns.
#define KVT_SERVER_RESULT_KIND_CODE(kind, number, envelope, repeat, ...) inline constexpr int kind = (number) * 1000000;
// The first row expands to a constant NewAccount equal to 1 * 1000000. The macro brings its own
// semicolon, so none follows here. This expansion has to come before the enumeration, whose reason
// values read these constants; a reason row with a misspelled kind finds no constant and doesn't
// compile.
KVT_MESSAGE_KINDS(KVT_SERVER_RESULT_KIND_CODE)
#undef KVT_SERVER_RESULT_KIND_CODE
}  // namespace eKVTServerErrorKindCode

// The fixed int type means that a code without a name can still be held after a cast, so a switch
// over this type needs a path for unknown values. Zero has no name here: a successful reply to
// Login is Login_None = 2000000, not 0. The compiler rejects a repeated name, including a reason
// called None, but accepts two names with the same value, so results within one kind have to be
// kept distinct by hand. The entries are grouped by origin and not sorted by value;
// AssociationLevelUp with result 3, for instance, is 146000003.
enum class eKVTServerErrorMessage : int {
// Each of the three helper macros ends its entry with a comma, so the lists can follow one another
// without separators; the comma after the last entry is allowed in an enumeration. Each helper is
// undefined right after its use, which keeps it from reaching files that include this header.
#define KVT_SERVER_RESULT_STATUS(name, code) name = (code),
  // Status codes are used as they are, with no kind added: ServerCheck is 10000. They can't clash
  // with the entries below, which start at 1000000.
  KVT_MESSAGE_STATUS(KVT_SERVER_RESULT_STATUS)
#undef KVT_SERVER_RESULT_STATUS
#define KVT_SERVER_RESULT_NONE(kind, number, envelope, repeat, ...) kind##_None = (number) * 1000000,
  KVT_MESSAGE_KINDS(KVT_SERVER_RESULT_NONE)
#undef KVT_SERVER_RESULT_NONE
#define KVT_SERVER_RESULT_REASON(kind, reason, result) kind##_##reason = eKVTServerErrorKindCode::kind + (result),
  KVT_SERVER_RESULT_REASONS(KVT_SERVER_RESULT_REASON)
#undef KVT_SERVER_RESULT_REASON
};
