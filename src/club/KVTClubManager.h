#pragma once
// The club manager: the user's club as the server last sent it. The records are kept as they
// arrived and every getter converts its column when it is read. Storing a player list also
// builds the saved squad's 18-entry lineup, completing a squad that came short.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "club/KVTClubTypes.h"
#include "data/KVTSingleton.h"
#include "server/records/KVTReplyRecords.h"

class KVTClubManager : public KVTSingleton<KVTClubManager> {
 public:
  static constexpr const char* kTypeName = "KVTClubManager";
  static constexpr int kSquadSize = 18;

  int m_nDailyCount = 0;
  int m_nDailyReward = 0;
  int m_nBanner = 0;
  // The user's club record and player cards; an empty record (every column without text) and
  // no cards until a reply replaces them. The screen manager polls the club record's flag.
  CClubInfo m_cMyClubInfo;
  CPlayerList m_cMyPlayerList;
  CMyClubAlarm m_cMyAlram;
  std::optional<CPriceInfo> m_cPriceInfo;  // absent until a reply
  std::optional<CBuffEventInfoList> m_cBuffList;
  std::optional<CLastSeasonRankInfo> m_cLastSeasonRankInfo;
  std::optional<CAssociationBuildingInfo> cAssociationBuildingInfo;
  bool m_bAssosiationInvitate = false;
  int m_nLastChatID = 0;
  int m_nChannelID = 1;
  // A guest login reply waiting for the login screen: its club id (-1 when none) and account.
  static inline int m_iGuestClubID = -1;
  static inline std::u16string m_szGuestAccount;
  bool bInitAlarm = false;
  std::optional<std::vector<CEvent>> m_listEvent;
  std::optional<std::vector<CInventory>> m_listInven;  // consumable items; absent until a reply
  bool m_bTalvoLeagueNotYet = false;
  bool m_bTalvoLeagueLock = false;
  bool m_bWorldRankingLock = false;
  bool m_bInfinityLock = false;
  int m_chatColor = 0;

  // ---- the club record ----
  int GetMyClubID() const { return Int(eKVTMSGClubInfo::ID); }  // 0 until the first club record
  std::u16string GetClubName() const { return Text(eKVTMSGClubInfo::Name); }
  std::u16string GetClubCreateTime() const { return Text(eKVTMSGClubInfo::CreateTime); }
  std::u16string GetClubIntroduce() const { return Text(eKVTMSGClubInfo::ClubIntroduce); }
  int GetMannerPoint() const { return Int(eKVTMSGClubInfo::MannerPoint); }
  int GetMannerPointCool() const { return Int(eKVTMSGClubInfo::MannerPointCool); }
  std::u16string GetClubNation() const;
  int GetClubLevel() const { return Int(eKVTMSGClubInfo::Level); }
  int GetClubLevelExp() const { return Int(eKVTMSGClubInfo::Exp); }
  int GetAssociationID() const { return Int(eKVTMSGClubInfo::AssociationID); }
  std::u16string GetAssociationName() const { return Text(eKVTMSGClubInfo::AssociationName); }
  int GetClubPlayerCardCount() const { return Int(eKVTMSGClubInfo::PlayerCardCount); }
  int GetClubCabinetCount() const { return Int(eKVTMSGClubInfo::CabinetCount); }
  int GetClubExpansionPlayerCardCount() const { return Int(eKVTMSGClubInfo::ExpansionPlayerCardCount); }
  int GetClubExpansionCabinetCount() const { return Int(eKVTMSGClubInfo::ExpansionCabinetCount); }
  int GetClubPlayerCardMaxCount() const { return Int(eKVTMSGClubInfo::PlayerCardMaxCount); }
  int GetClubCabinetMaxCount() const { return Int(eKVTMSGClubInfo::CabinetMaxCount); }
  int GetGP() const { return Int(eKVTMSGClubInfo::GP); }
  int GetSP() const { return Int(eKVTMSGClubInfo::SP); }
  int GetTP() const { return Int(eKVTMSGClubInfo::TP); }
  int GetHP() const { return Int(eKVTMSGClubInfo::HP); }
  int GetTQLeague() const { return Int(eKVTMSGClubInfo::TQLeague); }
  int GetWorldRankingPoint() const { return Int(eKVTMSGClubInfo::WorldRankingPoint); }
  int GetClubMatchPoint() const { return Int(eKVTMSGClubInfo::MatchPoint); }
  int GetClubMatchPointCool() const { return Int(eKVTMSGClubInfo::MatchPointCool); }
  int GetClubConditionPoint() const { return Int(eKVTMSGClubInfo::ConditionPoint); }
  int GetClubConditionPointCool() const { return Int(eKVTMSGClubInfo::ConditionPointCool); }
  int GetTeamEmblem() const { return Int(eKVTMSGClubInfo::TeamEmblem); }
  int GetTeamUniform() const { return Int(eKVTMSGClubInfo::TeamUniform); }
  int GetCaptainID() const { return Int(eKVTMSGClubInfo::Captain); }
  int GetFriendInvite() const { return Int(eKVTMSGClubInfo::FriendInvite); }
  int GetChangeClubNameFlag() const { return Int(eKVTMSGClubInfo::ChangeClubName); }
  int GetTournament512WinCount() const { return Int(eKVTMSGClubInfo::Tournament512WinCount); }
  int GetTournament1024WinCount() const { return Int(eKVTMSGClubInfo::Tournament1024WinCount); }
  int GetAchieveAcradeCount() const { return Int(eKVTMSGClubInfo::AchieveAcrade); }
  int GetAchieveLeagueCount() const { return Int(eKVTMSGClubInfo::AchieveLeague); }
  int GetAchieveFriendlyCount() const { return Int(eKVTMSGClubInfo::AchieveFriendly); }
  int GetAchieveTPCount() const { return Int(eKVTMSGClubInfo::AchieveTP); }
  int GetAchieveTrainingCount() const { return Int(eKVTMSGClubInfo::AchieveTraining); }
  int GetAchieveLeaguePointCount() const { return Int(eKVTMSGClubInfo::AchieveLeaguePoint); }
  // Level, seconds left of a running upgrade and Success column of a facility; 0 for None.
  int GetClubSocial(eKVTClubSocial eType) const { return SocialColumn(eType, 0); }
  int GetClubSocialCool(eKVTClubSocial eType) const { return SocialColumn(eType, 1); }
  int GetClubSocialSuccess(eKVTClubSocial eType) const { return SocialColumn(eType, 2); }

