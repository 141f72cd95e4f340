#pragma once
// KVTChattingManager: the chat store, kept for the whole run. The received rows the ticker has
// not shown yet (at most 100 after an insert) and the lines waiting for the chat window
// (trimmed to the newest 100 on request).
#include <cstddef>
#include <deque>
#include <string>

#include "data/KVTSingleton.h"
#include "server/records/KVTReplyRecords.h"
#include "social/chat/sChat.h"

class KVTChattingManager : public KVTSingleton<KVTChattingManager> {
 public:
  static constexpr const char* kTypeName = "KVTChattingManager";
  static constexpr size_t kQueueMax = 100;

  std::deque<CChat> m_lstChatList;       // received, not yet shown; oldest first
  std::deque<sChat> m_lstPopupChatList;  // for the chat window; oldest first

  void OnCreate() override;  // kept across scene loads

  void InsertChatList(const CChatList& list);  // appended in order, then the oldest beyond 100 dropped
  std::deque<CChat>& GetChatList() { return m_lstChatList; }
  void RemoveAllChatList() { m_lstChatList.clear(); }

  void InsertPopupChatList(const std::u16string& text, engine::Color32 color, int nBadge = 0);
  std::deque<sChat>& GetPopupChatList() { return m_lstPopupChatList; }
  void RemovePopupChatList();  // the oldest beyond 100 dropped
  void RemoveAllPopupChatList() { m_lstPopupChatList.clear(); }

  void OnClickChat();  // shows the chat window when it exists
};
