#pragma once
// KVTChatTicker: what the control manager forwards to the chat ticker in slot Chat. The ticker
// control implements it; while the slot is empty (or holds another control) the forwards do
// nothing.
#include <string>

#include "engine/Math.h"

class CChatList;

class KVTChatTicker {
 public:
  virtual void IncreseChatTimer() = 0;  // the next chat poll comes sooner
  virtual void ResetChatTimer() = 0;    // the next chat poll is a full interval away
  virtual void AddChatListCtrl(const CChatList& list) = 0;  // received rows
  virtual void AddChatListCtrl(const std::u16string& text, engine::Color32 color) = 0;  // a local line

 protected:
  ~KVTChatTicker() = default;
};