  // ---- roles ----
  eKVTRollPos GetMyPlayerRollPos(int playerID) const { return GetPlayerRollPos(m_cMyClubInfo, playerID); }
  static eKVTRollPos GetPlayerRollPos(const CClubInfo& cClubInfo, int playerID);
  eKVTRollPos GetPlayerRollPosByIndex(int playerIndex) const;

  // ---- cards ----
  // The card at that position, the first card with that id (null for an unknown id or an
  // empty list) and the position of the first card with that id (-1 when none).
  std::shared_ptr<CPlayer> GetPlayerbyIndex(int nFindIndex) const;
  std::shared_ptr<CPlayer> GetPlayerbyPlayerID(int nFindPlayerID) const;
  int GetPlayerIndexbyPlayerID(int nFindPlayerID) const;
  // The saved squad in slot order and the reserve by position, ties in list order; the cards
  // are the held ones.
  void GetSquadPlayerList(std::vector<std::shared_ptr<CPlayer>>& list) const;
  void GetReservePlayerList(std::vector<std::shared_ptr<CPlayer>>& list) const;

  // ---- daily values ----
  void SetDailyCount(const CDaily& cDaily);
  int GetDailyCount() const { return m_nDailyCount; }
  int GetDailyReward() const { return m_nDailyReward; }  // peeks without clearing
  int GetBanner() const { return m_nBanner; }
  bool IsDailyReward();  // read and clear
  bool IsOpenBanner();   // read and clear

  // ---- writers ----
  void SetMyClubID(int nMyClubID);
  void ReplaceMyClub(CClubInfo cMyClubInfo);
  void ReplaceMyPlayerList(CPlayerList cMyPlayerList);
  void UpdateMyPlayerList(const CPlayerList& cUpdateMyPlayerList);
  void ReplaceMyAlarm(CMyClubAlarm list);
  void ReplacePriceInfo(CPriceInfo cPriceInfo) { m_cPriceInfo = std::move(cPriceInfo); }
  void SetEventInfo(const CEventList& list);
  void SetInvenInfo(const CInventoryList& list);

  // ---- other operations ----
  void UpdateMyAlarm(eKVTMSGMyClubAlarm eType);
  void UpdateInvenInfo(int iUpdateItemID, const std::u16string& szUpdateItemCount);
  int GetInvenCount(int iGetItemID) const;
  bool IsEnableBuff(eKVTBuffEventID eType) const;
  int GetChatBadgeIndex() const;
  static int IsValidBadge(const CLastSeasonRankInfo* info);
  int IsEnableAssosiationBuff_SP() const;
  int IsEnableAssosiationBuff_EXP() const;

  bool IsTalvoLeagueNotYet() const { return m_bTalvoLeagueNotYet; }
  void SetTalvoLeagueNotYet(bool b) { m_bTalvoLeagueNotYet = b; }
  bool IsTalvoLeagueLock() const { return m_bTalvoLeagueLock; }
  void SetTalvoLeagueLock(bool b) { m_bTalvoLeagueLock = b; }
  bool IsWorldRankingLock() const { return m_bWorldRankingLock; }
  void SetWorldRankingLock(bool b) { m_bWorldRankingLock = b; }
  bool IsInfinityLock() const { return m_bInfinityLock; }
  void SetInfinityLock(bool b) { m_bInfinityLock = b; }

  void SetChannelID(int nChannelID) {
    m_nChannelID = nChannelID;
    m_nLastChatID = 0;
  }
  int GetChannelID() const { return m_nChannelID; }
  void SetLastChatID(int nChatID) { m_nLastChatID = nChatID; }
  int GetLastChatID() const { return m_nLastChatID; }
  int GetChatColorIndex() const { return m_chatColor; }
  void SetChatColorIndex(int index) { m_chatColor = index; }  // stored without a check

 private:
  int Int(eKVTMSGClubInfo c) const { return m_cMyClubInfo.GetInt(c); }
  std::u16string Text(eKVTMSGClubInfo c) const { return m_cMyClubInfo.GetText(c); }
  int SocialColumn(eKVTClubSocial eType, int offset) const;
  void ReportClubAchievements() const;
  void ReportCardAchievements() const;
  void PushTeamTactics() const;
  void PushSquad();
  void RebuildInvenTab() const;
};
