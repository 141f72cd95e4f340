#pragma once
// The club manager: the user's club as the server last sent it. So far it holds the club
// record, the player cards and the inventory that the shell reads, and the chat colour index
// that the option file reads and writes.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/KVTSingleton.h"
#include "server/records/KVTReplyRecords.h"

class KVTClubManager : public KVTSingleton<KVTClubManager> {
 public:
  static constexpr const char* kTypeName = "KVTClubManager";

  // The user's club record and player cards as the server last sent them; empty until a reply
  // replaces them. The screen manager polls the club record's changed-flag once per frame.
  CClubInfo m_cMyClubInfo;
  CPlayerList m_cMyPlayerList;
  std::optional<std::vector<CInventory>> m_listInven;  // consumable items; absent until a reply
  std::optional<CPriceInfo> m_cPriceInfo;              // the price record; absent until a reply

  // Column 0 of the held club record (0 while it is the empty one).
  int GetMyClubID() const { return m_cMyClubInfo.GetInt(eKVTMSGClubInfo::ID); }
  // Columns of the held club record that the status bar and the level plate show.
  std::u16string GetClubName() const { return m_cMyClubInfo.GetText(eKVTMSGClubInfo::Name); }
  int GetClubLevel() const { return m_cMyClubInfo.GetInt(eKVTMSGClubInfo::Level); }
  int GetGP() const { return m_cMyClubInfo.GetInt(eKVTMSGClubInfo::GP); }
  int GetSP() const { return m_cMyClubInfo.GetInt(eKVTMSGClubInfo::SP); }
  int GetTP() const { return m_cMyClubInfo.GetInt(eKVTMSGClubInfo::TP); }
  int GetClubMatchPoint() const { return m_cMyClubInfo.GetInt(eKVTMSGClubInfo::MatchPoint); }
  int GetClubMatchPointCool() const { return m_cMyClubInfo.GetInt(eKVTMSGClubInfo::MatchPointCool); }
  int GetClubConditionPoint() const { return m_cMyClubInfo.GetInt(eKVTMSGClubInfo::ConditionPoint); }
  int GetClubConditionPointCool() const { return m_cMyClubInfo.GetInt(eKVTMSGClubInfo::ConditionPointCool); }
  int GetTeamEmblem() const { return m_cMyClubInfo.GetInt(eKVTMSGClubInfo::TeamEmblem); }

  // The answer of the last guest login: its account and club id (-1 while none has come).
  static inline std::u16string m_szGuestAccount;
  static inline int m_iGuestClubID = -1;

  // The club id of the last login or club creation; clears the guest answer. An id of 0 or
  // less opens the club-creation screen, a higher one requests the club's whole state.
  void SetMyClubID(int clubID);
  int m_iMyClubID = 0;

  // The "Daily" record of the MyClubTotalData reply: daily count, daily reward and banner.
  void SetDailyCount(const CDaily& daily) {
    m_iDailyCount = daily.GetInt(eKVTMSGDaily::DailyCount);
    m_iDailyReward = daily.GetInt(eKVTMSGDaily::DailyReward);
    m_iBanner = daily.GetInt(eKVTMSGDaily::Banner);
  }
  int GetDailyCount() const { return m_iDailyCount; }
  int GetDailyReward() const { return m_iDailyReward; }
  int GetBanner() const { return m_iBanner; }

  // Replace the held records whole; the club record's and the player list's changed-flags
  // are raised, so that the current screen and the card lists refresh.
  void ReplaceMyClub(CClubInfo club) {
    m_cMyClubInfo = std::move(club);
    m_cMyClubInfo.SetDirty();
  }
  void ReplaceMyPlayerList(CPlayerList list) {
    m_cMyPlayerList = std::move(list);
    m_cMyPlayerList.SetDirty();
  }
  void ReplacePriceInfo(CPriceInfo price) { m_cPriceInfo = std::move(price); }

  // The InventoryItemCount of the last held item with that id; 0 without one.
  int GetInvenCount(int iGetItemID) const {
    int count = 0;
    if (m_listInven)
      for (const CInventory& item : *m_listInven)
        if (item.GetInt(eKVTMSGInventory::InventoryItemID) == iGetItemID)
          count = item.GetInt(eKVTMSGInventory::InventoryItemCount);
    return count;
  }

  int GetChatColorIndex() const { return m_chatColor; }
  void SetChatColorIndex(int index) { m_chatColor = index; }  // stored without a check

 private:
  int m_chatColor = 0;
  int m_iDailyCount = 0;
  int m_iDailyReward = 0;
  int m_iBanner = 0;
};
