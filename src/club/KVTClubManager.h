#pragma once
// The club manager: the user's club as the server last sent it. So far it holds the club
// record, the player cards and the inventory that the shell reads, and the chat colour index
// that the option file reads and writes.
#include <optional>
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
};
