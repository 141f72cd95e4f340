/*
 * Holds two chat queues that outlive scene changes: received rows, trimmed at each insert, and
 * window lines, trimmed only when asked.
 */
#include "social/chat/KVTChattingManager.h"

#include "engine/World.h"
#include "shell/KVTCtrlManager.h"

void KVTChattingManager::OnCreate() { world().KeepAcrossLoads(sceneObject()); }

void KVTChattingManager::InsertChatList(const CChatList& list) {
  // Appending first and trimming from the front keeps the newest rows: 130 rows put into an empty
  // queue leave the last 100.
  m_lstChatList.insert(m_lstChatList.end(), list.cChat.begin(), list.cChat.end());
  while (m_lstChatList.size() > kQueueMax) m_lstChatList.pop_front();
}

void KVTChattingManager::InsertPopupChatList(const std::u16string& text, engine::Color32 color, int nBadge) {
  m_lstPopupChatList.push_back({text, color, nBadge});
}

void KVTChattingManager::RemovePopupChatList() {
  while (m_lstPopupChatList.size() > kQueueMax) m_lstPopupChatList.pop_front();
}

void KVTChattingManager::OnClickChat() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (cm->GetCtrl(eCtrl::PopupChatting)) cm->SetShown(eCtrl::PopupChatting, true);
}
