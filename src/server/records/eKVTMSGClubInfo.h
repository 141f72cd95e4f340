#pragma once
// Columns of the club record CClubInfo, one entry per column in reply order: the column's name
// and how its getter reads it (Int: signed 32-bit parse, Text: the text as sent). The
// enumeration eKVTMSGClubInfo and CClubInfo's named getters come from it. Columns Captain to
// CornerKickerRight hold the card ID of each set-piece role, in eKVTRollPos order.
#define KVT_CLUBINFO_COLUMNS(X) \
  X(ID, Int) X(Name, Text) X(CreateTime, Text) X(ClubIntroduce, Text) X(MannerPoint, Int) \
  X(MannerPointCool, Int) X(Nation, Text) X(Level, Int) X(Exp, Int) X(AssociationID, Int) \
  X(AssociationName, Text) X(AssociationEmblem, Text) X(PlayerCardCount, Int) \
  X(CabinetCount, Int) X(ExpansionPlayerCardCount, Int) X(ExpansionCabinetCount, Int) \
  X(PlayerCardMaxCount, Int) X(CabinetMaxCount, Int) X(GP, Int) X(SP, Int) X(TP, Int) \
  X(HP, Int) X(VIP, Int) X(TQLeague, Int) X(WorldRankingPoint, Int) X(MatchPoint, Int) \
  X(MatchPointCool, Int) X(ConditionPoint, Int) X(ConditionPointCool, Int) X(TeamEmblem, Int) \
  X(TeamUniform, Int) X(TeamInstructionAttack, Int) X(TeamInstructionDefense, Int) \
  X(TeamColor, Int) X(Captain, Int) X(Striker, Int) X(PlayMaker, Int) X(ThrowerLeft, Int) \
  X(ThrowerRight, Int) X(FreeKickerLeft, Int) X(FreeKickerRight, Int) X(CornerKickerLeft, Int) \
  X(CornerKickerRight, Int) X(SocialSponser, Int) X(SocialSponserCool, Int) \
  X(SocialSponserSuccess, Int) X(SocialStadium, Int) X(SocialStadiumCool, Int) \
  X(SocialStadiumSuccess, Int) X(SocialStaff, Int) X(SocialStaffCool, Int) \
  X(SocialStaffSuccess, Int) X(FreeBuy, Int) X(SubscriptionCool, Int) X(SubscriptionDay, Int) \
  X(AddExpItem, Int) X(AddExpCool, Int) X(QuickViewItem, Int) X(QuickViewCool, Int) \
  X(FriendInvite, Int) X(ChangeClubName, Int) X(Tournament512WinCount, Int) \
  X(Tournament1024WinCount, Int) X(AchieveAcrade, Int) X(AchieveLeague, Int) \
  X(AchieveFriendly, Int) X(AchieveTP, Int) X(AchieveTraining, Int) X(AchieveLeaguePoint, Int)

#define KVT_CLUBINFO_COLUMN_MEMBER(name, type) name,
enum class eKVTMSGClubInfo { KVT_CLUBINFO_COLUMNS(KVT_CLUBINFO_COLUMN_MEMBER) Num };
#undef KVT_CLUBINFO_COLUMN_MEMBER
