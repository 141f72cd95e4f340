#pragma once
// KVTCtrlChat (slot Chat): the chat ticker. So far the shared poll timer and the entries the
// control manager forwards to; the lines it shows are kept as plain records until the chat
// work brings the ticker's grid, polling and chat store.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "shell/KVTChatTicker.h"
#include "shell/KVTCtrl.h"

// One finished display line and its colour.
struct sChat {
  std::u16string szText;
  engine::Color32 cColor;
};

class KVTCtrlChat : public KVTCtrl, public KVTChatTicker {
 public:
  static inline float m_fChatTime = 5.1f;  // seconds since the last poll, shared by the class

  std::vector<sChat> m_listLine;  // the lines shown, oldest first

  void IncreseChatTimer() override { m_fChatTime += 3.0f; }
  void ResetChatTimer() override { m_fChatTime = 0.0f; }
  // Received rows go to the chat store (not built yet: dropped).
  void AddChatListCtrl(const CChatList& /*list*/) override {}
  // A local line.
  void AddChatListCtrl(const std::u16string& text, engine::Color32 color) override { InsertText(text, color); }
  void InsertText(const std::u16string& text, engine::Color32 color) { m_listLine.push_back({text, color}); }

  void Tick() override {}  // replaces the base step: no reserved update
};
